/*
 * Exercises the event that controls use to call their listeners: order of calls, removal, changes
 * made while it is being invoked, and listeners whose object has gone. Lambdas are removed by the
 * token that adding them returns, while bound methods are tied to the life of their component. The
 * tests record calls in a list, so that both order and silence can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ui_event.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

class Listener : public Component {
public:
    std::vector<int> got;
    int bare = 0;
    void Take(int value) { got.push_back(value); }
    // Takes no value, so it can show that a bound method may ignore the event's argument.
    void Poke() { ++bare; }
};

class UiEventTest : public testing_support::WorldTest {
protected:
    UiEvent<int> event;
    std::vector<std::string> calls;
};

TEST_F(UiEventTest, CallsListenersInTheOrderTheyWereAdded) {
    event.AddListener([this](int v) { calls.push_back("a" + std::to_string(v)); });
    event.AddListener([this](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST_F(UiEventTest, RemovesByTokenOrAll) {
    auto first = event.AddListener([this](int) { calls.push_back("first"); });
    event.AddListener([this](int) { calls.push_back("second"); });
    EXPECT_TRUE(event.RemoveListener(first));
    // A token works once; using it again reports false and leaves the other listener alone.
    EXPECT_FALSE(event.RemoveListener(first));
    event.Invoke(0);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    event.RemoveAllListeners();
    event.Invoke(0);
    EXPECT_EQ(event.listenerCount(), 0);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(UiEventTest, ChangesDuringAnInvokeApplyFromTheNextOne) {
    // Declared before the first listener so that the lambda can capture it by reference; it is
    // filled in below, before the first invoke.
    UiListenerToken second;
    event.AddListener([&](int) {
        calls.push_back("first");
        event.RemoveListener(second);  // not called later in this invoke
        event.AddListener([this](int) { calls.push_back("added"); });
    });
    second = event.AddListener([this](int) { calls.push_back("second"); });
    event.Invoke(0);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    calls.clear();
    event.Invoke(0);
    // The second invoke calls the listener added during the first. It also adds another one, which
    // stays silent until a third.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(UiEventTest, BoundMethodsStopWhenTheirObjectIsDestroyed) {
    Listener& listener = CreateGameObject("Listener").AddComponent<Listener>();
    event.AddListener(listener, &Listener::Take);
    event.AddListener(listener, &Listener::Poke);  // ignores the value
    event.Invoke(7);
    EXPECT_EQ(listener.got, std::vector<int>{7});
    EXPECT_EQ(listener.bare, 1);
    Destroy(listener.gameObject());
    // Destruction completes within this frame; until then the listener still exists.
    Frames(1);
    event.Invoke(8);  // would touch freed memory if the listener were not checked
    // Dead bindings are skipped but not taken off the list, so the count stays at 2.
    EXPECT_EQ(event.listenerCount(), 2);
}

}  // namespace
