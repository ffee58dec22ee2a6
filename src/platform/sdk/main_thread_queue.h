#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/runtime/subsystem.h"

namespace engine {

class World;

// The one way an SDK's own threads reach the game: any thread posts a task, and the game thread
// runs the tasks at the start of the next frame, in posting order. Game state is never touched
// from another thread.
//
// A frame runs the batch that was closed before it began: the queue closes it first thing in the
// frame, and each SDK closes it again once it has settled its threads. A post that lands while
// the frame is under way (a worker answering during a scene load, say) waits for the next frame
// however fast its thread was, so a run with zero delays sees each answer on the same frame
// every time.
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

    // Game thread: takes everything posted so far into the batch the next frame start runs.
    void CloseBatch();
    void BeforeFrame(double dt) override;
    // Runs the closed batch; a task posted by a task waits for the next frame. A task that throws
    // leaves the rest of its batch first in line for the next frame.
    void OnFrameStart() override;

private:
    Poster poster_;
    std::deque<Task> batch_;
};

}  // namespace engine
