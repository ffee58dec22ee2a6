// The World's objects: making them, the lifecycle hooks they hear, and their destruction.
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "platform/runtime/world.h"

namespace engine {

namespace {
// Walks depth first with an explicit stack, so a parent comes before its children and the root is
// first. Children are pushed in reverse because the stack pops the last one first: for A with
// children B and C, and D under B, the result is A, B, D, C.
std::vector<GameObject*> Subtree(GameObject& root) {
    std::vector<GameObject*> nodes;
    std::vector<Transform*> stack{&root.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        nodes.push_back(&t->gameObject());
        const auto& kids = t->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(*it);
    }
    return nodes;
}

// Lets every step of a teardown run even when a hook throws, so no object is left half torn
// down and unable to go; the first exception is rethrown once all is done.
class FirstError {
public:
    template <class Step>
    void Run(Step&& step) {
        try {
            step();
        } catch (...) {
            // Later exceptions are swallowed; only the first is kept for Rethrow.
            if (!first_)
                first_ = std::current_exception();
        }
    }
    void Rethrow() {
        // Does nothing if no step threw. The exchange empties first_ before throwing, so the same
        // exception is not raised again by a second call.
        if (first_)
            std::rethrow_exception(std::exchange(first_, nullptr));
    }

private:
    std::exception_ptr first_;
};
}  // namespace

GameObject& World::CreateObject(std::string name, Transform* parent) {
    // Asked before the object joins objects_, so a refusal by exception leaves the list as it was.
    if (parent)
        parent->gameObject().RefuseWhileTearingDown("a new child");
    objects_.push_back(std::make_unique<GameObject>(std::move(name)));
    // Refers to the object itself, not to the unique_ptr slot, so it stays valid when objects_
    // grows and moves its pointers.
    GameObject& object = *objects_.back();
    if (parent)
        object.transform().SetParent(parent, false);
    return object;
}

// Inside a build scope the component is only queued, and the outermost BuildScope wakes it on
// closing. Outside one it wakes at once if its object is active; on an inactive object it stays
// unawoken until ActivationChanged delivers kAttached.
void World::ComponentAttached(Component& component) {
    if (buildDepth_ > 0) {
        waitingToWake_.push_back(&component);
        return;
    }
    if (component.gameObject().activeInHierarchy())
        Deliver(component, Lifecycle::kAttached);
}

// The one place lifecycle hooks go out, and so the one guard: Awake once; OnEnable and OnDisable
// each time the component becomes live or stops being live (awake, enabled, on an active object,
// not being destroyed); OnDestroy for awoken components; OnApplicationPause for live ones.
void World::Deliver(Component& c, Lifecycle event) {
    switch (event) {
        case Lifecycle::kAttached:
            if (!c.awoken_) {
                // Set before the hook, so a kAttached delivered again from within Awake does not
                // run Awake twice.
                c.awoken_ = true;
                c.Awake();
                waitingToStart_.push_back(&c);
            }
            break;
        case Lifecycle::kStateChanged:
            break;
        case Lifecycle::kDestroying:
            // Forces `live` below to false, so a live component hears OnDisable before its
            // OnDestroy arrives with kDestroyed.
            c.destroying_ = true;
            break;
        case Lifecycle::kDestroyed:
            if (c.awoken_)
                c.OnDestroy();
            return;
        case Lifecycle::kPaused:
        case Lifecycle::kResumed:
            if (c.live_)
                c.OnApplicationPause(event == Lifecycle::kPaused);
            return;
    }
    const bool live =
        c.awoken_ && c.enabled_ && !c.destroying_ && c.gameObject().activeInHierarchy();
    // Only a change of state is reported. An awoken, enabled component whose object was just
    // deactivated has live false against live_ true and gets OnDisable; a second kStateChanged
    // then finds both false and stops here.
    if (live == c.live_)
        return;
    // Set first, so a hook that flips the state again is heard as a change of its own.
    c.live_ = live;
    if (live) {
        c.OnEnable();
    } else {
        c.OnDisable();
    }
}

World::BuildScope::BuildScope(World& world) : world_(world) {
    ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() noexcept(false) {
    // Scopes nest by count, and only the outermost one wakes the queue. With two open, the inner
    // close takes the depth from 2 to 1 and returns.
    if (--world_.buildDepth_ > 0)
        return;
    // The batch is taken out first because Awake may open a build scope of its own, which refills
    // waitingToWake_ and would disturb a loop over it.
    std::vector<Component*> batch = std::move(world_.waitingToWake_);
    world_.waitingToWake_.clear();
    for (Component* c : batch) {
        // Entries are null where ForgetComponent cleared them. Components on inactive objects are
        // passed over here and woken when the object is activated.
        if (c && c->gameObject().activeInHierarchy())
            world_.Deliver(*c, Lifecycle::kAttached);
    }
}

void World::ActivationChanged(const std::vector<GameObject*>& changed, bool nowActive) {
    // All the trace entries go out before any hook runs, so changes made by the hooks are traced
    // after this one.
    for (GameObject* object : changed) {
        if (IsTraced(object->name)) {
            trace_.Emit("active", {{"name", object->name}, {"on", nowActive}});
        }
    }
    for (GameObject* object : changed) {
        if (!nowActive)
            StopRoutinesOf(*object);
        // Held as Refs in a separate list, because a hook may add or remove components while the
        // loop runs.
        std::vector<Ref<Component>> components;
        for (auto& c : object->components())
            components.emplace_back(c.get());
        for (auto& ref : components) {
            Component* c = ref.Get();
            // A callback may have flipped the object again; only deliver what still holds.
            if (!c || object->activeInHierarchy() != nowActive)
                continue;
            // A component still waiting for its build scope to close is woken there.
            const bool queued =
                buildDepth_ > 0 &&
                std::find(waitingToWake_.begin(), waitingToWake_.end(), c) != waitingToWake_.end();
            // On activation kAttached is used for awoken components too: the Awake step is skipped
            // for them and only the live state is worked out. For a queued one kStateChanged has
            // no effect, since awoken_ and live_ are both still false.
            Deliver(*c, nowActive && !queued ? Lifecycle::kAttached : Lifecycle::kStateChanged);
        }
    }
}

void World::EnabledChanged(Component& component) {
    Deliver(component, Lifecycle::kStateChanged);
}

void World::TraceNames(const std::vector<std::string>& names) {
    tracedNames_.insert(tracedNames_.end(), names.begin(), names.end());
}

bool World::IsTraced(const std::string& name) const {
    return std::find(tracedNames_.begin(), tracedNames_.end(), name) != tracedNames_.end();
}

void World::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused_)
        return;
    applicationPaused_ = paused;
    // Receivers are gathered before any hook runs, since a hook may create or destroy objects and
    // so change objects_. The Refs let those that have gone in the meantime be skipped.
    std::vector<Ref<Component>> receivers;
    for (const auto& object : objects_) {
        if (!object->activeInHierarchy())
            continue;
        for (const auto& c : object->components())
            receivers.emplace_back(c.get());
    }
    for (auto& receiver : receivers) {
        if (Component* c = receiver.Get())
            Deliver(*c, paused ? Lifecycle::kPaused : Lifecycle::kResumed);
    }
    // Iterates over a copy, so a listener may add another one safely for the loop; the newcomer
    // first hears the next change.
    auto listeners = pauseListeners_;
    for (auto& listener : listeners)
        listener(paused);
}

