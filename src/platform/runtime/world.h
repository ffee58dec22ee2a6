#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/runtime/delayed_calls.h"
#include "platform/runtime/frame_profile.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/routine_runner.h"
#include "platform/runtime/scene_registry.h"
#include "platform/runtime/subsystem.h"
#include "platform/runtime/time_state.h"
#include "platform/store/settings_store.h"
#include "platform/system/debug_log.h"
#include "platform/system/random_source.h"
#include "platform/system/trace.h"
#include "platform/system/url_opener.h"

namespace engine {

struct WorldConfig {
    // The per-user folder for saved files; empty: nothing is saved to disk.
    std::optional<std::filesystem::path> dataFolder;
    // Empty: the settings live in memory only.
    std::optional<std::filesystem::path> settingsFile;
    std::optional<std::filesystem::path> traceFile;
    bool traceInMemory = false;
    std::optional<std::uint64_t> seed;
    // Development run: the debug log starts on and the game counts as inside the editor.
    bool developmentRun = false;
    bool headless = true;
    // Nobody will ever see this run (a headless run that draws nothing, a simulated race), so
    // what only makes the picture is left out: the UI is laid out only when the pointer or a
    // lookup needs it, and animators keep their states and clocks but pose no part.
    bool unseen = false;
};

// One running app: its objects, clocks, routines, delayed calls, scenes, subsystems and services.
// Creating a World resets every process-wide static; facades reach the current World.
//
// One frame, World::Frame(dt), the same for every runner, in the order of FramePhase:
//   subsystems before the frame (the SDKs settle, the input recorder writes the frame down);
//   the clocks advance (scaled time not while held); pending scene load; store retry (what the
//   settings file refused gets another try about once a second); subsystems' frame start; Start of
//   new components; fixed steps (FixedUpdate, then the physics step) while fixed time is behind
//   game time; pointer phase; Update; routines; delayed calls; tweens; LateUpdate; render; deferred
//   destroys; subsystems after the frame. Within a phase, subsystems run in SubsystemSlot order.
class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Ends the world ahead of its destructor, for a caller that must know the trace is whole:
    // the objects are torn down (writing their last lines), the store flushed and the trace
    // file closed. Throws OutputError for a trace write that failed, then or earlier; the
    // teardown refuses new components and children as the destructor's does. Only the
    // destructor may follow.
    void Shutdown();

    static World& Current();
    static World* CurrentOrNull();

    // Refused (std::logic_error) from inside a frame or a scene load.
    void Frame(double dt);
    // Time spent in each phase of the frame; off unless switched on.
    FrameProfile& profile() { return profile_; }
    const FrameProfile& profile() const { return profile_; }

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    // Stops scaled time while at least one hold is kept, for whoever must stop the game without
    // touching the time scale that others set: the scale is left as it is, and scaled time runs
    // on at whatever it then says once the last hold goes. A hold taken during a frame leaves
    // game time as it is (it never runs back) but keeps that frame's step from acting: the rest
    // of the frame's scaled work (fixed steps, scaled waits, delayed calls, tweens) waits with
    // the held frames', and what fell due in that step runs once the hold goes. A release counts
    // from the next frame. Releasing more than was held throws std::logic_error.
    void HoldScaledTime();
    void ReleaseScaledTime();
    const WorldConfig& config() const { return config_; }

    SettingsStore& store() { return *store_; }
    Trace& trace() { return trace_; }
    const Trace& trace() const { return trace_; }
    DebugLog& log() { return log_; }
    RandomSource& random() { return random_; }
    UrlOpener& urls() { return urls_; }
    SceneRegistry& scenes() { return scenes_; }
    const SceneRegistry& scenes() const { return scenes_; }

    // Objects.
    GameObject& CreateObject(std::string name, Transform* parent);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void MarkSurvivesLoads(GameObject& object);
    // Every live object in creation order.
    std::vector<GameObject*> Objects() const;
    std::vector<Ref<GameObject>> Roots() const;
    // The first active object with the name, or null.
    GameObject* Find(const std::string& name) const;

