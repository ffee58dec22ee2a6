/*
 * Runs one world at a time through its frames: each frame advances the clocks, loads a requested
 * scene, starts new components, then goes through the fixed steps, update phases, routines,
 * delayed calls and subsystem hooks in a fixed order. Scene requests are only noted by name and
 * carried out at the start of a later frame, or at once by LoadSceneNow. Lists that are being
 * walked are not reshaped under the walk: emptied places are erased afterwards and new subsystems
 * are placed later.
 */
#include "platform/runtime/world.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "platform/system/process_static.h"

namespace engine {

namespace {
World* current = nullptr;
// Longest frame the clocks accept, so a stall does not run a burst of fixed steps; applied to
// game time too, so no time scale makes one frame run more than a third of a second of steps.
constexpr double kMaxFrameSeconds = 1.0 / 3.0;

// Phases are tested as bits of phases_, so their values cannot serve directly as indexes into
// phaseLists_.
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
}  // namespace

// Invoke counts its delay from this. Inside a fixed step at fixedTime 0.04, with game time already
// 0.05, a one second delay is due at 1.04, not 1.05.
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

// Members are built in the order they are declared, so config_ is filled before the seed is read
// from it, and time_ exists before the routines and delayed calls that refer to it.
World::World(WorldConfig config)
    : config_(std::move(config)),
      log_(trace_),
      random_(config_.seed.value_or(RandomSource::FreshSeed())),
      urls_(trace_, log_),
      routines_(time_),
      delayedCalls_(time_) {
    // Thrown before current is set, and a constructor that throws runs no ~World, so the World
    // already running stays current.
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
    // Done while current is still set, so hooks called by the teardown can reach World::Current().
    TearDownEverything();
    current = nullptr;
}

void World::Shutdown() {
    TearDownEverything();
    store_->Flush();
    trace_.Close();
}

void World::TearDownEverything() {
    // Roots go first, while the subsystems still exist. bySlot_ and joining_ hold plain pointers
    // into subsystems_, so they are emptied before their targets are deleted.
    TearDownRoots(/*keepSurvivors=*/false);
    routines_.Clear();
    bySlot_.clear();
    joining_.clear();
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
    // A throw here means this scope's destructor never runs, so a refused inner call leaves the
    // outer scope's busy mark in place.
    if (world_.busy_)
        throw std::logic_error(refusal);
    world_.busy_ = true;
}

World::BusyScope::~BusyScope() {
    world_.busy_ = false;
}

void World::Frame(double dt) {
    BusyScope busy(*this, "World::Frame cannot run inside a frame or a scene load");
    // Until the frame ends, a hold must know the time this frame's step started from.
    struct StepScope {
        std::optional<double>& from;
        explicit StepScope(std::optional<double>& f) : from(f) {}
        // Runs on a throw too, so a hold taken between frames reads game time rather than an old
        // step start.
        ~StepScope() { from.reset(); }
        StepScope(const StepScope&) = delete;
        StepScope& operator=(const StepScope&) = delete;
    } stepScope(stepFrom_);
    // A negative dt becomes 0 and a 5 second stall becomes a third of a second; real time advances
    // by this clamped value as well.
    dt = std::clamp(dt, 0.0, kMaxFrameSeconds);
    profile_.BeginFrame();
    // The clocks have not moved yet, so a hold taken in one of these hooks covers the whole frame.
    EachSubsystem(&Subsystem::BeforeFrame, dt);
    profile_.Mark(FramePhase::kSettle);

    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.heldThisFrame = time_.scaledTimeHolds > 0;
    // Clamped again after scaling: a dt of 0.2 at time scale 3 would give 0.6 and is cut to a
    // third of a second, while real time still advances by 0.2.
    time_.deltaTime = time_.heldThisFrame ? 0.0 : std::min(dt * time_.timeScale, kMaxFrameSeconds);
    stepFrom_ = time_.time;
    time_.time += time_.deltaTime;

    // Comes before StartNewComponents, so components of the new scene that are live get Start and
    // their first updates in this same frame.
    RunPendingSceneLoad();
    profile_.Mark(FramePhase::kSceneLoad);
    // What the settings file refused, or could not be read for, gets another try now and then.
    store_->Retry(time_.unscaledTime);
    profile_.Mark(FramePhase::kStoreRetry);
    EachSubsystem(&Subsystem::OnFrameStart);
    profile_.Mark(FramePhase::kFrameStart);
    StartNewComponents();
    profile_.Mark(FramePhase::kStart);
    RunFixedSteps();
    EachSubsystem(&Subsystem::OnPointerPhase);
    profile_.Mark(FramePhase::kPointer);
    RunPhase(Component::kUpdate);
    profile_.Mark(FramePhase::kUpdate);
    routines_.RunDue();
    profile_.Mark(FramePhase::kRoutines);
    delayedCalls_.RunDue();
    profile_.Mark(FramePhase::kDelayedCalls);
    EachSubsystem(&Subsystem::OnTweenPhase);
    profile_.Mark(FramePhase::kTweens);
    RunPhase(Component::kLateUpdate);
    profile_.Mark(FramePhase::kLateUpdate);
    EachSubsystem(&Subsystem::OnRender);
    profile_.Mark(FramePhase::kRender);
    DestroyPending();
    profile_.Mark(FramePhase::kDestroys);
    EachSubsystem(&Subsystem::AfterFrame);
    profile_.Mark(FramePhase::kAfterFrame);
    profile_.EndFrame();
}

void World::HoldScaledTime() {
    // Only the first hold records where the game stood; further ones just add to the count.
    if (time_.scaledTimeHolds++ > 0)
        return;
    // If a frame went from 10.00 to 10.02 before the hold, heldAt is 10.00: time stays at 10.02,
    // but scaled work sees 10.00 until the hold is gone. Outside a frame's step, heldAt is simply
    // the current time.
    time_.heldAt = stepFrom_.value_or(time_.time);
    time_.heldThisFrame = true;
    if (stepFrom_)
        time_.deltaTime = 0.0;
}

void World::ReleaseScaledTime() {
    if (time_.scaledTimeHolds == 0)
        throw std::logic_error("World::ReleaseScaledTime without a hold");
    // heldThisFrame is left alone, so scaled work stays at heldAt until the next Frame works the
    // flag out again.
    --time_.scaledTimeHolds;
}

void World::StartNewComponents() {
    // Taken as a batch, so components that a Start() call adds wait for the next frame.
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
        // Added to all three lists whatever it implements; RunPhase drops it from those whose
        // phase bit it lacks.
        for (auto& list : phaseLists_)
            list.push_back(c);
    }
    // Put ahead of components added meanwhile, so those not yet live keep their earlier place in
    // the starting order.
    waitingToStart_.insert(waitingToStart_.begin(), notYet.begin(), notYet.end());
}

