/*
 * Owns the started coroutines and resumes each once its wait is due. Start runs a routine up to
 * its first wait, RunDue goes through the waiting ones, and both pass through Resume, which deals
 * with finishing, stopping and failure. A finished or stopped entry stays listed with an empty
 * handle until RunDue erases it or Clear empties the list.
 */
#include "platform/runtime/routine_runner.h"

#include <algorithm>

namespace engine {

RoutineRunner::~RoutineRunner() {
    Clear();
}

void RoutineRunner::Clear() {
    for (auto& entry : entries_) {
        if (entry.handle)
            entry.handle.destroy();
    }
    entries_.clear();
}

RoutineHandle RoutineRunner::Start(const Component& owner, Routine routine) {
    const std::uint64_t id = nextId_++;
    entries_.push_back({id, &owner, routine.Release()});
    Resume(entries_.back());
    return {id};
}

void RoutineRunner::Resume(Entry& entryRef) {
    const std::uint64_t id = entryRef.id;
    entryRef.running = true;
    Routine::Handle handle = entryRef.handle;
    handle.resume();
    // The routine may have started others, so find its entry again.
    auto entry =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    entry->running = false;
    // Copied out before destroy(), which frees the promise that holds it.
    std::exception_ptr failure = handle.promise().failure;
    // A routine stopped during its own run was only marked by StopEntry, so it is destroyed here,
    // now that it has suspended.
    if (handle.done() || entry->stopped) {
        handle.destroy();
        entry->handle = {};
        entry->stopped = true;
    }
    if (failure)
        std::rethrow_exception(failure);
}

bool RoutineRunner::Due(const WaitCondition& wait) const {
    // A wait with afterFrame 7 is due in frame 8 at the earliest, even if its time has already
    // come.
    if (time_.frameCount <= wait.afterFrame)
        return false;
    switch (wait.kind) {
        case WaitCondition::Kind::NextFrame:
            return true;
        case WaitCondition::Kind::ScaledTime:
            return time_.scaledWorkTime() + TimeState::kTolerance >= wait.until;
        case WaitCondition::Kind::RealTime:
            return time_.unscaledTime + TimeState::kTolerance >= wait.until;
    }
    return true;
}

void RoutineRunner::RunDue() {
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // stopped is tested first, as a stopped entry has an empty handle and so no promise to
        // read.
        if (entries_[i].stopped || !Due(entries_[i].handle.promise().wait))
            continue;
        Resume(entries_[i]);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.running; });
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& entry : entries_) {
        if (entry.id == handle.id && !entry.stopped) {
            StopEntry(entry);
            return;
        }
    }
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry.owner == &owner && !entry.stopped)
            StopEntry(entry);
    }
}

void RoutineRunner::StopEntry(Entry& entry) {
    entry.stopped = true;
    if (!entry.running) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

}  // namespace engine
