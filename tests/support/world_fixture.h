#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frames/headless_step.h"
#include "platform/engine.h"
#include "platform/runtime/world.h"

namespace testing_support {

inline constexpr double kFrameSeconds = 1.0 / 60.0;

// A fresh World per test: in-memory settings, trace kept in memory, fixed seed, 60 Hz frames.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        engine::WorldConfig config;
        config.traceInMemory = true;
        config.seed = 1234;
        world = std::make_unique<engine::World>(config);
    }

    // Before the fixture's own members go, so teardown hooks still find them.
    void TearDown() override { world.reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            if (settleSdks) {
                app::StepHeadlessFrame(*world);
            } else {
                world->Frame(kFrameSeconds);
            }
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
    std::uint64_t Frame() const { return world->time().frameCount; }
    // The frame of the first trace line with this event name and these fields.
    std::optional<std::uint64_t> FrameOf(const std::string& event,
                                         const engine::Json& fields) const {
        for (const auto& line : world->trace().EventsNamed(event)) {
            bool matches = true;
            for (const auto& [key, value] : fields.items())
                matches = matches && line.contains(key) && line[key] == value;
            if (matches)
                return line["f"].get<std::uint64_t>();
        }
        return std::nullopt;
    }

    std::unique_ptr<engine::World> world;
    // As headless runs do: SDK answers that are due land before each frame.
    bool settleSdks = false;
};

// Records lifecycle calls as "name:Hook" lines into a shared log.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>* log, std::string label)
        : log(log), label(std::move(label)) {}

    std::vector<std::string>* log;
    std::string label;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

protected:
    void Note(const std::string& hook) {
        if (log)
            log->push_back(label + ":" + hook);
    }
};

}  // namespace testing_support
