#pragma once

namespace engine {

class GameObject;

// A service of the world that takes part in the frame loop (physics, input, tweens, rendering,
// SDK queues). Each hook runs at its place in World::Frame; see world.h for the order.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void OnFrameStart() {}
    // After the FixedUpdate of every component, once per fixed step.
    virtual void OnFixedStep(double /*step*/) {}
    virtual void OnPointerPhase() {}
    virtual void OnTweenPhase() {}
    // After LateUpdate.
    virtual void OnRender() {}
    // Just before an object's components are torn down (deferred destroy or scene load).
    virtual void OnObjectDestroying(GameObject& /*object*/) {}
};

}  // namespace engine
