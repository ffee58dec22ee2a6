#include "platform/runtime/world.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "platform/system/process_static.h"

namespace engine {

namespace {
World* current = nullptr;
// Longest frame the clocks accept, so a stall does not run a burst of fixed steps; applied to
// game time too, so no time scale makes one frame run more than a third of a second of steps.
constexpr double kMaxFrameSeconds = 1.0 / 3.0;

int PhaseSlot(Component::Phase phase) {
    switch (phase) {
        case Component::kFixedUpdate:
            return 0;
        case Component::kUpdate:
            return 1;
        case Component::kLateUpdate:
            return 2;
    }
    return 0;
}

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
}  // namespace

double detail::CurrentScaledTime() {
    const TimeState& t = World::Current().time();
    return t.inFixedStep ? t.fixedTime : t.time;
}
double detail::CurrentRealTime() {
    return World::Current().time().unscaledTime;
}
std::uint64_t detail::CurrentFrame() {
    return World::Current().time().frameCount;
}

World::World(WorldConfig config)
    : config_(std::move(config)),
      log_(trace_),
      random_(config_.seed.value_or(RandomSource::FreshSeed())),
      urls_(trace_, log_),
      routines_(time_),
      delayedCalls_(time_) {
    if (current)
        throw std::logic_error("only one World may run at a time");
    current = this;
    ResetProcessStatics();
    trace_.SetClock({[this] { return time_.frameCount; }, [this] { return time_.time; }});
    trace_.KeepInMemory(config_.traceInMemory);
    if (config_.traceFile)
        trace_.OpenFile(*config_.traceFile);
    log_.SetEnabled(config_.developmentRun);
    store_ = config_.settingsFile ? std::make_unique<SettingsStore>(*config_.settingsFile, &log_)
                                  : std::make_unique<SettingsStore>();
    store_->SetTrace(&trace_);
}

World::~World() {
    TearDownEverything();
    current = nullptr;
}

void World::Shutdown() {
    TearDownEverything();
    store_->Flush();
    trace_.Close();
}

void World::TearDownEverything() {
    for (auto& root : Roots()) {
        if (GameObject* object = root.Get())
            TearDown(*object);
    }
    routines_.Clear();
    subsystems_.clear();
}

World& World::Current() {
    if (!current)
        throw std::logic_error("no World is running");
    return *current;
}

World* World::CurrentOrNull() {
    return current;
}

// ---- the frame ----

World::BusyScope::BusyScope(World& world, const char* refusal) : world_(world) {
    if (world_.busy_)
        throw std::logic_error(refusal);
    world_.busy_ = true;
}

World::BusyScope::~BusyScope() {
    world_.busy_ = false;
}

void World::Frame(double dt) {
    BusyScope busy(*this, "World::Frame cannot run inside a frame or a scene load");
    // This frame's step of scaled time can be taken back until the frame ends.
    struct InFrame {
        bool& flag;
        explicit InFrame(bool& f) : flag(f) { flag = true; }
        ~InFrame() { flag = false; }
        InFrame(const InFrame&) = delete;
        InFrame& operator=(const InFrame&) = delete;
    } inFrame(inFrame_);
    dt = std::clamp(dt, 0.0, kMaxFrameSeconds);
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.deltaTime =
        time_.scaledTimeHolds > 0 ? 0.0 : std::min(dt * time_.timeScale, kMaxFrameSeconds);
    time_.time += time_.deltaTime;

    RunPendingSceneLoad();
    // What the settings file refused, or could not be read for, gets another try now and then.
    store_->Retry(time_.unscaledTime);
    for (size_t i = 0; i < subsystems_.size(); ++i)
        subsystems_[i]->OnFrameStart();
    StartNewComponents();
    RunFixedSteps();
    for (size_t i = 0; i < subsystems_.size(); ++i)
        subsystems_[i]->OnPointerPhase();
    RunPhase(Component::kUpdate);
    routines_.RunDue();
    delayedCalls_.RunDue();
    for (size_t i = 0; i < subsystems_.size(); ++i)
        subsystems_[i]->OnTweenPhase();
    RunPhase(Component::kLateUpdate);
    for (size_t i = 0; i < subsystems_.size(); ++i)
        subsystems_[i]->OnRender();
    DestroyPending();
}

void World::HoldScaledTime() {
    if (time_.scaledTimeHolds++ == 0 && inFrame_) {
        time_.time -= time_.deltaTime;
        time_.deltaTime = 0.0;
    }
}

void World::ReleaseScaledTime() {
    if (time_.scaledTimeHolds == 0)
        throw std::logic_error("World::ReleaseScaledTime without a hold");
    --time_.scaledTimeHolds;
}

void World::StartNewComponents() {
    std::vector<Component*> batch = std::move(waitingToStart_);
    waitingToStart_.clear();
    std::vector<Component*> notYet;
    for (Component* c : batch) {
        if (!c || c->started_)
            continue;
        if (!c->live_) {
            notYet.push_back(c);
            continue;
        }
        c->started_ = true;
        c->Start();
        for (auto& list : phaseLists_)
            list.push_back(c);
    }
    waitingToStart_.insert(waitingToStart_.begin(), notYet.begin(), notYet.end());
}

void World::RunFixedSteps() {
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + TimeState::kTolerance) {
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunPhase(Component::kFixedUpdate);
        for (size_t i = 0; i < subsystems_.size(); ++i)
            subsystems_[i]->OnFixedStep(time_.fixedDeltaTime);
        time_.inFixedStep = false;
    }
}

