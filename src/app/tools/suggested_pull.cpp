#include "app/tools/suggested_pull.h"

#include "app/tools/track_reading.h"
#include "core/game_manager.h"
#include "platform/physics/rigidbody.h"
#include "racers/player.h"

namespace tools {

namespace {
// Slower than this, the chair counts as at rest (drag slows it ever more gently): a pull planned
// now starts where the chair stands when the driver, a moment later, presses.
constexpr float kRestSpeed = 1.0f;
}  // namespace

std::optional<PullGesture> SuggestedPull() {
    const auto& manager = game::GameManager::Instance.get();
    if (!manager || !manager->IsRacing() || !manager->player)
        return std::nullopt;
    const game::Player& racer = *manager->player;
    if (glm::length(racer.rgBody->velocity()) > kRestSpeed)
        return std::nullopt;
    static const PlayStyle careful = *StyleNamed("careful");
    const TrackReading track = ReadTrack(careful, racer);
    const Shot shot = track.planner->Plan(racer.transform().position());
    return PullGesture::ForLaunch(shot.angle, shot.power);
}

}  // namespace tools
