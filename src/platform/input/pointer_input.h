#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/ref.h"
#include "platform/runtime/subsystem.h"

namespace engine {

class World;
class PointerInput;
class GameObject;
class Component;
class InputObserver;

enum class PointerEvent { Press, Move, Release, Cancel };

// Something that may take the pointer before the world does (the UI event system).
class PointerCapture {
public:
    virtual ~PointerCapture() = default;
    // Called once per pointer phase. Returns true while it owns the current gesture: from a
    // press it took until that press's release.
    virtual bool HandlePointer(const PointerInput& pointer) = 0;
};

// The one pointer (mouse or touch). Positions are pixels with the origin at the bottom left.
// Feeders (the window, the script runner, tests) queue events; each frame takes the queue at its
// start, so a press and release queued in the same frame still count as both edges.
class PointerInput : public Subsystem {
public:
    explicit PointerInput(World& world) : Subsystem(SubsystemSlot::kPointer), world_(world) {}

    void Press(glm::vec2 position);
    void Move(glm::vec2 position);
    void Release(glm::vec2 position);
    // Ends the gesture without a release: the system took the touch (a gesture of its own, a
    // call, a notification). The pressed target hears OnPointerCancel instead of OnPointerUp.
    void Cancel(glm::vec2 position);

    glm::vec2 position() const { return position_; }
    bool held() const { return held_; }
    bool pressedThisFrame() const { return pressed_; }
    bool releasedThisFrame() const { return released_; }
    bool cancelledThisFrame() const { return cancelled_; }

    void SetCapture(PointerCapture* capture) { capture_ = capture; }
    void SetObserver(InputObserver* observer) { observer_ = observer; }

    void OnFrameStart() override;
    // The UI first; a press it does not take goes to the collider under the pointer, which then
    // gets a drag every following frame while held and the release wherever it happens.
    void OnPointerPhase() override;

private:
    void Send(void (Component::*message)());

    using Kind = PointerEvent;
    struct Event {
        Kind kind;
        glm::vec2 position;
    };
    void Queue(Kind kind, glm::vec2 position);

    World& world_;
    std::deque<Event> queue_;
    // Send's list of receivers, kept between frames so a held drag allocates none.
    std::vector<Ref<Component>> receivers_;
    glm::vec2 position_{0.0f};
    glm::vec2 pressPosition_{0.0f};
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    bool cancelled_ = false;
    PointerCapture* capture_ = nullptr;
    InputObserver* observer_ = nullptr;
    Ref<GameObject> target_;
    std::uint64_t pressFrame_ = 0;
};

// Typed text and editing keys for the focused input field.
class TextInput : public Subsystem {
public:
    enum class Key { Backspace, Delete, Left, Right, Home, End, Return, Escape };

    explicit TextInput(World&) : Subsystem(SubsystemSlot::kText) {}

    // The window starts the platform's text input (and IME) while a field wants it.
    bool wanted() const { return wanted_; }
    void SetWanted(bool on) { wanted_ = on; }

    void Type(std::string utf8);
    void PressKey(Key key);
    void SetObserver(InputObserver* observer) { observer_ = observer; }
    void SetComposition(std::string utf8) { composition_ = std::move(utf8); }

    // One piece of typing: committed text, or an editing key.
    struct Typed {
        std::string text;
        std::optional<Key> key;  // set for a key, whose text is empty
        bool operator==(const Typed&) const = default;
    };
    // What arrived since the last take, in the order it was typed.
    std::vector<Typed> TakeTyped() { return std::exchange(typed_, {}); }
    const std::string& composition() const { return composition_; }

private:
    bool wanted_ = false;
    InputObserver* observer_ = nullptr;
    std::vector<Typed> typed_;
    std::string composition_;
};

// Sees input as it arrives, before any frame takes it: the input recorder writes it down.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void PointerQueued(PointerEvent event, glm::vec2 position) = 0;
    virtual void TextTyped(const std::string& utf8) = 0;
    virtual void KeyPressed(TextInput::Key key) = 0;
};

namespace Input {
glm::vec3 mousePosition();
}  // namespace Input

}  // namespace engine
