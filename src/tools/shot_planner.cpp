#include "tools/shot_planner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tools {

namespace {
// Launches must head up the track: the game refuses others until the tutorial's first pull.
constexpr float kMaxAngle = 80.0f;
constexpr float kAngleStep = 10.0f;
// The launch after the next is only roughed out.
constexpr float kNextAngleStep = 20.0f;
constexpr float kPowers[] = {1.0f, 0.85f, 0.7f, 0.55f, 0.42f, 0.3f, 0.2f, 0.12f};
// The chair's drag of 2 takes a launch at v units a second about v / 2 units along the floor.
constexpr float kSlidePerSpeed = 0.5f;
// Slower than this a chair stops at a low barrier rather than climbing it.
constexpr float kClimbSpeed = 18.0f;
// A stop is planned at least this far short of a pit's edge.
constexpr float kEdgeMargin = 0.8f;
// What a bump costs, in units of progress: the chair bounces off somewhere unplanned.
constexpr float kBumpCost = 8.0f;
// Into the finish: nothing else comes close.
constexpr float kFinishing = 1000.0f;
// How many of the best first launches are looked past, and what the one after is worth.
constexpr int kLookedPast = 6;
constexpr float kNextWeight = 0.8f;
constexpr float kNever = -std::numeric_limits<float>::infinity();

glm::vec3 DirectionAt(float degrees) {
    float radians = glm::radians(degrees);
    return {std::sin(radians), 0, std::cos(radians)};
}
}  // namespace

struct ShotPlanner::Outcome {
    Shot shot;
    glm::vec3 end{0};
    float gain = kNever;  // progress up the track, less what a bump costs; kNever into a pit
    bool finishes = false;
};

float ShotPlanner::SlideLength(float speed) {
    return speed * kSlidePerSpeed;
}

template <class Visit>
void ShotPlanner::EachShot(glm::vec3 from, float angleStep, Visit visit) const {
    const float reach = SlideLength(fullSpeed_) + kEdgeMargin;
    for (float angle = -kMaxAngle; angle <= kMaxAngle; angle += angleStep) {
        glm::vec3 direction = DirectionAt(angle);
        PathView view = probe_.Look(from, direction, reach);
        for (float power : kPowers) {
            Outcome outcome = Judge(from, direction, view, power);
            outcome.shot = {angle, power};
            visit(outcome);
        }
    }
}

ShotPlanner::Outcome ShotPlanner::Judge(glm::vec3 from, glm::vec3 direction, const PathView& view,
                                        float power) const {
    Outcome outcome;
    const float speed = power * fullSpeed_;
    float stop = SlideLength(speed);
    bool bump = false;
    if (view.clear < stop) {
        stop = view.clear;
        bump = true;
    }
    if (view.barrier < stop && speed - view.barrier / kSlidePerSpeed < kClimbSpeed) {
        stop = view.barrier;
        bump = true;
    }
    if (view.floor < stop + kEdgeMargin)
        return outcome;
    outcome.end = from + direction * stop;
    outcome.finishes = outcome.end.z > finishZ_ + 0.5f;
    outcome.gain = (outcome.end.z - from.z) - (bump ? kBumpCost : 0.0f);
    return outcome;
}

float ShotPlanner::BestGain(glm::vec3 from) const {
    float best = kNever;
    EachShot(from, kNextAngleStep,
             [&](const Outcome& o) { best = std::max(best, o.finishes ? kFinishing : o.gain); });
    return best;
}

Shot ShotPlanner::Plan(glm::vec3 from) const {
    std::vector<Outcome> outcomes;
    EachShot(from, kAngleStep, [&](const Outcome& o) {
        if (o.gain > kNever)
            outcomes.push_back(o);
    });
    if (outcomes.empty()) {
        // Every way is a fall: creep straight on, the least of the risks.
        return {0, kPowers[std::size(kPowers) - 1]};
    }
    // The fastest way into the finish, when there is one, the straightest of those.
    const Outcome* finishing = nullptr;
    for (const Outcome& o : outcomes) {
        if (!o.finishes)
            continue;
        if (!finishing || o.shot.power > finishing->shot.power ||
            (o.shot.power == finishing->shot.power &&
             std::abs(o.shot.angle) < std::abs(finishing->shot.angle))) {
            finishing = &o;
        }
    }
    if (finishing)
        return finishing->shot;
    // Straighter shots first among equals: they waste less of the pull.
    auto score = [](const Outcome& o) { return o.gain - std::abs(o.shot.angle) * 0.001f; };
    std::sort(outcomes.begin(), outcomes.end(),
              [&](const Outcome& a, const Outcome& b) { return score(a) > score(b); });
    const Outcome* best = &outcomes.front();
    float bestTotal = kNever;
    const size_t looked = looksPast_ ? std::min<size_t>(kLookedPast, outcomes.size()) : 0;
    for (size_t i = 0; i < looked; ++i) {
        float next = BestGain(outcomes[i].end);
        float total = score(outcomes[i]) + kNextWeight * std::max(next, -kBumpCost);
        if (total > bestTotal) {
            bestTotal = total;
            best = &outcomes[i];
        }
    }
    return best->shot;
}

}  // namespace tools
