/*
 * Builds the probe and the shot planner for one play style on the level in play. The probe comes
 * first because the planner is constructed from it, along with the racer's power and the finish.
 */
#include "app/tools/track_reading.h"

#include <cmath>

#include "core/target_mn.h"
#include "platform/physics/box_collider.h"
#include "racers/player.h"

namespace tools {

namespace {
// Where the finish begins along the track: the near face of its trigger.
float FinishStart(const game::TargetMN& target) {
    const engine::Transform& t = target.transform();
    // A box at z 100 with centre 1 and size 4 begins at 100 + 1 - 2 = 99.
    if (const auto* box = target.GetComponent<engine::BoxCollider>())
        return t.position().z + box->center().z - box->size().z * 0.5f;
    return t.position().z;
}
}  // namespace

TrackReading ReadTrack(const PlayStyle& style, const game::Player& racer) {
    TrackReading reading;
    // The caution angle in degrees becomes widening per unit along: 45 degrees would give 1.
    reading.probe =
        std::make_unique<TrackProbe>(style.trapMargin, std::tan(glm::radians(style.pitCaution)));
    const float finish =
        game::TargetMN::Instance ? FinishStart(*game::TargetMN::Instance.get()) : 0.0f;
    reading.planner = std::make_unique<ShotPlanner>(*reading.probe, racer.MaxPower, finish);
    return reading;
}

}  // namespace tools
