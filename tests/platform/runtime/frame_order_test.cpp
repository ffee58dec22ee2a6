/*
 * Pins down the order in which World::Frame calls subsystems, components, routines, delayed calls,
 * scene loads and destruction, and what the frame profile measures meanwhile. The order tests let
 * everything write into one log and compare it whole, so an extra, missing or moved call fails.
 * Subsystems and the doomed component reach that log through a global pointer, which the fixture
 * sets and clears, while Recorder components are handed it directly. Setup goes on before the
 * frame under test, as most hooks are heard only while Frame runs.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace {
using namespace engine;
using testing_support::Recorder;
using Log = std::vector<std::string>;

// GetSubsystem creates a subsystem from the World alone, so the log cannot be passed in and is
// reached through this pointer. It is null outside FrameOrderTest, and the hooks use it without a
// check.
Log* noted = nullptr;

// Notes every frame hook it hears as "label:Hook"; `Tag` only makes types apart.
template <SubsystemSlot Slot, int Tag = 0>
class Noting : public Subsystem {
public:
    // The slot goes to the base class and decides this subsystem's place within a phase.
    explicit Noting(World&) : Subsystem(Slot) {}
    std::string label = "sub";
    // Runs after the OnFrameStart note, so a test can change the world in the middle of that
    // phase.
    std::function<void()> atFrameStart;

    void BeforeFrame(double) override { Note("BeforeFrame"); }
    void OnFrameStart() override {
        Note("OnFrameStart");
        if (atFrameStart)
            atFrameStart();
    }
    void OnFixedStep(double) override { Note("OnFixedStep"); }
    void OnPointerPhase() override { Note("OnPointerPhase"); }
    void OnTweenPhase() override { Note("OnTweenPhase"); }
    void OnRender() override { Note("OnRender"); }
    void AfterFrame() override { Note("AfterFrame"); }

private:
    void Note(const char* hook) { noted->push_back(label + ":" + hook); }
};

class FrameOrderTest : public testing_support::WorldTest {
protected:
    FrameOrderTest() { noted = &log; }
    // This runs before log and the base fixture are destroyed, so no hook may note anything from
    // here on.
    ~FrameOrderTest() override { noted = nullptr; }
    Log log;
};

struct NotesItsEnd : Component {
    void OnDestroy() override { noted->push_back("doomed:OnDestroy"); }
};

// Adds the two kinds of call that are not hooks, so their place between Update and the tween phase
// shows in the log.
class Stepper : public Recorder {
public:
    using Recorder::Recorder;
    Routine Step() {
        // Nothing is noted before this wait, so the entry marks the moment the frame resumes
        // routines.
        co_await NextFrame{};
        Note("routine");
    }
    void Delayed() { Note("delayed call"); }
};

// Every runner calls World::Frame, so this one order holds for all of them.
TEST_F(FrameOrderTest, AFrameRunsEveryPhaseInTheStatedOrder) {
    world->GetSubsystem<Noting<SubsystemSlot::kPhysics>>();
    world->scenes().Register("Next", 0, [this] { log.push_back("scene built"); });
    GameObject& keeper = CreateGameObject("keeper");
    DontDestroyOnLoad(keeper);
    auto& stepper = keeper.AddComponent<Stepper>(&log, "a");
    // As a child of keeper it survives the scene load as well, and so lives until the end of the
    // frame, where destruction is to be seen.
    GameObject& doomed = CreateGameObject("doomed", &keeper.transform());
    doomed.AddComponent<NotesItsEnd>();
    stepper.StartRoutine(stepper.Step());
    // Even with no delay the call waits for the frame's own point for delayed calls, after the
    // routines.
    stepper.Invoke(&Stepper::Delayed, 0.0);
    // Neither the load nor the Destroy below acts yet. Both are carried out inside the next Frame,
    // which is why their entries appear although the log is cleared first.
    world->LoadScene("Next");
    Destroy(doomed);
    log.clear();
    world->Frame(0.02);  // one fixed step due
    // Easy to upset: the scene is built before OnFrameStart, Start comes before the first
    // FixedUpdate, components take a fixed step before the subsystems do, and destruction falls
    // between OnRender and AfterFrame.
    EXPECT_EQ(log, (Log{"sub:BeforeFrame", "scene built", "sub:OnFrameStart", "a:Start",
                        "a:FixedUpdate", "sub:OnFixedStep", "sub:OnPointerPhase", "a:Update",
                        "a:routine", "a:delayed call", "sub:OnTweenPhase", "a:LateUpdate",
                        "sub:OnRender", "doomed:OnDestroy", "sub:AfterFrame"}));
}

// Within a phase the slots decide, not which subsystem was used first; one made during a phase
// joins from the next, and nobody hears a hook twice.
TEST_F(FrameOrderTest, SubsystemsRunInSlotOrderWhicheverWasUsedFirst) {
    // The subsystems are asked for as renderer, pointer, physics, which differs from the slot
    // order expected below.
    auto& renderer = world->GetSubsystem<Noting<SubsystemSlot::kRenderer>>();
    renderer.label = "renderer";
    auto& pointer = world->GetSubsystem<Noting<SubsystemSlot::kPointer>>();
    pointer.label = "pointer";
    pointer.atFrameStart = [this, &pointer] {
        pointer.atFrameStart = nullptr;
        world->GetSubsystem<Noting<SubsystemSlot::kSdkQueue>>().label = "queue";
    };
    auto& physics = world->GetSubsystem<Noting<SubsystemSlot::kPhysics>>();
    physics.label = "physics";
    world->Frame(0.02);
    // The queue is made during OnFrameStart, so it is missing from the first two phases. From
    // OnFixedStep on it comes first, although it was made last.
    EXPECT_EQ(log,
              (Log{"pointer:BeforeFrame",    "physics:BeforeFrame",     "renderer:BeforeFrame",
                   "pointer:OnFrameStart",   "physics:OnFrameStart",    "renderer:OnFrameStart",
                   "queue:OnFixedStep",      "pointer:OnFixedStep",     "physics:OnFixedStep",
                   "renderer:OnFixedStep",   "queue:OnPointerPhase",    "pointer:OnPointerPhase",
                   "physics:OnPointerPhase", "renderer:OnPointerPhase", "queue:OnTweenPhase",
                   "pointer:OnTweenPhase",   "physics:OnTweenPhase",    "renderer:OnTweenPhase",
                   "queue:OnRender",         "pointer:OnRender",        "physics:OnRender",
                   "renderer:OnRender",      "queue:AfterFrame",        "pointer:AfterFrame",
                   "physics:AfterFrame",     "renderer:AfterFrame"}));
}

// The profile is off unless asked for; on, every frame adds a row of phase times whose sum is the
// frame's, and the means are the means of those rows. Switching it on again starts afresh.
TEST_F(FrameOrderTest, TheProfileKeepsEachPhaseOfTheFramesSinceItWasSwitchedOn) {
    const FrameProfile& profile = world->profile();
    // These frames run with the profile off and must leave no rows behind.
    Frames(3);
    EXPECT_FALSE(profile.enabled());
    EXPECT_EQ(profile.frames(), 0u);
    EXPECT_EQ(profile.total().meanSeconds, 0.0);

    CreateGameObject("a").AddComponent<Recorder>(nullptr, "a");
    world->profile().SetEnabled(true);
    std::vector<double> totals;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        double sum = 0;
        for (std::size_t p = 0; p < kFramePhases; ++p) {
            const auto& timing = profile.phase(static_cast<FramePhase>(p));
            EXPECT_GE(timing.lastSeconds, 0.0);
            sum += timing.lastSeconds;
        }
        // The total is the sum of the phases and not a separate measurement, so the two agree to
        // within rounding.
        EXPECT_DOUBLE_EQ(profile.total().lastSeconds, sum);
        // lastSeconds covers just the latest frame, so the sums are kept here to work out the mean
        // independently.
        totals.push_back(sum);
    }
    EXPECT_EQ(profile.frames(), 5u);
    EXPECT_GT(profile.total().meanSeconds, 0.0);
    // The tolerance absorbs rounding, as the profile may add up its rows in another order.
    EXPECT_NEAR(profile.total().meanSeconds,
                std::accumulate(totals.begin(), totals.end(), 0.0) / 5.0, 1e-12);
    world->profile().SetEnabled(true);
    EXPECT_EQ(profile.frames(), 5u) << "switching on what is on changes nothing";
    // Switching off stops the counting but keeps the five rows; it is the next switch from off to
    // on that clears them.
    world->profile().SetEnabled(false);
    Frames(2);
    EXPECT_EQ(profile.frames(), 5u) << "off, nothing is measured";
    world->profile().SetEnabled(true);
    EXPECT_EQ(profile.frames(), 0u);
    EXPECT_EQ(profile.total().meanSeconds, 0.0);
}

TEST(FramePhases, EveryPhaseHasAName) {
    std::vector<std::string> names;
    // Looks for each name among the earlier ones, so a phase left without a name or sharing one
    // fails with its number or its name.
    for (std::size_t p = 0; p < kFramePhases; ++p) {
        const std::string name = PhaseName(static_cast<FramePhase>(p));
        EXPECT_FALSE(name.empty()) << p;
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name;
        names.push_back(name);
    }
}

}  // namespace
