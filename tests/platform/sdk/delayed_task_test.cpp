/*
 * Checks when a DelayedTask runs its function: Settle() waits for one that is due and returns at
 * once for one that is not, and ending or replacing a pending task cancels it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "platform/sdk/delayed_task.h"

namespace {
using engine::DelayedTask;
using namespace std::chrono_literals;

constexpr auto kNever = 3600s;

TEST(DelayedTask, SettleWaitsForATaskWhoseTimeHasCome) {
    // Shared and atomic, so the count stays valid if the task runs on another thread or outlives
    // this scope.
    auto ran = std::make_shared<std::atomic<int>>(0);
    DelayedTask task(0s, [ran] { ++*ran; });
    task.Settle();
    EXPECT_EQ(*ran, 1);
    task.Settle();
    EXPECT_EQ(*ran, 1) << "a task runs once";
}

TEST(DelayedTask, ATaskNotYetDueIsCancelledByItsEnd) {
    auto ran = std::make_shared<std::atomic<int>>(0);
    {
        DelayedTask task(kNever, [ran] { ++*ran; });
        task.Settle();  // returns at once: not due
        EXPECT_EQ(*ran, 0);
    }
    EXPECT_EQ(*ran, 0);
}

TEST(DelayedTask, AssigningOverAPendingTaskCancelsIt) {
    auto first = std::make_shared<std::atomic<int>>(0);
    auto second = std::make_shared<std::atomic<int>>(0);
    DelayedTask task(kNever, [first] { ++*first; });
    task = DelayedTask(0s, [second] { ++*second; });
    task.Settle();
    EXPECT_EQ(*first, 0);
    EXPECT_EQ(*second, 1);
    DelayedTask empty;
    empty.Settle();  // nothing to wait for
}

}  // namespace
