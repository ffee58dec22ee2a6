#include "app/tools/pull_gesture.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/system/screen.h"
#include "racers/direction_mn.h"

namespace tools {

namespace {
// The aim reads the pointer at this depth in front of the camera, and only its world x and y.
constexpr float kPointerDepth = 5.0f;
// Presses start below the race readout at the top and above the banner at the bottom (in
// reference pixels); a release may end anywhere on the screen.
constexpr float kTopClear = 270.0f;
constexpr float kBottomClear = 120.0f;
constexpr float kEdge = 6.0f;
// A pull a little past the longest one counts as the longest: a full pull is sure to be full.
constexpr float kFullPullReach = 1.1f;

glm::vec2 WorldUnder(const engine::Camera& camera, glm::vec2 screen) {
    glm::vec3 world = camera.ScreenToWorldPoint({screen.x, screen.y, kPointerDepth});
    return {world.x, world.y};
}

// The screen offset that moves the pointer's world point by `world`: the camera's mapping is
// linear at a fixed depth.
glm::vec2 ScreenOffsetFor(const engine::Camera& camera, glm::vec2 at, glm::vec2 world) {
    constexpr float kProbe = 100.0f;
    glm::vec2 origin = WorldUnder(camera, at);
    glm::vec2 alongX = (WorldUnder(camera, at + glm::vec2(kProbe, 0)) - origin) / kProbe;
    glm::vec2 alongY = (WorldUnder(camera, at + glm::vec2(0, kProbe)) - origin) / kProbe;
    glm::mat2 perPixel(alongX, alongY);
    return glm::inverse(perPixel) * world;
}
}  // namespace

std::optional<PullGesture> PullGesture::Plan(float degrees, float length) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return std::nullopt;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const float scale = height / static_cast<float>(engine::Screen::kReferenceHeight);
    const float radians = glm::radians(degrees);
    // Pulling the pointer's point towards -x and -y aims towards +x and +z.
    glm::vec2 pull = -length * glm::vec2(std::sin(radians), std::cos(radians));
    const glm::vec2 centre{width * 0.5f, height * 0.5f};
    glm::vec2 offset = ScreenOffsetFor(*camera, centre, pull);
    // A finger cannot pull past the screen's edges: a pull that does not fit is shortened.
    const glm::vec2 room{width - 2 * kEdge, height - kTopClear * scale - kEdge};
    float fit = std::min({1.0f, room.x / std::max(std::abs(offset.x), 1e-3f),
                          room.y / std::max(std::abs(offset.y), 1e-3f)});
    offset *= fit;
    pull *= fit;
    PullGesture gesture;
    float top = height - kTopClear * scale;
    float pressY = offset.y < 0 ? top : std::max(kBottomClear * scale, top - offset.y);
    float pressX = std::clamp(centre.x - offset.x * 0.5f, kEdge, width - kEdge);
    gesture.press_ = {pressX, pressY};
    gesture.pressedOn_ = WorldUnder(*camera, gesture.press_);
    gesture.pull_ = pull;
    return gesture;
}

std::optional<PullGesture> PullGesture::ForLaunch(float degrees, float power) {
    const float maxPull =
        game::DirectionMN::Instance ? game::DirectionMN::Instance->maxDistance : 4.0f;
    return Plan(degrees, power >= 1.0f ? maxPull * kFullPullReach : maxPull * power);
}

glm::vec2 PullGesture::Release() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return press_;
    glm::vec2 target = pressedOn_ + pull_;
    glm::vec2 now = WorldUnder(*camera, press_);
    return press_ + ScreenOffsetFor(*camera, press_, target - now);
}

}  // namespace tools