void World::RunPhase(Component::Phase phase) {
    auto& list = phaseLists_[PhaseSlot(phase)];
    const size_t count = list.size();
    bool holes = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || !(c->phases_ & phase)) {
            list[i] = nullptr;
            holes = true;
            continue;
        }
        if (!c->isActiveAndEnabled())
            continue;
        switch (phase) {
            case Component::kFixedUpdate:
                c->FixedUpdate();
                break;
            case Component::kUpdate:
                c->Update();
                break;
            case Component::kLateUpdate:
                c->LateUpdate();
                break;
        }
    }
    if (holes)
        std::erase(list, nullptr);
}

// ---- objects ----

GameObject& World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(std::move(name)));
    GameObject& object = *objects_.back();
    if (parent)
        object.transform().SetParent(parent, false);
    return object;
}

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
                c.awoken_ = true;
                c.Awake();
                waitingToStart_.push_back(&c);
            }
            break;
        case Lifecycle::kStateChanged:
            break;
        case Lifecycle::kDestroying:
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
    if (--world_.buildDepth_ > 0)
        return;
    std::vector<Component*> batch = std::move(world_.waitingToWake_);
    world_.waitingToWake_.clear();
    for (Component* c : batch) {
        if (c && c->gameObject().activeInHierarchy())
            world_.Deliver(*c, Lifecycle::kAttached);
    }
}

void World::ActivationChanged(const std::vector<GameObject*>& changed, bool nowActive) {
    for (GameObject* object : changed) {
        if (IsTraced(object->name)) {
            trace_.Emit("active", {{"name", object->name}, {"on", nowActive}});
        }
    }
    for (GameObject* object : changed) {
        if (!nowActive)
            StopRoutinesOf(*object);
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
    auto listeners = pauseListeners_;
    for (auto& listener : listeners)
        listener(paused);
}

void World::AddApplicationPauseListener(std::function<void(bool)> listener) {
    pauseListeners_.push_back(std::move(listener));
}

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

std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& o : objects_)
        all.push_back(o.get());
    return all;
}

GameObject* World::Find(const std::string& name) const {
    for (const auto& o : objects_) {
        if (o->name == name && o->activeInHierarchy())
            return o.get();
    }
    return nullptr;
}

void World::DestroyPending() {
    while (!pendingDestroy_.empty() || !pendingDestroyComponents_.empty()) {
        auto components = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c)
                continue;
            Deliver(*c, Lifecycle::kDestroying);
            Deliver(*c, Lifecycle::kDestroyed);
            StopAllRoutines(*c);
            CancelInvoke(*c);
            ForgetComponent(*c);
            c->gameObject().RemoveComponent(*c);
        }
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : objects) {
            if (GameObject* o = ref.Get())
                TearDown(*o);
        }
    }
}

