/*
 * Keeps an object's components, layer and active state, and passes changes on to the current
 * World, which handles creation, destruction and activation messages. Two static counters, shared
 * by all objects, let callers detect layer or structure changes without searching.
 */
#include "platform/object/game_object.h"

#include <stdexcept>

#include "platform/runtime/world.h"

namespace engine {

// The transform is placed directly in the list rather than through Attach, so the World is not
// told of it. It is marked awake and started with no per-frame phases, and stays the first
// component.
GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    auto owned = std::make_unique<Transform>();
    owned->owner_ = this;
    owned->awoken_ = true;
    owned->started_ = true;
    owned->phases_ = 0;
    transform_ = owned.get();
    components_.push_back(std::move(owned));
}

GameObject::~GameObject() {
    ++structureVersion_;
    // Newest first, so a component never outlives one it was added after.
    while (!components_.empty())
        components_.pop_back();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("layer must be 0..31: " + std::to_string(layer));
    // Setting the same layer again leaves the counter alone, so layer-dependent caches stay valid.
    if (layer != layer_)
        ++layerVersion_;
    layer_ = layer;
}

void GameObject::RefuseWhileTearingDown(const std::string& change) const {
    if (tearingDown_)
        throw std::logic_error(name + " is being destroyed and cannot take " + change);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    RefuseWhileTearingDown("a new component");
    component->owner_ = this;
    // The reference is taken before the pointer is moved away; the World is told last, once the
    // component is owned and listed.
    Component& added = *component;
    components_.push_back(std::move(component));
    ++structureVersion_;
    World::Current().ComponentAttached(added);
}

void GameObject::RemoveComponent(Component& component) {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() == &component) {
            components_.erase(it);
            ++structureVersion_;
            return;
        }
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value)
        return;
    // Under an inactive parent this changes only activeSelf_; the refresh then finds no flip and
    // sends nothing.
    activeSelf_ = value;
    RefreshActiveInHierarchy();
}

// Walks down from this object, parents before children, since each child's state is computed from
// its parent's updated one. A node whose state does not change ends the walk there: if A is
// switched on and its child B has activeSelf_ false, B stays inactive and nothing below B is
// visited.
void GameObject::RefreshActiveInHierarchy() {
    // Every object whose state flips flips the same way, so one notification covers them.
    std::vector<GameObject*> changed;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* node = stack.back();
        stack.pop_back();
        Transform* parent = node->transform_->parent();
        bool should = node->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
        if (should == node->activeInHierarchy_)
            continue;
        node->activeInHierarchy_ = should;
        changed.push_back(node);
        const auto& kids = node->transform_->children();
        // Pushed in reverse so that the stack yields the children in their own order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    if (!changed.empty())
        World::Current().ActivationChanged(changed, changed.front()->activeInHierarchy_);
}

GameObject& CreateGameObject(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

void Destroy(GameObject& object) {
    World::Current().Destroy(object);
}

void Destroy(const Ref<GameObject>& object) {
    // An empty or dead reference is ignored here, as dereferencing it would throw.
    if (object)
        World::Current().Destroy(*object);
}

void Destroy(Component& component) {
    World::Current().Destroy(component);
}

void DontDestroyOnLoad(GameObject& object) {
    World::Current().MarkSurvivesLoads(object);
}

}  // namespace engine
