#include "platform/render/gl_surface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// Room left for the window's frame and the desktop's panels when fitting it to the display.
constexpr float kDisplayMargin = 0.92f;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}
}  // namespace

std::unique_ptr<GlSurface> GlSurface::Open(const GlSurfaceOptions& options) {
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("cannot start SDL video");
    std::unique_ptr<GlSurface> surface(new GlSurface());

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // as deep as our off-screen targets

    int width = options.width, height = options.height;
    SDL_Rect usable;
    if (!options.offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const auto w = static_cast<float>(width), h = static_cast<float>(height);
        float fit = std::min({1.0f, kDisplayMargin * static_cast<float>(usable.w) / w,
                              kDisplayMargin * static_cast<float>(usable.h) / h});
        width = std::max(1, static_cast<int>(std::lround(w * fit)));
        height = std::max(1, static_cast<int>(std::lround(h * fit)));
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden)
        flags |= SDL_WINDOW_HIDDEN;
    surface->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!surface->window_)
        Fail("cannot open a " + std::to_string(width) + "x" + std::to_string(height) + " window");
    surface->context_ = SDL_GL_CreateContext(surface->window_);
    if (!surface->context_)
        Fail("cannot create an OpenGL 3.3 core context");
    // Drivers may refuse either interval (Xvfb refuses both); the window loop paces itself.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // SDL starts text input with the video; the window turns it on only when a field wants it.
    SDL_StopTextInput();
    return surface;
}

GlSurface::~GlSurface() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlSurface::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 GlSurface::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void GlSurface::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
