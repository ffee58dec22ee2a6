#include "platform/sdk/main_thread_queue.h"

#include <deque>
#include <iterator>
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

void MainThreadQueue::CloseBatch() {
    std::unique_lock lock(poster_.inbox_->mutex);
    // Most frames nothing was posted; even an empty deque costs two allocations to make.
    if (poster_.inbox_->tasks.empty())
        return;
    std::deque<Task> posted;
    posted.swap(poster_.inbox_->tasks);
    lock.unlock();
    std::move(posted.begin(), posted.end(), std::back_inserter(batch_));
}

void MainThreadQueue::BeforeFrame(double /*dt*/) {
    CloseBatch();
}

void MainThreadQueue::OnFrameStart() {
    if (batch_.empty())
        return;
    // Taken whole first: what closes while it runs (a task settling an SDK) waits for the next
    // frame.
    std::deque<Task> batch = std::move(batch_);
    batch_.clear();
    while (!batch.empty()) {
        Task task = std::move(batch.front());
        batch.pop_front();
        try {
            task();
        } catch (...) {
            batch_.insert(batch_.begin(), std::make_move_iterator(batch.begin()),
                          std::make_move_iterator(batch.end()));
            throw;
        }
    }
}

}  // namespace engine
