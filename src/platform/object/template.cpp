/*
 * Builds a fresh object tree from a template's stored function and hangs it under the parent, if
 * one is given.
 */
#include "platform/object/template.h"

#include "platform/runtime/world.h"

namespace engine {

GameObject& ObjectTemplate::Instantiate(Transform* parent) const {
    if (!build_)
        throw std::logic_error("instantiated an empty template");
    // Before building, so a refused parent leaves no stray tree behind.
    if (parent)
        parent->gameObject().RefuseWhileTearingDown("a new child");
    World& world = World::Current();
    World::BuildScope scope(world);
    GameObject& root = (*build_)();
    // Parenting comes after the whole tree is built but while the build scope is still open.
    if (parent)
        root.transform().SetParent(parent, false);
    return root;
}

GameObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    return objectTemplate.Instantiate(parent);
}

}  // namespace engine
