#include "platform/tween/tween.h"

#include <charconv>

#include "platform/runtime/world.h"
#include "platform/tween/tween_system.h"

namespace engine {

double detail::SecondsOf(float seconds) {
    // The shortest decimal that reads back as this float is the one that was meant.
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, seconds);
    double widened = seconds;
    std::from_chars(text, written.ptr, widened);
    return widened;
}

Tween& Tween::SetEase(Ease ease) {
    if (IsActive())
        core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (IsActive() && !core_->started)
        core_->delay = detail::SecondsOf(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (IsActive()) {
        core_->loops = loops == 0 ? 1 : loops;
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (IsActive())
        core_->realTime = ignoreTimeScale;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (IsActive())
        core_->onComplete = std::move(action);
    return *this;
}

void Tween::Kill(bool complete) {
    if (IsActive())
        TweenSystem::Finish(*core_, complete);
}

}  // namespace engine
