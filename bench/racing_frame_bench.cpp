// One headless frame of a real race: the main scene on a level with two bots, the player pulling
// and launching every two seconds while the bots probe and launch on their own. Beside it, the
// physics step alone (Bullet, its sync and the contact messages) as it ran inside those frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/headless_step.h"
#include "content/run_content.h"
#include "content/scenes.h"
#include "core/game_manager.h"
#include "platform/input/pointer_input.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_system.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTargetFrameUs = 20.0;
// A pull of 36 frames, then the chair slides for the rest of two seconds.
constexpr int kPullFrames = 36;
constexpr int kLaunchEvery = 120;
constexpr int kLaunchesPerRace = 4;

// Subsystems run their fixed step in the order they were made: one made just before the physics
// and one just after bracket its step.
class PhysicsStepStart final : public engine::Subsystem {
public:
    explicit PhysicsStepStart(engine::World&) {}
    void OnFixedStep(double) override { started = Clock::now(); }
    Clock::time_point started;
};

class PhysicsStepEnd final : public engine::Subsystem {
public:
    explicit PhysicsStepEnd(engine::World& world)
        : start_(world.GetSubsystem<PhysicsStepStart>()) {}
    void OnFixedStep(double) override {
        if (!counting)
            return;
        seconds += std::chrono::duration<double>(Clock::now() - start_.started).count();
        ++steps;
    }
    bool counting = false;
    double seconds = 0.0;
    int steps = 0;

private:
    PhysicsStepStart& start_;
};

class Race {
public:
    Race() {
        engine::WorldConfig config;
        config.seed = 7;
        world_ = std::make_unique<engine::World>(config);
        world_->GetSubsystem<PhysicsStepStart>();
        world_->GetSubsystem<engine::PhysicsWorld>();
        stopwatch_ = &world_->GetSubsystem<PhysicsStepEnd>();
        app::PaceSdksByFrames(*world_);
        content::RegisterScenes(*world_);
        content::LoadRunContent();
    }

    PhysicsStepEnd& stopwatch() { return *stopwatch_; }

    // The level set up, the bots on the grid and the play button pressed; false when the race
    // never starts.
    bool Start() {
        // A race may have ended in the middle of a pull.
        if (Pointer().held())
            Pointer().Release(Pointer().position());
        world_->store().SetInt("level", 3);
        // With the ad manager and the logger a run started there has, made once.
        content::PrepareStartAt("MainScene");
        world_->LoadScene("MainScene");
        // The scene is built at the start of the next frame; until then the old one shows.
        app::StepHeadlessFrame(*world_);
        // The play button shows once the bots are on the grid, and takes a tap once it has
        // grown in: tap it now and then until the race is on.
        for (int i = 0; i < 900 && !Playing(); ++i) {
            auto button = engine::UI::ScreenRectOf("PlayButton");
            if (button && i % 10 == 0) {
                Pointer().Press(button->center());
                app::StepHeadlessFrame(*world_);
                Pointer().Release(button->center());
            }
            app::StepHeadlessFrame(*world_);
        }
        frame_ = 0;
        return Racing();
    }

    bool Racing() const { return Playing() && frame_ < kLaunchEvery * kLaunchesPerRace; }

    // One frame of the race, with the player's hand on the screen as it would be.
    void Frame() {
        const int phase = frame_ % kLaunchEvery;
        const glm::vec2 from(360, 780), to(360, 10);
        if (phase == 0) {
            Pointer().Press(from);
        } else if (phase <= kPullFrames) {
            Pointer().Move(from + (to - from) * (static_cast<float>(phase) / kPullFrames));
        } else if (phase == kPullFrames + 1) {
            Pointer().Release(to);
        }
        app::StepHeadlessFrame(*world_);
        ++frame_;
    }

private:
    static bool Playing() {
        return game::GameManager::Instance &&
               game::GameManager::Instance->state == game::GameState::PLAYING;
    }
    engine::PointerInput& Pointer() { return world_->GetSubsystem<engine::PointerInput>(); }

    std::unique_ptr<engine::World> world_;
    PhysicsStepEnd* stopwatch_ = nullptr;
    int frame_ = 0;
};

void BM_RacingFrame(benchmark::State& state) {
    Race race;
    if (!race.Start()) {
        state.SkipWithError("the race did not start");
        return;
    }
    race.stopwatch().counting = true;
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (!race.Racing()) {
            state.PauseTiming();
            race.stopwatch().counting = false;
            if (!race.Start()) {
                state.SkipWithError("a race did not start");
                break;
            }
            race.stopwatch().counting = true;
            state.ResumeTiming();
        }
        race.Frame();
        ++frames;
    }
    const PhysicsStepEnd& watch = race.stopwatch();
    state.counters["physics_step_us"] = watch.steps ? watch.seconds * 1e6 / watch.steps : 0.0;
    state.counters["physics_per_frame_us"] = watch.seconds * 1e6 / static_cast<double>(frames);
    state.counters["target_frame_us"] = kTargetFrameUs;
}
BENCHMARK(BM_RacingFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
