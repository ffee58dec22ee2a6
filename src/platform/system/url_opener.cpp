#include "platform/system/url_opener.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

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

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           StartsWithNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// The system opener hands a file to whatever program claims it, which for a script or a
// program may be the file itself: only web pages go, and no escape may hide a control
// character in the name.
bool IsPageFile(std::string_view url) {
    if (!StartsWithNoCase(url, "file:///"))
        return false;
    if (!EndsWithNoCase(url, ".html") && !EndsWithNoCase(url, ".htm"))
        return false;
    if (url.find_first_of("?#") != std::string_view::npos)
        return false;
    for (size_t at = url.find('%'); at != std::string_view::npos; at = url.find('%', at + 1)) {
        if (at + 2 >= url.size() || !std::isxdigit(static_cast<unsigned char>(url[at + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(url[at + 2])))
            return false;
        const auto byte =
            static_cast<unsigned char>(std::stoi(std::string(url.substr(at + 1, 2)), nullptr, 16));
        if (IsControl(byte))
            return false;
    }
    return true;
}
}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    bool schemeOk = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://") ||
                    StartsWithNoCase(url, "mailto:") || IsPageFile(url);
    if (!schemeOk)
        return false;
    // Control characters and spaces have no place in an address and could confuse the opener.
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

std::string UrlOpener::FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (unsigned char c : std::filesystem::absolute(file).generic_string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            address += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            address += escaped;
        }
    }
    return address;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        log_.Log("Refused to open an address that is not a web page: " + url);
        return false;
    }
    trace_.Emit("url", {{"url", url}});
    return launcher_ ? launcher_(url) : false;
}

}  // namespace engine
