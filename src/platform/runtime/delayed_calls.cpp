/*
 * Keeps calls in the order they were added and flags finished or cancelled ones, so entries leave
 * the list only at the end of RunDue and its indices hold while calls run.
 */
#include "platform/runtime/delayed_calls.h"

#include <algorithm>

namespace engine {

void DelayedCalls::Add(const Component& owner, std::string key, std::function<void()> call,
                       double due) {
    calls_.push_back({&owner, std::move(key), std::move(call), due, time_.frameCount});
}

void DelayedCalls::Cancel(const Component& owner, const std::string* key) {
    for (auto& d : calls_) {
        if (d.owner == &owner && (!key || d.key == *key))
            d.cancelled = true;
    }
}

bool DelayedCalls::IsPending(const Component& owner, const std::string* key) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& d) {
        return !d.cancelled && d.owner == &owner && (!key || d.key == *key);
    });
}

void DelayedCalls::RunDue() {
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        Call& d = calls_[i];
        if (d.cancelled || time_.frameCount <= d.scheduledFrame ||
            time_.scaledWorkTime() + TimeState::kTolerance < d.due)
            continue;
        d.cancelled = true;
        // Moved out because the call may Add, which can reallocate calls_ and leave `d` dangling.
        // The flag is already set, so inside the call IsPending no longer counts this entry.
        auto call = std::move(d.call);
        call();
    }
    std::erase_if(calls_, [](const Call& d) { return d.cancelled; });
}

}  // namespace engine
