#include "platform/sdk/main_thread_queue.h"

#include <deque>
#include <mutex>
#include <stdexcept>

namespace engine {

struct MainThreadQueue::Poster::Inbox {
    std::mutex mutex;
    std::deque<Task> tasks;
    bool open = true;
};

bool MainThreadQueue::Poster::Post(Task task) const {
    if (!task)
        throw std::invalid_argument("MainThreadQueue: posted an empty task");
    std::lock_guard lock(inbox_->mutex);
    if (!inbox_->open)
        return false;
    inbox_->tasks.push_back(std::move(task));
    return true;
}

MainThreadQueue::MainThreadQueue(World& /*world*/)
    : Subsystem(SubsystemSlot::kSdkQueue), poster_(std::make_shared<Poster::Inbox>()) {}

MainThreadQueue::~MainThreadQueue() {
    std::deque<Task> dropped;
    {
        std::lock_guard lock(poster_.inbox_->mutex);
        poster_.inbox_->open = false;
        dropped.swap(poster_.inbox_->tasks);
    }
    // The dropped tasks die here, outside the lock, in case a capture's destructor posts.
}

void MainThreadQueue::OnFrameStart() {
    Poster::Inbox& inbox = *poster_.inbox_;
    std::deque<Task> batch;
    {
        std::lock_guard lock(inbox.mutex);
        batch.swap(inbox.tasks);
    }
    while (!batch.empty()) {
        Task task = std::move(batch.front());
        batch.pop_front();
        try {
            task();
        } catch (...) {
            std::lock_guard lock(inbox.mutex);
            inbox.tasks.insert(inbox.tasks.begin(), std::make_move_iterator(batch.begin()),
                               std::make_move_iterator(batch.end()));
            throw;
        }
    }
}

}  // namespace engine
