#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/subsystem.h"
#include "platform/tween/tween.h"

namespace engine {

class Object;
class World;

// Runs the tweens of one world in its tween phase (after delayed calls, before LateUpdate), in
// the order they were made.
class TweenSystem final : public Subsystem {
public:
    explicit TweenSystem(World& world) : Subsystem(SubsystemSlot::kTweens), world_(world) {}
    static TweenSystem& Current();

    // Starts a tween of `target` (a component or an object) that `begin` drives.
    Tween Add(Object& target, std::function<detail::TweenCore::Setter()> begin, float duration);
    // Kills every tween of the target; returns how many.
    int Kill(const Object& target, bool complete);
    // Tweens made and not yet finished or killed.
    int ActiveCount() const;

    void OnTweenPhase() override;

    // Ends a tween: with `complete`, a finite one takes its end value and calls back.
    static void Finish(detail::TweenCore& core, bool complete);

private:
    static void Advance(detail::TweenCore& core, double dt);
    static bool TargetGone(const detail::TweenCore& core);

    World& world_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
