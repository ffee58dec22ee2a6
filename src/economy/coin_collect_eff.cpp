/*
 * Flies a coin to its target in equal steps, one a frame, then pays its value, reports it and
 * destroys the object.
 */
#include "economy/coin_collect_eff.h"

#include "economy/user_data.h"

namespace game {

namespace {
constexpr float kArrivedDistance = 5.0f;
constexpr float kFramesToArrive = 25.0f;

vec3 MoveTowards(vec3 from, vec3 to, float maxStep) {
    vec3 gap = to - from;
    float length = glm::length(gap);
    return length <= maxStep || length == 0 ? to : from + gap / length * maxStep;
}
}  // namespace

void CoinCollectEff::StartMove(vec3 targetPosition, int coinValue) {
    target = targetPosition;
    value = coinValue;
    StartRoutine(MoveToTarget());
}

Routine CoinCollectEff::MoveToTarget() {
    Transform& t = transform();
    // Fixed once at the start: 500 units away gives steps of 20, so 25 of them; a coin starting
    // within 5 pays without moving.
    const float maxDist = glm::distance(t.position(), target) / kFramesToArrive;
    while (glm::distance(t.position(), target) > kArrivedDistance) {
        t.SetPosition(MoveTowards(t.position(), target, maxDist));
        co_await NextFrame{};
    }
    UserData::Instance->PayReward(value);
    // Set before the callback, so HasPaid already answers true inside onPaid.
    paid = true;
    if (onPaid)
        onPaid(value);
    Destroy(gameObject());
}

}  // namespace game
