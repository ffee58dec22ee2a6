/*
 * Checks that an input observer is told of pointer, text and key input at the moment of queuing,
 * and that listening does not use the input up. One notebook observes both subsystems, so its
 * single list also proves the order between them. Only then does a frame run and the normal
 * results get read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/pointer_input.h"
#include "platform/runtime/world.h"

namespace {
using namespace engine;

// Writes down what it hears, in order.
class Notebook final : public InputObserver {
public:
    std::vector<std::string> lines;

    void PointerQueued(PointerEvent event, glm::vec2 at) override {
        // Indexed by the enum's value, so the names must stay in the order of PointerEvent.
        const char* names[] = {"press", "move", "release", "cancel"};
        lines.push_back(std::string(names[static_cast<int>(event)]) + " " +
                        std::to_string(static_cast<int>(at.x)) + "," +
                        std::to_string(static_cast<int>(at.y)));
    }
    void TextTyped(const std::string& utf8) override { lines.push_back("typed " + utf8); }
    void KeyPressed(TextInput::Key key) override {
        lines.push_back("key " + std::to_string(static_cast<int>(key)));
    }
};

// The recorder sees input as it is queued, before any frame takes it, in the order it came.
TEST(InputObserverTest, HearsPointerTypingAndKeysAsTheyAreQueued) {
    World world;
    Notebook notebook;
    auto& pointer = world.GetSubsystem<PointerInput>();
    auto& keyboard = world.GetSubsystem<TextInput>();
    pointer.SetObserver(&notebook);
    keyboard.SetObserver(&notebook);
    pointer.Press({10, 20});
    keyboard.Type("é");
    pointer.Move({30, 40});
    keyboard.PressKey(TextInput::Key::Backspace);
    pointer.Release({50, 60});
    pointer.Cancel({70, 80});
    // No frame has run yet, so these lines can only have come from queuing.
    EXPECT_EQ(notebook.lines, (std::vector<std::string>{"press 10,20", "typed é", "move 30,40",
                                                        "key 0", "release 50,60", "cancel 70,80"}));
    // The frame still takes the input as before.
    world.Frame(1.0 / 60);
    // The cancel came last, so its position is the one that remains.
    EXPECT_EQ(pointer.position(), glm::vec2(70, 80));
    // Text and keys share one ordered list: a text entry has no key, and a key entry has empty
    // text.
    EXPECT_EQ(keyboard.TakeTyped(), (std::vector<TextInput::Typed>{
                                        {"é", std::nullopt}, {"", TextInput::Key::Backspace}}));
}

}  // namespace
