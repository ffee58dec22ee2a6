#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/subsystem.h"

namespace engine {

class World;

// The one way an SDK's own threads reach the game: any thread posts a task, and the game thread
// runs the tasks at the start of the next frame, in posting order. Game state is never touched
// from another thread.
class MainThreadQueue : public Subsystem {
public:
    using Task = std::function<void()>;

    // A handle a worker thread may keep for as long as it likes: once the queue is gone (the
    // World shut down), its posts are dropped instead of reaching freed memory.
    class Poster {
    public:
        // Any thread. False when the queue is gone and the task was dropped.
        bool Post(Task task) const;

    private:
        friend class MainThreadQueue;
        struct Inbox;
        explicit Poster(std::shared_ptr<Inbox> inbox) : inbox_(std::move(inbox)) {}
        std::shared_ptr<Inbox> inbox_;
    };

    explicit MainThreadQueue(World& world);
    ~MainThreadQueue() override;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // Any thread.
    void Post(Task task) { poster_.Post(std::move(task)); }
    Poster poster() const { return poster_; }

    // Runs what was posted before this frame began; a task posted by a task waits for the next
    // frame. A task that throws leaves the rest of its batch first in line for the next frame.
    void OnFrameStart() override;

private:
    Poster poster_;
};

}  // namespace engine
