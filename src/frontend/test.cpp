/*
 * Start launches an endless routine that turns the forward direction by one fixed step and then
 * waits.
 */
#include "frontend/test.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

namespace {
constexpr float kStepDegrees = -10.0f;
constexpr double kStepSeconds = 0.1;
}  // namespace

void test::Start() {
    StartRoutine(Irotate());
}

Routine test::Irotate() {
    const quat step = glm::angleAxis(glm::radians(kStepDegrees), vec3(0, 1, 0));
    while (true) {
        // 36 such steps make a full turn.
        transform().SetForward(step * transform().forward());
        co_await WaitForSeconds{kStepSeconds};
    }
}

}  // namespace game