    // While a build scope is open, new components wait; when the outermost scope closes they
    // get Awake and OnEnable in creation order, so a template's fields are all set first.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope() noexcept(false);
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };

    // Routines.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;

    // Delayed calls, keyed so that one kind can be cancelled.
    void Invoke(Component& owner, std::string key, std::function<void()> call, double seconds);
    void CancelInvoke(const Component& owner, const std::string* key = nullptr);
    bool IsInvoking(const Component& owner, const std::string* key = nullptr) const;

    // Scenes: loading happens at the start of the next frame.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    // Loads now; for start-up and tests. Refused (std::logic_error) from inside a frame or a
    // load, where it would destroy the component that asked while its hook still runs.
    void LoadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_.name; }
    int activeSceneIndex() const { return activeScene_.buildIndex; }

    // Subsystems, created on first use with a World& argument.
    template <class T>
    T& GetSubsystem() {
        const std::size_t key = SubsystemKey<T>();
        if (T* found = FindSubsystem<T>())
            return *found;
        auto owned = std::make_unique<T>(*this);
        T& subsystem = *owned;
        if (subsystemIndex_.size() <= key)
            subsystemIndex_.resize(key + 1, nullptr);
        subsystemIndex_[key] = &subsystem;
        AddSubsystem(std::move(owned));
        return subsystem;
    }
    template <class T>
    T* FindSubsystem() const {
        const std::size_t key = SubsystemKey<T>();
        return key < subsystemIndex_.size() ? static_cast<T*>(subsystemIndex_[key]) : nullptr;
    }

    // Engine internals, for GameObject and Component.
    void ComponentAttached(Component& component);
    void ActivationChanged(const std::vector<GameObject*>& changed, bool nowActive);
    void EnabledChanged(Component& component);

    // Objects with these names report to the trace each change of their active state (and, for
    // labels, of their text).
    void TraceNames(const std::vector<std::string>& names);
    bool IsTraced(const std::string& name) const;

    // The app left (true) or returned to (false) the foreground: every active component hears
    // OnApplicationPause, then every listener.
    void SetApplicationPaused(bool paused);
    void AddApplicationPauseListener(std::function<void(bool)> listener);
    bool applicationPaused() const { return applicationPaused_; }

private:
    struct ActiveScene {
        std::string name;
        int buildIndex = -1;
    };

    // Marks the World busy for a frame or a scene load; a second one inside throws.
    class BusyScope {
    public:
        BusyScope(World& world, const char* refusal);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        World& world_;
    };

    void AddSubsystem(std::unique_ptr<Subsystem> subsystem);
    void PlaceSubsystem(Subsystem& subsystem);
    // Calls one hook of every subsystem, in slot order; one first used meanwhile joins after.
    template <class... Params, class... Args>
    void EachSubsystem(void (Subsystem::*hook)(Params...), Args&&... args) {
        ++subsystemWalks_;
        for (Subsystem* subsystem : bySlot_)
            (subsystem->*hook)(args...);
        if (--subsystemWalks_ == 0 && !joining_.empty())
            PlaceJoiningSubsystems();
    }
    void PlaceJoiningSubsystems();

    void RunPendingSceneLoad();
    void StartNewComponents();
    void RunFixedSteps();
    void RunPhase(Component::Phase phase);
    void DestroyPending();
    void BuildScene(const SceneRegistry::Scene& scene);

    // What happened to a component, for Deliver.
    enum class Lifecycle { kAttached, kStateChanged, kDestroying, kDestroyed, kPaused, kResumed };
    void Deliver(Component& component, Lifecycle event);
    void TearDown(GameObject& root);
    // Every root, or every root not kept across loads; each teardown finishes even when a hook
    // throws, and the first error goes on once all have.
    void TearDownRoots(bool keepSurvivors);
    // The end of the world, for Shutdown and the destructor: every root, then the routines and
    // subsystems.
    void TearDownEverything();
    void StopRoutinesOf(const GameObject& object);
    void ForgetComponent(Component& component);

    WorldConfig config_;
    TimeState time_;
    Trace trace_;
    DebugLog log_;
    RandomSource random_;
    UrlOpener urls_;
    std::unique_ptr<SettingsStore> store_;
    SceneRegistry scenes_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingDestroyComponents_;
    std::vector<std::string> tracedNames_;
    std::vector<std::function<void(bool)>> pauseListeners_;
    bool applicationPaused_ = false;
    bool busy_ = false;
    // The scaled time this frame's step started from, once the frame has taken it.
    std::optional<double> stepFrom_;
    int buildDepth_ = 0;
    std::vector<Component*> waitingToWake_;
    std::vector<Component*> waitingToStart_;
    std::vector<Component*> phaseLists_[3];

    RoutineRunner routines_;
    DelayedCalls delayedCalls_;

    std::optional<std::string> pendingSceneName_;
    ActiveScene activeScene_;

    FrameProfile profile_;

    // Each subsystem type's number, handed out on first use: a lookup is one index, asked for on
    // every query a frame makes, where hashing the type's name showed in profiles.
    static std::size_t NextSubsystemKey();
    template <class T>
    static std::size_t SubsystemKey() {
        static const std::size_t key = NextSubsystemKey();
        return key;
    }
    std::vector<Subsystem*> subsystemIndex_;
    // Owned in the order they were made, which is also the order they go in.
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::vector<Subsystem*> bySlot_;
    // Made while a hook walk was under way: placed once it ends.
    std::vector<Subsystem*> joining_;
    int subsystemWalks_ = 0;
};

}  // namespace engine
