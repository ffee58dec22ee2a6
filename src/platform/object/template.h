#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/object/game_object.h"

namespace engine {

// A named recipe for an object tree: each Instantiate builds a fresh copy of the tree, so a scene
// makes as many racers, tiles or pop-ups from one as it needs. An empty template tests false;
// instantiating one is an error.
class ObjectTemplate {
public:
    using Build = std::function<GameObject&()>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Build build)
        : name_(std::move(name)), build_(std::make_shared<Build>(std::move(build))) {}

    explicit operator bool() const { return build_ != nullptr; }
    const std::string& name() const { return name_; }
    // Builds the tree under `parent` (its local pose as the template made it) and wakes it.
    GameObject& Instantiate(Transform* parent) const;

private:
    std::string name_;
    std::shared_ptr<const Build> build_;
};

// A template whose root carries a T: instantiating it returns that component.
template <class T>
class Template {
public:
    Template() = default;
    Template(ObjectTemplate objectTemplate) : template_(std::move(objectTemplate)) {}

    explicit operator bool() const { return static_cast<bool>(template_); }
    const ObjectTemplate& objectTemplate() const { return template_; }

    T& Instantiate(Transform* parent) const {
        GameObject& root = template_.Instantiate(parent);
        if (T* component = root.GetComponent<T>())
            return *component;
        throw std::logic_error("template " + template_.name() + " has no " + typeid(T).name() +
                               " on its root");
    }

private:
    ObjectTemplate template_;
};

GameObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
template <class T>
T& Instantiate(const Template<T>& typed, Transform* parent = nullptr) {
    return typed.Instantiate(parent);
}
inline GameObject& Instantiate(const ObjectTemplate& objectTemplate,
                               const Ref<GameObject>& parent) {
    return Instantiate(objectTemplate, &parent->transform());
}
template <class T>
T& Instantiate(const Template<T>& typed, const Ref<GameObject>& parent) {
    return typed.Instantiate(&parent->transform());
}

}  // namespace engine
