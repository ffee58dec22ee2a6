#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "platform/sdk/analytics_sdk.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace engine {
// Test names and failure lines show the status by name.
inline void PrintTo(DependencyStatus status, std::ostream* out) {
    *out << ToString(status);
}
}  // namespace engine

namespace testing_support {

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Empty for anything but a regular file.
inline std::string ReadFile(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file))
        return "";
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A WorldTest whose World can be restarted on a data folder, and that waits for SDK threads
// with a bounded loop of frames.
class AnalyticsWorldTest : public WorldTest {
protected:
    // Shuts the current World down (its writer drains) and starts a fresh app on `dataFolder`,
    // or in memory only when it is empty.
    void Restart(std::optional<std::filesystem::path> dataFolder) {
        world.reset();
        engine::WorldConfig config;
        config.traceInMemory = true;
        config.seed = 1234;
        config.dataFolder = std::move(dataFolder);
        world = std::make_unique<engine::World>(config);
    }
    void RestartOnDisk() { Restart(folder.path()); }

    engine::AnalyticsSdk& Sdk() { return world->GetSubsystem<engine::AnalyticsSdk>(); }
    std::filesystem::path StoreFile() const {
        return folder.path() / engine::AnalyticsSdk::kFileName;
    }

    // Frames until `done` holds, letting other threads run between frames; false when it never
    // did within the bound.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            world->Frame(kFrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool ChecksAnswered() {
        return FramesUntil([this] { return Sdk().pendingChecks() == 0; });
    }

    TempFolder folder;
};

}  // namespace testing_support
