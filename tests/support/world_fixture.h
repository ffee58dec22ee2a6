#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/runtime/world.h"

namespace testing_support {

inline constexpr double kFrameSeconds = 1.0 / 60.0;

// Runs test code at phases of the frame, as game code would.
class TestHooks : public engine::Component {
public:
    std::function<void()> fixedUpdate;
    std::function<void()> update;

    void FixedUpdate() override {
        if (fixedUpdate)
            fixedUpdate();
    }
    void Update() override {
        if (update)
            update();
    }
};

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
        for (int i = 0; i < count; ++i)
            world->Frame(kFrameSeconds);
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
    // Runs `action` once, from an Update of the next frame.
    void InNextUpdate(std::function<void()> action) {
        engine::CreateGameObject("Once").AddComponent<TestHooks>().update =
            [action = std::move(action)]() mutable {
                if (auto once = std::exchange(action, nullptr))
                    once();
            };
    }
    // Every debug log line so far, shown or not.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        for (const auto& line : world->trace().EventsNamed("log"))
            lines.push_back(line["text"]);
        return lines;
    }
    // The settings-store writes traced from frame `since` on, in order.
    std::vector<engine::Json> StoreWriteEvents(std::uint64_t since = 0) const {
        std::vector<engine::Json> writes;
        for (const auto& event : world->trace().events()) {
            const std::string name = event["ev"];
            if ((name == "store.int" || name == "store.str") && event["f"] >= since)
                writes.push_back(event);
        }
        return writes;
    }
    // The values written under `key` from frame `since` on, as JSON text, in order.
    std::vector<std::string> StoreWrites(const std::string& key, std::uint64_t since = 0) const {
        std::vector<std::string> values;
        for (const auto& event : StoreWriteEvents(since)) {
            if (event["key"] == key)
                values.push_back(event["value"].dump());
        }
        return values;
    }

    std::unique_ptr<engine::World> world;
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
