#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/object/object.h"
#include "platform/object/ref.h"
#include "platform/runtime/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class World;

// Base of all behaviour. The engine calls the hooks below; a class overrides only those it needs
// (the World notices unused per-frame hooks on their first call and stops calling them).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& Name() const override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Routines run to their first wait at once; they stop when the object is deactivated or
    // destroyed. Starting one on an inactive object logs and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed single calls in scaled time; cancelled when the component is destroyed.
    template <class T>
    void Invoke(void (T::*method)(), double seconds) {
        T* self = &dynamic_cast<T&>(*this);
        InvokeKeyed(
            MethodKey(method), [self, method] { (self->*method)(); }, seconds);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvokeKeyed(MethodKey(method));
    }
    void CancelInvoke();
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsInvokingKeyed(MethodKey(method));
    }

    // Lifecycle, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics messages (delivered after each physics step).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // The app left (true) or came back to (false) the foreground.
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Pointer messages for a press that started on this object's collider.
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
    // The system took the touch: the gesture ends here without a release.
    virtual void OnPointerCancel() {}

    // The per-frame hooks, as flags the World keeps per component.
    enum Phase : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

private:
    template <class M>
    static std::string MethodKey(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    void InvokeKeyed(std::string key, std::function<void()> call, double seconds);
    void CancelInvokeKeyed(const std::string& key);
    bool IsInvokingKeyed(const std::string& key) const;

    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    // Heard OnEnable and not OnDisable since.
    bool live_ = false;
    bool destroying_ = false;
    bool started_ = false;
    std::uint8_t phases_ = kFixedUpdate | kUpdate | kLateUpdate;
};

}  // namespace engine