void World::TearDown(GameObject& root) {
    std::vector<GameObject*> nodes = Subtree(root);
    for (GameObject* o : nodes)
        o->pendingDestroy_ = true;
    for (size_t i = 0; i < subsystems_.size(); ++i) {
        for (GameObject* o : nodes)
            subsystems_[i]->OnObjectDestroying(*o);
    }
    for (GameObject* o : nodes) {
        StopRoutinesOf(*o);
        for (auto& c : o->components())
            Deliver(*c, Lifecycle::kDestroying);
    }
    for (GameObject* o : nodes) {
        for (auto& c : o->components())
            Deliver(*c, Lifecycle::kDestroyed);
    }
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
    std::unordered_set<GameObject*> doomed(nodes.begin(), nodes.end());
    std::erase_if(objects_,
                  [&](const std::unique_ptr<GameObject>& o) { return doomed.count(o.get()) > 0; });
}

void World::ForgetComponent(Component& component) {
    auto clear = [&](std::vector<Component*>& list) {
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

// ---- routines and delayed calls ----

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    if (!owner.gameObject().activeInHierarchy()) {
        log_.Log("Coroutine couldn't be started because the game object '" + owner.Name() +
                 "' is inactive!");
        return {};
    }
    return routines_.Start(owner, std::move(routine));
}

void World::StopRoutine(RoutineHandle handle) {
    routines_.Stop(handle);
}

void World::StopAllRoutines(const Component& owner) {
    routines_.StopAll(owner);
}

void World::StopRoutinesOf(const GameObject& object) {
    for (auto& c : object.components())
        routines_.StopAll(*c);
}

bool World::IsRunning(RoutineHandle handle) const {
    return routines_.IsRunning(handle);
}

void World::Invoke(Component& owner, std::string key, std::function<void()> call, double seconds) {
    delayedCalls_.Add(owner, std::move(key), std::move(call),
                      detail::CurrentScaledTime() + seconds);
}

void World::CancelInvoke(const Component& owner, const std::string* key) {
    delayedCalls_.Cancel(owner, key);
}

bool World::IsInvoking(const Component& owner, const std::string* key) const {
    return delayedCalls_.IsPending(owner, key);
}

// ---- scenes ----

void World::LoadScene(const std::string& name) {
    if (!scenes_.Find(name)) {
        log_.Log("Scene '" + name +
                 "' couldn't be loaded because it has not been added to the build");
        return;
    }
    pendingSceneName_ = name;
}

void World::LoadScene(int buildIndex) {
    const SceneRegistry::Scene* scene = scenes_.Find(buildIndex);
    if (!scene) {
        log_.Log("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    pendingSceneName_ = scene->name;
}

void World::LoadSceneNow(const std::string& name) {
    const SceneRegistry::Scene* scene = scenes_.Find(name);
    if (!scene)
        throw std::invalid_argument("no scene named " + name);
    BusyScope busy(*this,
                   "World::LoadSceneNow cannot run inside a frame or a scene load: LoadScene "
                   "loads at the start of the next frame");
    pendingSceneName_ = name;
    RunPendingSceneLoad();
}

void World::RunPendingSceneLoad() {
    if (!pendingSceneName_)
        return;
    const SceneRegistry::Scene* scene = scenes_.Find(*pendingSceneName_);
    pendingSceneName_.reset();
    for (auto& root : Roots()) {
        GameObject* object = root.Get();
        if (object && !object->survivesLoads_)
            TearDown(*object);
    }
    BuildScene(*scene);
}

void World::BuildScene(const SceneRegistry::Scene& scene) {
    activeScene_ = {scene.name, scene.buildIndex};
    {
        BuildScope scope(*this);
        scene.build();
    }
    trace_.Emit("scene", {{"name", scene.name}, {"index", scene.buildIndex}});
}

}  // namespace engine
