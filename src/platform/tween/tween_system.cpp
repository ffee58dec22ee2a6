/*
 * Holds a world's tweens and advances them once per tween phase. Add records a tween without
 * calling its begin function; OnTweenPhase passes it to Advance on later frames, which starts it
 * after its delay and applies eased progress. Ending a tween only sets its finished flag, and the
 * entry is erased after the loop, so callbacks may add or kill tweens while the loop runs.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/world.h"

namespace engine {

namespace {
// The same tolerance the routines use, so a tween and a wait of equal length end together.
constexpr double kTolerance = 1e-9;

void Start(detail::TweenCore& core) {
    core.apply = core.begin();
    core.started = true;
}
}  // namespace

TweenSystem& TweenSystem::Current() {
    return World::Current().GetSubsystem<TweenSystem>();
}

Tween TweenSystem::Add(Object& target, std::function<detail::TweenCore::Setter()> begin,
                       float duration) {
    auto core = std::make_shared<detail::TweenCore>();
    core->target = &target;
    // TargetGone needs an owner, so a target has to be a GameObject or a Component to be played.
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        core->owner = object;
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        core->owner = &component->gameObject();
    }
    core->begin = std::move(begin);
    core->duration = std::max(0.0, detail::SecondsOf(duration));
    core->createdFrame = world_.time().frameCount;
    tweens_.push_back(core);
    return Tween(core);
}

int TweenSystem::Kill(const Object& target, bool complete) {
    int killed = 0;
    auto snapshot = tweens_;  // completion callbacks may start new tweens
    for (const auto& core : snapshot) {
        if (core->finished || core->target.Get() != &target)
            continue;
        Finish(*core, complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& core) { return !core->finished; }));
}

void TweenSystem::OnTweenPhase() {
    const TimeState& time = world_.time();
    // Counted before the loop, so tweens added by callbacks wait for a later pass. Indexing and
    // the copied pointer below keep working if such an addition reallocates the vector.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> core = tweens_[i];
        if (core->finished || core->createdFrame == time.frameCount)
            continue;
        Advance(*core, core->realTime ? time.unscaledDeltaTime : time.deltaTime);
    }
    std::erase_if(tweens_, [](const auto& core) { return core->finished; });
}

void TweenSystem::Advance(detail::TweenCore& core, double dt) {
    if (TargetGone(core)) {
        core.finished = true;
        return;
    }
    core.elapsed += dt;
    if (!core.started) {
        if (core.elapsed + kTolerance < core.delay)
            return;
        Start(core);
    }
    // Time beyond the delay counts as play: a delay of 0.1 with 0.12 elapsed gives 0.02.
    const double played = core.elapsed - core.delay;
    if (core.duration <= 0.0) {
        // Nothing to play: finite tweens complete at once, endless ones stop at the end value.
        if (core.loops < 0)
            core.apply(1.0f);
        Finish(core, true);
        return;
    }
    if (core.loops >= 0 && played + kTolerance >= core.duration * core.loops) {
        Finish(core, true);
        return;
    }
    // With a duration of 0.5, played = 0.7 gives cycle 1 and t = 0.4, which Yoyo turns into 0.6.
    // The tolerance can move cycle on just before the boundary, leaving a tiny negative t that the
    // clamp raises to 0.
    const double cycle = std::floor((played + kTolerance) / core.duration);
    const double t = std::clamp(played / core.duration - cycle, 0.0, 1.0);
    const bool backwards = core.loopType == LoopType::Yoyo && std::fmod(cycle, 2.0) == 1.0;
    core.apply(ApplyEase(core.ease, static_cast<float>(backwards ? 1.0 - t : t)));
}

void TweenSystem::Finish(detail::TweenCore& core, bool complete) {
    if (core.finished)
        return;
    // Set before the setter and the callback run, so a nested Finish on the same tween returns at
    // once.
    core.finished = true;
    if (!complete || core.loops < 0 || TargetGone(core))
        return;
    // A tween completed during its delay has no setter yet; starting it here reads the start value
    // and provides one.
    if (!core.started)
        Start(core);
    // An even number of yoyo plays ends where it began.
    const bool endsAtStart = core.loopType == LoopType::Yoyo && core.loops % 2 == 0;
    core.apply(endsAtStart ? 0.0f : 1.0f);
    if (core.onComplete) {
        auto action = std::move(core.onComplete);
        action();
    }
}

bool TweenSystem::TargetGone(const detail::TweenCore& core) {
    if (!core.target)
        return true;
    const GameObject* owner = core.owner.Get();
    return !owner || owner->IsPendingDestroy();
}

}  // namespace engine
