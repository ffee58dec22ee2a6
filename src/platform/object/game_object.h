#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/transform.h"

namespace engine {

// A named node of the scene: a transform, components and (through the transform) children.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    const std::string& Name() const override { return name; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Increases whenever any object changes layer, so physics can tell in one look that none did.
    static std::uint64_t anyLayerVersion() { return layerVersion_; }
    // Increases whenever any object gains or loses a component or a parent, or goes: what is
    // found by walking up the tree and looking at components stays true while it holds.
    static std::uint64_t anyStructureVersion() { return structureVersion_; }
    bool CompareTag(const std::string& t) const { return tag == t; }

    Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Takes effect at once: OnEnable/OnDisable run before this returns.
    void SetActive(bool value);

    // True from Destroy until the end of the frame, when the object goes.
    bool IsPendingDestroy() const { return pendingDestroy_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()))
                return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()))
                found.push_back(typed);
        }
        return found;
    }
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class ObjectTemplate;

    void Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component& component);
    void RefreshActiveInHierarchy();
    // Once teardown has begun (OnDisable and OnDestroy are running) an object takes no new
    // component, child or parent: each would outlive the object it points at.
    void RefuseWhileTearingDown(const std::string& change) const;

    int layer_ = 0;
    static inline std::uint64_t layerVersion_ = 0;
    static inline std::uint64_t structureVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool tearingDown_ = false;
    bool survivesLoads_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        if (!go.activeInHierarchy())
            continue;
        if (T* found = go.GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    std::vector<const Transform*> stack{transform_};
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        const GameObject& go = t->gameObject();
        if (!includeInactive && !go.activeInHierarchy())
            continue;
        for (T* c : go.GetComponents<T>())
            found.push_back(c);
        const auto& kids = t->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(*it);
    }
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}

// Creates an object in the current world, optionally under a parent (local pose kept at zero).
GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
// Deferred to the end of the frame; children go with it.
void Destroy(GameObject& object);
void Destroy(const Ref<GameObject>& object);
void Destroy(Component& component);
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
