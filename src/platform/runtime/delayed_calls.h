#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/time_state.h"

namespace engine {

class Component;

// Single calls due at a game time, each owned by a component and keyed so that one kind can be
// cancelled. A call never runs in the frame it was asked for.
class DelayedCalls {
public:
    explicit DelayedCalls(const TimeState& time) : time_(time) {}

    void Add(const Component& owner, std::string key, std::function<void()> call, double due);
    // A null key cancels all of the owner's calls.
    void Cancel(const Component& owner, const std::string* key);
    bool IsPending(const Component& owner, const std::string* key) const;
    // Runs every call that was waiting when the phase began and is due.
    void RunDue();

private:
    struct Call {
        const Component* owner;
        std::string key;
        std::function<void()> call;
        double due;
        std::uint64_t scheduledFrame;
        bool cancelled = false;
    };

    const TimeState& time_;
    std::vector<Call> calls_;
};

}  // namespace engine
