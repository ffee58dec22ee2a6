#include "platform/tween/tween.h"

#include <cstdio>
#include <cstdlib>

#include "platform/runtime/world.h"
#include "platform/tween/tween_system.h"

namespace engine {

double detail::SecondsOf(float seconds) {
    // The shortest decimal that reads back as this float is the one that was meant. (Searched
    // for with printf: the browser build's libc++ has no floating-point to_chars.)
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(seconds));
        if (std::strtof(text, nullptr) == seconds)
            return std::strtod(text, nullptr);
    }
    return seconds;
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
