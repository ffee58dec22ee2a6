/*
 * Passes the browser's loss and return of the canvas's WebGL context to two stored callbacks. They
 * and the flag exist once for the page, so a later Watch replaces the earlier pair.
 */
#include <emscripten/html5.h>

#include <utility>

#include "platform/render/page_context.h"

namespace engine {

namespace {
constexpr const char* kCanvas = "#canvas";
std::function<void()> onLost;
std::function<void()> onRestored;
bool lost = false;

EM_BOOL OnLost(int, const void*, void*) {
    // Set before the callback runs, so that Lost() already answers true inside it.
    lost = true;
    if (onLost)
        onLost();
    // Handled: the browser may then restore the context.
    return EM_TRUE;
}

EM_BOOL OnRestored(int, const void*, void*) {
    lost = false;
    if (onRestored)
        onRestored();
    return EM_TRUE;
}
}  // namespace

void PageContext::Watch(std::function<void()> lostThen, std::function<void()> restoredThen) {
    onLost = std::move(lostThen);
    onRestored = std::move(restoredThen);
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_TRUE, OnLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_TRUE, OnRestored);
}

bool PageContext::Lost() {
    return lost;
}

}  // namespace engine
