#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/tween/ease.h"

namespace engine {

// Restart jumps back to the start value for each loop; Yoyo plays every other loop backwards.
enum class LoopType { Restart, Yoyo };

namespace detail {
// Seconds given as a float, widened to the double nearest the decimal it was written as: 0.1f
// becomes 0.1, not 0.100000001490116, so a tween of 0.1 s lasts exactly 6 frames at 60 Hz.
double SecondsOf(float seconds);

// The state of one tween, shared by the tween system and the handles game code keeps.
struct TweenCore {
    using Setter = std::function<void(float)>;

    Ref<Object> target;
    Ref<GameObject> owner;  // the target's object: a tween stops once it is being destroyed
    // Reads the start value when the tween starts (after its delay) and returns the setter that
    // shows eased progress 0..1 from it.
    std::function<Setter()> begin;
    Setter apply;

    double duration = 0.0;
    double delay = 0.0;
    Ease ease = kDefaultEase;
    int loops = 1;  // negative: endless
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    std::function<void()> onComplete;

    double elapsed = 0.0;
    std::uint64_t createdFrame = 0;
    bool started = false;
    bool finished = false;
};
}  // namespace detail

// A handle to a running tween, for chaining its settings right after it is made:
//   Tweens::Scale(transform(), 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
// Settings may change until the tween ends; a handle outliving its tween is harmless and inert.
//
// A tween first advances on the frame after it is made, by that frame's delta (scaled game time,
// or real time with SetUpdate(true)), so a tween of S seconds made at game time T ends on the
// first frame whose time reaches T + S, exactly like a routine's wait. It reads its start value
// when its delay has passed and touches nothing before.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    // Only before the tween starts; the delay comes once, not before every loop.
    Tween& SetDelay(float seconds);
    // `loops` whole plays (2 plays twice); -1 or any negative number loops until killed.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: advance in real time, so it runs while the game's time scale is 0.
    Tween& SetUpdate(bool ignoreTimeScale);
    // Called once, after the last loop; never for a killed tween or a destroyed target.
    Tween& OnComplete(std::function<void()> action);

    // Stops the tween. With `complete`, a finite tween first jumps to its end value and calls
    // back; an endless one just stops.
    void Kill(bool complete = false);
    bool IsActive() const { return core_ && !core_->finished; }

private:
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
