#include <emscripten/emscripten.h>

#include "platform/system/url_opener.h"

namespace engine {

namespace {
// A new tab, cut off from this page (which is also why the browser tells us nothing back).
// clang-format off
EM_JS(void, OpenInNewTab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});
// clang-format on
}  // namespace

bool UrlOpener::LaunchSystemOpener(const std::string& url) {
    OpenInNewTab(url.c_str());
    return true;
}

}  // namespace engine
