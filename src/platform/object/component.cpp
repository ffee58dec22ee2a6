/*
 * Hands a component's routines, delayed calls and enable changes to the current World, and reads
 * its transform, name and active state from the owning game object. GameObject sets owner_ when it
 * attaches the component, after construction, so nothing that reads it may be called from a
 * constructor.
 */
#include "platform/object/component.h"

#include "platform/object/game_object.h"
#include "platform/runtime/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

const std::string& Component::Name() const {
    return owner_->name;
}

void Component::SetEnabled(bool value) {
    // Only a real change reaches the World; repeating the current value ends here.
    if (enabled_ == value)
        return;
    enabled_ = value;
    World::Current().EnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    World::Current().StopRoutine(handle);
}

void Component::StopAllRoutines() {
    World::Current().StopAllRoutines(*this);
}

void Component::InvokeKeyed(std::string key, std::function<void()> call, double seconds) {
    World::Current().Invoke(*this, std::move(key), std::move(call), seconds);
}

void Component::CancelInvokeKeyed(const std::string& key) {
    World::Current().CancelInvoke(*this, &key);
}

void Component::CancelInvoke() {
    World::Current().CancelInvoke(*this);
}

bool Component::IsInvokingKeyed(const std::string& key) const {
    return World::Current().IsInvoking(*this, &key);
}

// The defaults take the component off the phase's list: only overriding classes pay per frame.
void Component::FixedUpdate() {
    // Clears this phase's bit alone: 7 & ~1 leaves 6, so Update and LateUpdate stay on. An
    // override that calls this version clears its own bit too.
    phases_ &= ~kFixedUpdate;
}
void Component::Update() {
    phases_ &= ~kUpdate;
}
void Component::LateUpdate() {
    phases_ &= ~kLateUpdate;
}

}  // namespace engine
