#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class World;
class GlSurface;

// Turns the window's SDL events into the world's input: mouse or the first finger drive the one
// pointer (pixels, origin at the bottom left), typing and editing keys go to TextInput while a
// field wants them, focus and app-lifecycle events pause and resume the application, and
// resizing updates Screen.
class WindowEvents {
public:
    explicit WindowEvents(GlSurface& surface) : surface_(surface) {}

    // Handles every pending event; false once the window has been closed.
    bool Pump(World& world);

private:
    // A window-coordinate point (origin top left) in drawable pixels with the origin at the
    // bottom left.
    glm::vec2 ToPixels(float x, float y) const;
    // Finger coordinates run 0..1 over the window.
    glm::vec2 FingerToPixels(float x, float y) const;
    void FollowTextInputWish(World& world);

    GlSurface& surface_;
    bool fingerDown_ = false;
    std::int64_t finger_ = 0;
    bool textInputOn_ = false;
};

}  // namespace engine