void World::RunFixedSteps() {
    // With fixedTime 0.04, a step of 0.02 and work time 0.10, this runs three steps, at 0.06, 0.08
    // and 0.10; any remainder carries over to later frames. The limit is read again on every pass,
    // so a hold taken in FixedUpdate brings it back to heldAt at the next check.
    while (time_.fixedTime + time_.fixedDeltaTime <=
           time_.scaledWorkTime() + TimeState::kTolerance) {
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunPhase(Component::kFixedUpdate);
        profile_.Mark(FramePhase::kFixedUpdate);
        EachSubsystem(&Subsystem::OnFixedStep, time_.fixedDeltaTime);
        profile_.Mark(FramePhase::kPhysics);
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
            // Only blanked here, so the indexes and count stay valid during the walk; the blanks
            // are erased together at the end.
            list[i] = nullptr;
            holes = true;
            continue;
        }
        // An inactive component is skipped but keeps its place, so it resumes in the same order
        // when enabled again.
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

// ---- subsystems ----

std::size_t World::NextSubsystemKey() {
    // Counted per process, not per World, so a subsystem type keeps its key from one World to the
    // next.
    static std::atomic<std::size_t> next{0};
    return next++;
}

void World::AddSubsystem(std::unique_ptr<Subsystem> subsystem) {
    Subsystem& added = *subsystem;
    subsystems_.push_back(std::move(subsystem));
    // Inserting into bySlot_ during a walk would invalidate the iterators EachSubsystem is using,
    // so the newcomer waits and first takes part in a later hook.
    if (subsystemWalks_ > 0) {
        joining_.push_back(&added);
    } else {
        PlaceSubsystem(added);
    }
}

// After the others of its slot: two of one slot keep the order they were made in.
void World::PlaceSubsystem(Subsystem& subsystem) {
    auto after = std::upper_bound(
        bySlot_.begin(), bySlot_.end(), subsystem.slot(),
        [](SubsystemSlot slot, const Subsystem* placed) { return slot < placed->slot(); });
    bySlot_.insert(after, &subsystem);
}

void World::PlaceJoiningSubsystems() {
    for (Subsystem* subsystem : std::exchange(joining_, {}))
        PlaceSubsystem(*subsystem);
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
    // Checked now, so RunPendingSceneLoad can use its lookup directly. An unknown name leaves any
    // earlier request standing.
    if (!scenes_.Find(name)) {
        log_.Log("Scene '" + name +
                 "' couldn't be loaded because it has not been added to the build");
        return;
    }
    // A second request before the load replaces the first.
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
    // Cleared before the teardown and build, so a LoadScene called by their hooks is kept for the
    // next frame instead of being wiped.
    pendingSceneName_.reset();
    TearDownRoots(/*keepSurvivors=*/true);
    BuildScene(*scene);
}

void World::BuildScene(const SceneRegistry::Scene& scene) {
    // Set before the build, so builders and Awake hooks already read the new scene's name and
    // index.
    activeScene_ = {scene.name, scene.buildIndex};
    {
        // Closes before the trace line below, so the new components have had Awake and OnEnable by
        // the time the scene is reported.
        BuildScope scope(*this);
        scene.build();
    }
    trace_.Emit("scene", {{"name", scene.name}, {"index", scene.buildIndex}});
}

}  // namespace engine
