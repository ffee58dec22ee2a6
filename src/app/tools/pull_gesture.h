#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace tools {

// One slingshot pull on the screen, as a player makes it while watching the power line: pressed
// at one point, let go where the line shows the wanted launch. Screen points are pixels with the
// origin at the bottom left, as the pointer takes them.
class PullGesture {
public:
    // A pull whose line points `degrees` off straight up the track, `length` world units long
    // (the power rate times the aim's longest pull; longer pulls count as the longest), under
    // the play camera as it is now. None when there is no camera.
    static std::optional<PullGesture> Plan(float degrees, float length);
    // The pull for a launch `degrees` off straight up the track at `power` (0 to 1) of a full
    // one, which pulls a little past the aim's longest pull to be sure of it.
    static std::optional<PullGesture> ForLaunch(float degrees, float power);

    glm::vec2 press() const { return press_; }
    // Where to let go under the camera as it is now: it may have moved since the press.
    glm::vec2 Release() const;

private:
    glm::vec2 press_{0};
    glm::vec2 pressedOn_{0};  // the world point (x, y) under the press
    glm::vec2 pull_{0};       // how far the pointer's world point moves (x, y)
};

}  // namespace tools