void World::AddApplicationPauseListener(std::function<void(bool)> listener) {
    pauseListeners_.push_back(std::move(listener));
}

// Only marks and queues; the teardown happens in DestroyPending. The whole subtree is marked but
// just its top is queued, so destroying a child after its parent returns early and adds no second
// entry.
void World::Destroy(GameObject& object) {
    if (object.pendingDestroy_)
        return;
    for (GameObject* node : Subtree(object))
        node->pendingDestroy_ = true;
    pendingDestroy_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        throw std::logic_error("a Transform goes only with its object: destroy " +
                               component.Name());
    }
    pendingDestroyComponents_.emplace_back(&component);
}

void World::MarkSurvivesLoads(GameObject& object) {
    // The flag goes on the root because TearDownRoots looks at roots alone; marking a child
    // therefore keeps its entire tree.
    object.transform().root().gameObject().survivesLoads_ = true;
}

std::vector<Ref<GameObject>> World::Roots() const {
    std::vector<Ref<GameObject>> roots;
    for (const auto& o : objects_) {
        if (!o->transform().parent())
            roots.emplace_back(o.get());
    }
    return roots;
}

// The pointers are borrowed from objects_ and dangle once their object is torn down, so callers
// must not hold them across a DestroyPending.
std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& o : objects_)
        all.push_back(o.get());
    return all;
}

