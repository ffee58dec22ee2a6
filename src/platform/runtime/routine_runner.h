#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/routine.h"
#include "platform/runtime/time_state.h"

namespace engine {

class Component;

// The running routines of one World, each owned by a component. A routine runs to its first
// wait when started, and resumes in the routine phase once what it waits for is due.
class RoutineRunner {
public:
    explicit RoutineRunner(const TimeState& time) : time_(time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(const Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    // Resumes every routine that was waiting when the phase began and is due.
    void RunDue();
    void Clear();

private:
    struct Entry {
        std::uint64_t id;
        const Component* owner;
        Routine::Handle handle;
        bool running = false;
        bool stopped = false;
    };

    void Resume(Entry& entry);
    // Marks it stopped; one not running now is destroyed at once.
    void StopEntry(Entry& entry);
    bool Due(const WaitCondition& wait) const;

    const TimeState& time_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
