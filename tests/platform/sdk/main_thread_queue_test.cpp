/*
 * Checks the queue that brings work from other threads to the game thread. Tasks come in through
 * the queue itself or through a Poster, a handle that worker threads can use and that outlives the
 * World, and they run as the World steps its frames. The tests fix which frame a task runs in, the
 * order among tasks, and what becomes of tasks when one throws or the World ends.
 */
#include "platform/sdk/main_thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/world_fixture.h"

namespace {
using engine::MainThreadQueue;
using testing_support::Recorder;

class MainThreadQueueTest : public testing_support::WorldTest {
protected:
    MainThreadQueue& Queue() { return world->GetSubsystem<MainThreadQueue>(); }
    // A member, so the recorder can still write to it while the World shuts down.
    std::vector<std::string> log;
};

TEST_F(MainThreadQueueTest, PostsFromManyThreadsRunInTheirOrderOnTheGameThreadOnly) {
    constexpr int kThreads = 4;
    constexpr int kPostsEach = 250;
    const std::thread::id gameThread = std::this_thread::get_id();
    // Only the tasks touch these, and they run on the game thread.
    std::vector<std::pair<int, int>> ran;
    int offThread = 0;
    // Taken on the game thread before the workers start, so they need not look up the queue in the
    // World themselves.
    MainThreadQueue::Poster poster = Queue().poster();
    // Holds the threads back until all have been created, so that their posts truly overlap.
    std::atomic<bool> go{false};
    std::vector<std::thread> posters;
    posters.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < kPostsEach; ++i) {
                // The thread's number and the index are copied, because the loop has moved on by
                // the time the task runs.
                poster.Post([&, t, i] {
                    ran.emplace_back(t, i);
                    if (std::this_thread::get_id() != gameThread)
                        ++offThread;
                });
            }
        });
    }
    go = true;
    // Frames run while the threads are still posting.
    for (int f = 0; f < 5000 && ran.size() < kThreads * kPostsEach; ++f) {
        world->Frame(testing_support::kFrameSeconds);
        std::this_thread::yield();
    }
    for (auto& thread : posters)
        thread.join();
    // Picks up posts that landed after the loop's last frame; the joins have made sure that no
    // more will come.
    Frames(1);

    ASSERT_EQ(ran.size(), size_t{kThreads * kPostsEach});
    EXPECT_EQ(offThread, 0);
    // Order is promised within one thread, not between threads: (0,0), (2,0), (0,1) passes, but
    // (0,1) before (0,0) fails.
    std::vector<int> next(kThreads, 0);
    for (auto [thread, index] : ran) {
        ASSERT_EQ(index, next[thread]) << "thread " << thread << " ran out of order";
        ++next[thread];
    }
}

TEST_F(MainThreadQueueTest, ATaskRunsAtTheStartOfTheNextFrameAndOneItPostsWaitsAFrameMore) {
    engine::CreateGameObject("listener").AddComponent<Recorder>(&log, "listener");
    // Gets the listener's start-up calls out of the way, so the log then holds just what the
    // tested frames add.
    Frames(1);
    log.clear();
    Queue().Post([&] {
        log.push_back("first");
        Queue().Post([&] { log.push_back("second"); });
    });
    EXPECT_TRUE(log.empty()) << "a post ran before any frame";
    Frames(1);
    std::vector<std::string> frame;
    // Other callbacks are left out, so the comparison covers the task's place before Update and
    // nothing else.
    for (auto& line : log) {
        if (line == "first" || line == "second" || line == "listener:Update")
            frame.push_back(line);
    }
    EXPECT_EQ(frame, (std::vector<std::string>{"first", "listener:Update"}));
    log.clear();
    Frames(1);
    ASSERT_FALSE(log.empty());
    // Being first in the whole log shows that the task ran before any of the listener's calls in
    // that frame.
    EXPECT_EQ(log.front(), "second");
}

// A frame runs only what was posted before it began: a post that lands once it is under way, here
// from the scene load at its start, waits for the next frame, as a worker's answer landing then
// does.
TEST_F(MainThreadQueueTest, APostThatLandsWhileAFrameIsUnderWayWaitsForTheNextFrame) {
    std::vector<std::uint64_t> ranOn;
    world->scenes().Register(
        "Posting", 0, [&] { Queue().Post([&] { ranOn.push_back(world->time().frameCount); }); });
    world->LoadScene("Posting");
    Frames(1);
    EXPECT_TRUE(ranOn.empty()) << "a post from inside the frame ran in that frame";
    Frames(1);
    EXPECT_EQ(ranOn, (std::vector<std::uint64_t>{2}));
}

TEST_F(MainThreadQueueTest, ATaskThatThrowsLeavesTheRestOfItsBatchFirstInLine) {
    std::vector<int> ran;
    Queue().Post([&] { ran.push_back(1); });
    Queue().Post([&] {
        ran.push_back(2);
        // Posted while the batch is running, so it must queue behind task 3, which was already
        // waiting when task 2 threw.
        Queue().Post([&] { ran.push_back(4); });
        throw std::runtime_error("handler failed");
    });
    Queue().Post([&] { ran.push_back(3); });
    // The exception passes out through the frame to its caller; the queue does not swallow it.
    EXPECT_THROW(Frames(1), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(MainThreadQueueTest, PostsLeftAtShutdownAndPostsAfterItAreDroppedAndFreed) {
    // Counts both runs, through its value, and living copies of the tasks, through its use count.
    auto witness = std::make_shared<int>(0);
    MainThreadQueue::Poster poster = Queue().poster();
    EXPECT_TRUE(poster.Post([witness] { ++*witness; }));
    world.reset();
    // The Poster is still usable without its queue and reports by its result that the task was not
    // taken.
    EXPECT_FALSE(poster.Post([witness] { ++*witness; }));
    EXPECT_EQ(*witness, 0);
    // One owner, this local, means that both lambdas and their captures are gone.
    EXPECT_EQ(witness.use_count(), 1) << "a dropped task was kept alive";
}

TEST_F(MainThreadQueueTest, AnEmptyTaskIsRefused) {
    // Refused at the post, where the caller can be found, and not later in a frame.
    EXPECT_THROW(Queue().Post({}), std::invalid_argument);
}

}  // namespace
