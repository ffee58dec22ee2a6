/*
 * Turns queued pointer events into per-frame state and then into messages for the pressed object,
 * and collects typed text and keys in order. OnFrameStart must run before OnPointerPhase, which
 * reads the edges it set. The target picked on a press is kept until the release or cancel, so the
 * later messages of the gesture reach the same object wherever the pointer goes.
 */
#include "platform/input/pointer_input.h"

#include "platform/input/pointer_pick.h"
#include "platform/object/game_object.h"
#include "platform/runtime/world.h"

namespace engine {

void PointerInput::Press(glm::vec2 position) {
    Queue(Kind::Press, position);
}
void PointerInput::Move(glm::vec2 position) {
    Queue(Kind::Move, position);
}
void PointerInput::Release(glm::vec2 position) {
    Queue(Kind::Release, position);
}
void PointerInput::Cancel(glm::vec2 position) {
    Queue(Kind::Cancel, position);
}

void PointerInput::Queue(Kind kind, glm::vec2 position) {
    if (observer_)
        observer_->PointerQueued(kind, position);
    queue_.push_back({kind, position});
}

void PointerInput::OnFrameStart() {
    // Edges last one frame, while held_ carries over. A press and release taken together leave
    // held_ false with both edges set, so the target hears OnPointerDown and then OnPointerUp in
    // one phase.
    pressed_ = released_ = cancelled_ = false;
    while (!queue_.empty()) {
        Event e = queue_.front();
        queue_.pop_front();
        position_ = e.position;
        // A press while already held, or a release or cancel while not held, only moves the
        // position.
        if (e.kind == Kind::Press && !held_) {
            held_ = pressed_ = true;
            pressPosition_ = e.position;
        } else if (e.kind == Kind::Release && held_) {
            held_ = false;
            released_ = true;
        } else if (e.kind == Kind::Cancel && held_) {
            held_ = false;
            cancelled_ = true;
        }
    }
}

void PointerInput::OnPointerPhase() {
    bool uiOwnsGesture = capture_ && capture_->HandlePointer(*this);
    // When the capture owns the press the target is empty, which silences Send for the rest of
    // that gesture too.
    if (pressed_) {
        // Where it was pressed: later events of the same frame may have moved the pointer on.
        target_ =
            uiOwnsGesture ? Ref<GameObject>() : Ref<GameObject>(PickPointerTarget(pressPosition_));
        pressFrame_ = world_.time().frameCount;
        Send(&Component::OnPointerDown);
    } else if (held_ && world_.time().frameCount > pressFrame_) {
        Send(&Component::OnPointerDrag);
    }
    if (released_ || cancelled_) {
        Send(released_ ? &Component::OnPointerUp : &Component::OnPointerCancel);
        target_ = {};
    }
}

void PointerInput::Send(void (Component::*message)()) {
    GameObject* target = target_.Get();
    // A handler may have destroyed the target since the press, so this is checked on every
    // message.
    if (!target || target->IsPendingDestroy())
        return;
    // Taken out while the messages run, so a Send from inside one starts a list of its own.
    std::vector<Ref<Component>> receivers = std::move(receivers_);
    receivers.clear();
    for (const auto& c : target->components())
        receivers.emplace_back(c.get());
    for (auto& receiver : receivers) {
        // Checked just before each call, because an earlier receiver may have destroyed or
        // disabled this one.
        if (Component* c = receiver.Get(); c && c->isActiveAndEnabled())
            (c->*message)();
    }
    receivers.clear();
    receivers_ = std::move(receivers);
}

void TextInput::Type(std::string utf8) {
    // The observer reads the text before it is moved into the list.
    if (observer_)
        observer_->TextTyped(utf8);
    typed_.push_back({std::move(utf8), std::nullopt});
}

void TextInput::PressKey(Key key) {
    if (observer_)
        observer_->KeyPressed(key);
    typed_.push_back({{}, key});
}

namespace {
PointerInput& Pointer() {
    return World::Current().GetSubsystem<PointerInput>();
}
}  // namespace

glm::vec3 Input::mousePosition() {
    return glm::vec3(Pointer().position(), 0.0f);
}

}  // namespace engine
