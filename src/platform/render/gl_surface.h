#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

struct GlSurfaceOptions {
    std::string title = "Swivel";
    // Logical size; a real window shrinks (keeping the shape) to fit a smaller display.
    int width = 720;
    int height = 1280;
    // No display at all: SDL's offscreen driver (EGL), for headless screenshots.
    bool offscreen = false;
    bool hidden = false;
    bool vsync = true;
};

// An SDL window with an OpenGL 3.3 core context, current on this thread while the surface lives;
// in the browser, the page's canvas with its WebGL 2 context.
class GlSurface {
public:
    // Throws std::runtime_error with SDL's reason when no window or context can be made.
    static std::unique_ptr<GlSurface> Open(const GlSurfaceOptions& options);
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    SDL_Window* window() const { return window_; }
    // Pixels of the GL drawable (larger than the window size on high-DPI displays).
    glm::ivec2 drawableSize() const;
    // The window's size in the units of its mouse events.
    glm::ivec2 windowSize() const;
    void Present();

private:
    GlSurface() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
