#include <emscripten/emscripten.h>

#include "platform/system/url_opener.h"

namespace engine {

namespace {
// A new tab, cut off from this page (which is also why the browser tells us nothing back).
// clang-format off
EM_JS(void, OpenInNewTab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});

// The game's own pages are served beside its page; the address is cut to fit `buffer`.
EM_JS(void, BesideThePage, (const char* name, char* buffer, int capacity), {
    var page = new URL(encodeURIComponent(UTF8ToString(name)), window.location.href);
    stringToUTF8(page.href, buffer, capacity);
});
// clang-format on
}  // namespace

bool UrlOpener::LaunchSystemOpener(const std::string& url) {
    OpenInNewTab(url.c_str());
    return true;
}

std::string UrlOpener::ShippedPageAddress(const std::filesystem::path& file) {
    char address[2048] = {};
    BesideThePage(file.filename().string().c_str(), address, sizeof address);
    return address;
}

}  // namespace engine
