#include <emscripten/html5.h>

#include <stdexcept>
#include <string>

#include "platform/render/gl_surface.h"

namespace engine {

// Every surface of the page draws through the one WebGL 2 context of its canvas, made on the
// first Open and kept for the page's life: the photo studio and the game share it, the studio
// drawing into a target of its own and the game into the canvas. The page sizes the canvas; the
// surface only reads it.
namespace {
constexpr const char* kCanvas = "#canvas";
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;

void MakeContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // The game draws straight into the canvas, with the depth and the single sample of our
    // off-screen targets, so a screenshot drawn again into one looks the same.
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    // The renderer draws with WebGL 2 itself and asks for no extension; switching on every one
    // the browser offers would take the longest part of making the context.
    attributes.enableExtensionsByDefault = false;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE made = emscripten_webgl_create_context(kCanvas, &attributes);
    if (made <= 0) {
        throw std::runtime_error("cannot create a WebGL 2 context on the page (error " +
                                 std::to_string(made) + ")");
    }
    context = made;
}
}  // namespace

std::unique_ptr<GlSurface> GlSurface::Open(const GlSurfaceOptions& /*options*/) {
    if (!context)
        MakeContext();
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS)
        throw std::runtime_error("cannot make the page's WebGL 2 context current");
    std::unique_ptr<GlSurface> surface(new GlSurface());
    surface->context_ = reinterpret_cast<void*>(context);
    return surface;
}

GlSurface::~GlSurface() = default;

glm::ivec2 GlSurface::drawableSize() const {
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    return {w, h};
}

glm::ivec2 GlSurface::windowSize() const {
    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    return {static_cast<int>(w), static_cast<int>(h)};
}

// The browser shows the canvas when the animation frame's callback returns.
void GlSurface::Present() {}

}  // namespace engine