// Returns the first match in objects_ order and passes over inactive objects, so null can also
// mean that the named object exists but is inactive.
GameObject* World::Find(const std::string& name) const {
    for (const auto& o : objects_) {
        if (o->name == name && o->activeInHierarchy())
            return o.get();
    }
    return nullptr;
}

void World::DestroyPending() {
    FirstError error;
    // Hooks may queue further destruction, so both queues are drained until a pass leaves them
    // empty. Each is moved out before its loop, which keeps new requests from changing the list
    // being walked.
    while (!pendingDestroy_.empty() || !pendingDestroyComponents_.empty()) {
        auto components = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c)
                continue;
            // Two separate steps, so an exception from OnDisable does not cost the component its
            // OnDestroy.
            error.Run([&] { Deliver(*c, Lifecycle::kDestroying); });
            error.Run([&] { Deliver(*c, Lifecycle::kDestroyed); });
            StopAllRoutines(*c);
            CancelInvoke(*c);
            ForgetComponent(*c);
            c->gameObject().RemoveComponent(*c);
        }
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : objects) {
            // The Ref is empty when the object already went with an ancestor earlier in the pass,
            // as when a child and then its parent were queued in the reverse order of teardown.
            if (GameObject* o = ref.Get())
                error.Run([&] { TearDown(*o); });
        }
    }
    error.Rethrow();
}

// The object refuses new components, children and parents from here on (RefuseWhileTearingDown),
// so the walks below see the lists they started with.
void World::TearDown(GameObject& root) {
    std::vector<GameObject*> nodes = Subtree(root);
    for (GameObject* o : nodes) {
        o->pendingDestroy_ = true;
        o->tearingDown_ = true;
    }
    FirstError error;
    // Subsystems are told first, while the hierarchy is whole and no component of the subtree has
    // been marked as being destroyed by this teardown.
    for (GameObject* o : nodes)
        error.Run([&] { EachSubsystem(&Subsystem::OnObjectDestroying, *o); });
    // The whole subtree gets OnDisable before any part of it gets OnDestroy, so an OnDestroy hook
    // finds no component here still live.
    for (GameObject* o : nodes) {
        StopRoutinesOf(*o);
        for (auto& c : o->components())
            error.Run([&] { Deliver(*c, Lifecycle::kDestroying); });
    }
    for (GameObject* o : nodes) {
        for (auto& c : o->components())
            error.Run([&] { Deliver(*c, Lifecycle::kDestroyed); });
    }
    // Done after all hooks, because OnDestroy might still start a routine or schedule an invoke.
    for (GameObject* o : nodes) {
        for (auto& c : o->components()) {
            StopAllRoutines(*c);
            CancelInvoke(*c);
            ForgetComponent(*c);
        }
    }
    // Unlink the whole subtree before freeing, so no transform points at freed memory.
    if (Transform* parent = root.transform().parent())
        std::erase(parent->children_, &root.transform());
    for (GameObject* o : nodes) {
        o->transform().parent_ = nullptr;
        o->transform().children_.clear();
    }
    // A set lets one pass over objects_ drop the whole subtree. This frees the objects, so the
    // pointers in `nodes` must not be followed afterwards.
    std::unordered_set<GameObject*> doomed(nodes.begin(), nodes.end());
    std::erase_if(objects_,
                  [&](const std::unique_ptr<GameObject>& o) { return doomed.count(o.get()) > 0; });
    error.Rethrow();
}

void World::ForgetComponent(Component& component) {
    auto clear = [&](std::vector<Component*>& list) {
        // Entries are nulled, not erased, so a loop running over one of these lists keeps its
        // position. Whoever reads them must skip nulls, as ~BuildScope does.
        for (auto& entry : list) {
            if (entry == &component)
                entry = nullptr;
        }
    };
    clear(waitingToWake_);
    clear(waitingToStart_);
    for (auto& list : phaseLists_)
        clear(list);
}

void World::TearDownRoots(bool keepSurvivors) {
    FirstError error;
    for (auto& root : Roots()) {
        // Roots() returned a snapshot, and the teardown of an earlier root may have led to this
        // one's end, so the Ref is checked first.
        GameObject* object = root.Get();
        if (object && !(keepSurvivors && object->survivesLoads_))
            error.Run([&] { TearDown(*object); });
    }
    error.Rethrow();
}

}  // namespace engine
