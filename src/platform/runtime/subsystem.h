#pragma once

namespace engine {

class GameObject;

// Where each kind of subsystem runs among the others within every phase of a frame, first to
// last. The order is stated here, once, rather than following whichever was used first.
enum class SubsystemSlot {
    // The SDKs first, so the frame sees the answers that are due: the queue their threads post
    // to, each SDK's own settling and jobs, then the ad overlay showing what the network has up.
    kSdkQueue,
    kAnalytics,
    kAds,
    kAdOverlay,
    // The input: written down before anything acts on it, then handed out.
    kInputRecorder,
    kPointer,
    kText,
    kPhysics,
    kUi,
    kTweens,
    kAudio,
    kVibration,
    // Drawing last, over what everything else left.
    kFonts,
    kCameras,
    kUiFrame,
    kRenderer,
};

// A service of the world that takes part in the frame loop (physics, input, tweens, rendering,
// SDK queues). Each hook runs at its phase of World::Frame (see world.h for the phases), and
// within a phase the subsystems run in the order of their slots.
class Subsystem {
public:
    explicit Subsystem(SubsystemSlot slot) : slot_(slot) {}
    virtual ~Subsystem() = default;
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    SubsystemSlot slot() const { return slot_; }

    // Before anything of the frame, its length known: what is due from outside comes in.
    virtual void BeforeFrame(double /*dt*/) {}
    virtual void OnFrameStart() {}
    // After the FixedUpdate of every component, once per fixed step.
    virtual void OnFixedStep(double /*step*/) {}
    virtual void OnPointerPhase() {}
    virtual void OnTweenPhase() {}
    // After LateUpdate.
    virtual void OnRender() {}
    // After the deferred destroys, the frame done.
    virtual void AfterFrame() {}
    // Just before an object's components are torn down (deferred destroy or scene load).
    virtual void OnObjectDestroying(GameObject& /*object*/) {}

private:
    SubsystemSlot slot_;
};

}  // namespace engine
