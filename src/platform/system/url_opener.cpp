#include "platform/system/url_opener.h"

#include <algorithm>
#include <cctype>

#include "platform/system/debug_log.h"
#include "platform/system/trace.h"

namespace engine {

namespace {
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}
}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    bool schemeOk = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://") ||
                    StartsWithNoCase(url, "mailto:");
    if (!schemeOk)
        return false;
    // Control characters and spaces have no place in an address and could confuse the opener.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        log_.Log("Refused to open a non-web address: " + url);
        return false;
    }
    trace_.Emit("url", {{"url", url}});
    return launcher_ ? launcher_(url) : false;
}

}  // namespace engine
