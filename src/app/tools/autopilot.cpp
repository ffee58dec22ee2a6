#include "app/tools/autopilot.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "platform/input/pointer_input.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_system.h"
#include "racers/player.h"

namespace tools {

namespace {
// A launch sliding back down the track faster than this has gone wrong.
constexpr float kBackwardsSpeed = 2.0f;
// A slide ending closer than this to a pit's edge is heading into it.
constexpr float kTroubleMargin = 0.4f;
constexpr double kLookInterval = 0.05;
constexpr int kLooksAgain = 3;
constexpr float kHurry = 0.5f;
constexpr double kLookAgainSeconds = 0.2;
// A chair rising or falling faster than this is in the air.
constexpr float kAirborne = 0.5f;

}  // namespace

Autopilot::Autopilot(PlayStyle style, std::uint64_t seed)
    : style_(std::move(style)), random_(seed ^ 0x5157'1e70'a11b'07ULL) {}

Autopilot::~Autopilot() = default;

float Autopilot::Draw(SecondsRange range) {
    return std::uniform_real_distribution<float>(range.min, range.max)(random_);
}

float Autopilot::Gauss(float spread) {
    return spread > 0 ? std::normal_distribution<float>(0.0f, spread)(random_) : 0.0f;
}

void Autopilot::Act(engine::World& world) {
    const double now = world.time().time;
    auto& manager = game::GameManager::Instance.get();
    if (!manager) {
        // The welcome screen: the player agrees to the terms, and waits out the loading bar.
        TapWhenShown(world, now, "YesButton", "YesButton");
        return;
    }
    if (manager->state == game::GameState::START) {
        TapWhenShown(world, now, "PlayButton", "TapToPlayButton");
    } else if (manager->IsRacing()) {
        ActInRace(world, now);
    } else if (pull_) {
        // The race was decided under the finger: let go.
        auto& pointer = world.GetSubsystem<engine::PointerInput>();
        pointer.Release(pointer.position());
        pull_.reset();
    }
}

void Autopilot::TapWhenShown(engine::World& world, double now, const char* button,
                             const char* sign) {
    std::optional<engine::Rect> rect = engine::UI::ScreenRectOf(button);
    auto& pointer = world.GetSubsystem<engine::PointerInput>();
    if (tapHeld_) {
        pointer.Release(pointer.position());
        tapHeld_ = false;
        return;
    }
    if (!rect || !world.Find(sign)) {
        tapAt_.reset();
        return;
    }
    if (!tapAt_)
        tapAt_ = now + Draw(style_.menuDelay);
    if (now >= *tapAt_) {
        pointer.Press(rect->center());
        tapHeld_ = true;
        tapAt_.reset();
    }
}

void Autopilot::ActInRace(engine::World& world, double now) {
    auto& manager = *game::GameManager::Instance.get();
    if (!manager.player)
        return;
    game::Player& racer = *manager.player;
    // A new level has a new track to look at.
    const std::uint64_t level = manager.currlevel ? manager.currlevel->InstanceId() : 0;
    if (!track_.planner || level != level_) {
        level_ = level;
        track_ = ReadTrack(style_, racer);
    }
    if (pull_) {
        ContinuePull(world, now);
        return;
    }
    if (checkLaunch_) {
        // The chair did not leave: a bump cancelled the aim. Try again.
        checkLaunch_ = false;
        if (!racer.isMoving) {
            ++cancelledPulls_;
            watchUntil_ = now;
            pressAt_ = now + Draw(style_.reaction);
        } else {
            cancelledPulls_ = 0;
        }
    }
    const glm::vec3 position = racer.transform().position();
    const glm::vec3 velocity = racer.rgBody->velocity();
    const float speed = glm::length(glm::vec2(velocity.x, velocity.z));
    // A player takes in the slide a few times a second, not every frame.
    const bool look = now >= nextLook_;
    if (look)
        nextLook_ = now + kLookInterval;
    const bool trouble = look && HeadingForTrouble(position, velocity);
    if (!pressAt_ && trouble) {
        pressAt_ = now + Draw(style_.alarm);
    } else if (!pressAt_ && now >= watchUntil_ && speed < style_.settleSpeed) {
        pressAt_ = now + Draw(style_.reaction);
    }
    // A chair in the air after a barrier cannot be aimed from where it will land: wait for it.
    if (pressAt_ && now >= *pressAt_ && std::abs(velocity.y) < kAirborne)
        StartPull(world, now);
}

bool Autopilot::HeadingForTrouble(glm::vec3 position, glm::vec3 velocity) const {
    glm::vec3 flat{velocity.x, 0, velocity.z};
    float speed = glm::length(flat);
    if (speed < 0.5f)
        return false;
    if (velocity.z < -kBackwardsSpeed)
        return true;
    // Over pads the slide goes where they take it.
    if (!track_.probe->pads().empty())
        return track_.planner->SlideEndsInAPit(position, flat, kTroubleMargin);
    float slide = ShotPlanner::SlideLength(speed);
    PathView view = track_.probe->Look(position, flat / speed, slide + ShotPlanner::kEdgeMargin);
    // Where the slide ends, at a wall or an obstacle if it meets one first.
    float reach = std::min(slide, view.clear);
    return view.floor < reach + kTroubleMargin;
}

void Autopilot::StartPull(engine::World& world, double now) {
    pressAt_.reset();
    auto& manager = *game::GameManager::Instance.get();
    Shot shot = track_.planner->Plan(manager.player->transform().position());
    // Every way bumps into something: a moving trap may be gone in a moment, so look again
    // a few times before taking the bump.
    if (shot.gain < 0 && lookedAgain_ < kLooksAgain) {
        ++lookedAgain_;
        pressAt_ = now + kLookAgainSeconds;
        return;
    }
    lookedAgain_ = 0;
    float angle = shot.angle + Gauss(style_.aimError);
    float power = std::clamp(shot.power * (1.0f + Gauss(style_.powerError)), 0.05f, 1.0f);
    std::optional<PullGesture> gesture = PullGesture::ForLaunch(angle, power);
    if (!gesture)
        return;
    // Each pull that a bump cut short makes the next one quicker: the player hurries between bumps.
    const float hurry = std::pow(kHurry, static_cast<float>(std::min(cancelledPulls_, 4)));
    int frames = std::max(2, static_cast<int>(std::lround(Draw(style_.pull) * hurry * 60.0f)));
    world.GetSubsystem<engine::PointerInput>().Press(gesture->press());
    pull_ = Pull{*gesture, frames, 0};
}

void Autopilot::ContinuePull(engine::World& world, double now) {
    auto& pointer = world.GetSubsystem<engine::PointerInput>();
    Pull& pull = *pull_;
    if (pull.done < pull.frames) {
        ++pull.done;
        float f = static_cast<float>(pull.done) / static_cast<float>(pull.frames);
        // Quick at first, settling on the aim at the end, as a finger does.
        float eased = 1.0f - (1.0f - f) * (1.0f - f);
        glm::vec2 from = pull.gesture.press();
        pointer.Move(from + (pull.gesture.Release() - from) * eased);
        return;
    }
    pointer.Release(pointer.position());
    pull_.reset();
    checkLaunch_ = true;
    watchUntil_ = now + Draw(style_.watch);
}

}  // namespace tools
