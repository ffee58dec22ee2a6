/*
 * Follows each racer's height from look to look and judges the place where it went through the
 * floor's top. Look feeds the live game into SetTrack and See, which can also be called directly
 * with a layout and positions. A racer's state goes from on the floor, to dropped at a remembered
 * point, to fallen, and the last of these holds until SetTrack clears it. The counts are taken
 * afresh from those sightings on each call.
 */
#include "app/tools/fall_watch.h"

#include <algorithm>

#include "content/formats/track_outline.h"
#include "core/game_manager.h"
#include "game_base/layers.h"
#include "platform/physics/box_collider.h"
#include "racers/player.h"
#include "racers/player_bot.h"

namespace tools {

namespace {
constexpr float kFloorTop = 0.0f;
// The floor is a unit thick: a racer's centre this low is under it, whatever sank it.
constexpr float kUnderTheFloor = -1.0f;
// The human racer's trace name; every other racer is a bot.
constexpr const char* kPlayer = "player";

// The floor of the level in play, as the pieces its colliders show.
content::LevelLayout FloorsOf(const engine::GameObject& level) {
    // Only the level's direct children count, and each box is read as lying along the world's axes
    // at its own size. A box 4 wide centred at x 10 covers 8 to 12.
    content::LevelLayout floors;
    for (const engine::Transform* child : level.transform().children()) {
        const engine::GameObject& piece = child->gameObject();
        const auto* box = piece.GetComponent<engine::BoxCollider>();
        if (piece.layer() != game::layers::kFloor || !box)
            continue;
        const glm::vec3 centre = piece.transform().position() + box->center();
        const glm::vec3 half = box->size() * 0.5f;
        content::LevelPiece floor;
        floor.x = {centre.x - half.x, centre.x + half.x};
        floor.z = {centre.z - half.z, centre.z + half.z};
        floors.pieces.push_back(floor);
    }
    return floors;
}
}  // namespace

void FallWatch::Look() {
    auto& manager = game::GameManager::Instance;
    if (!manager || !manager->currlevel)
        return;
    const std::uint64_t level = manager->currlevel->InstanceId();
    // A level is known by its instance, so one built anew for another try also starts with no
    // sightings.
    if (level != level_) {
        level_ = level;
        SetTrack(FloorsOf(*manager->currlevel));
    }
    if (manager->player)
        See(manager->player->traceName, manager->player->transform().position());
    for (const auto& bot : manager->ListBOT) {
        // A bot gone from the list keeps its last sighting, so it still counts in the totals.
        if (bot)
            See(bot->traceName, bot->transform().position());
    }
}

void FallWatch::SetTrack(content::LevelLayout floors) {
    floors_ = std::move(floors);
    racers_.clear();
}

void FallWatch::See(const std::string& racer, glm::vec3 at) {
    Sighting& s = racers_[racer];
    // The first fall is final: wherever the racer is moved to afterwards, it is not judged again.
    if (s.fall)
        return;
    if (at.y >= kFloorTop) {
        s.droppedAt.reset();
    } else if (!s.droppedAt) {
        // Where its way crossed the floor's top between the last look and this one.
        glm::vec3 from = s.last.value_or(at);
        // From y 0.5 to y -0.5, t is 0.5 and the crossing lies halfway between the two looks. On a
        // first sighting already below the top, both points are the same and t is 1, so the
        // racer's own place is used.
        float t = from.y > at.y ? (from.y - kFloorTop) / (from.y - at.y) : 1.0f;
        glm::vec3 crossed = from + (at - from) * std::clamp(t, 0.0f, 1.0f);
        s.droppedAt = glm::vec2(crossed.x, crossed.z);
    }
    // The drop point is set by now even if one look finds the racer past both heights, because
    // anything under the floor is also under its top.
    if (at.y < kUnderTheFloor)
        s.fall = content::IsPit(floors_, *s.droppedAt) ? Fall::IntoPit : Fall::OverWall;
    s.last = at;
}

// Empty both for a racer never seen and for one that has not fallen.
std::optional<FallWatch::Fall> FallWatch::FallOf(const std::string& racer) const {
    auto found = racers_.find(racer);
    if (found == racers_.end())
        return std::nullopt;
    return found->second.fall;
}

// Counts the human racer as well, unlike the two bot counts.
int FallWatch::OverWall() const {
    return static_cast<int>(std::count_if(racers_.begin(), racers_.end(), [](const auto& entry) {
        return entry.second.fall == Fall::OverWall;
    }));
}

int FallWatch::Bots() const {
    return static_cast<int>(std::count_if(
        racers_.begin(), racers_.end(), [](const auto& entry) { return entry.first != kPlayer; }));
}

int FallWatch::BotsIntoPits() const {
    return static_cast<int>(std::count_if(racers_.begin(), racers_.end(), [](const auto& entry) {
        return entry.first != kPlayer && entry.second.fall == Fall::IntoPit;
    }));
}

}  // namespace tools
