/*
 * Drives a CallbackList by adding, removing and invoking callbacks that append to a vector, so the
 * order of the runs can be compared. Add returns the id that Remove takes, and a running callback
 * may change the list too.
 */
#include "economy/callback_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
using game::CallbackList;

TEST(CallbackListTest, RunsInAddOrderAndForgetsRemovedOnes) {
    CallbackList list;
    std::vector<int> calls;
    auto one = list.Add([&] { calls.push_back(1); });
    list.Add([&] { calls.push_back(2); });
    auto three = list.Add([&] { calls.push_back(3); });
    list.Invoke();
    list.Remove(one);
    list.Remove(three);
    list.Remove(three);  // twice is harmless
    list.Remove(999);    // so is an id never given
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 2}));
    EXPECT_EQ(list.size(), 1u);
}

TEST(CallbackListTest, ChangesMadeByACallbackApplyFromTheNextCallback) {
    CallbackList list;
    std::vector<std::string> calls;
    // Declared first because the remover captures it by reference. It gets the real id before
    // Invoke runs.
    CallbackList::Id later = 0;
    list.Add([&] {
        calls.push_back("remover");
        list.Remove(later);
        list.Add([&] { calls.push_back("added"); });
    });
    later = list.Add([&] { calls.push_back("removed"); });

    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover"}));
    calls.clear();
    // The callback added in the first round runs only now, and the one added in this round waits
    // in turn.
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
}

TEST(CallbackListTest, RefusesAnEmptyCallback) {
    CallbackList list;
    EXPECT_THROW(list.Add({}), std::invalid_argument);
    EXPECT_TRUE(list.empty());
}

}  // namespace
