#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/store/store_file_fixture.h"
#include "support/game_harness.h"

namespace testing_support {

// A GameHarness whose settings live in a file of a folder of its own, as a run with a data
// folder keeps them, so that a test can look at the file as a killed or restarted game finds it.
class SavedGame : public GameHarness {
protected:
    SavedGame() {
        folder = std::filesystem::temp_directory_path() /
                 ("swivel-saved-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "settings.sqlite";
    }
    ~SavedGame() override { std::filesystem::remove_all(folder); }

    // The app starts (again) on the file; the World before it goes as a killed one would, its
    // saves all made already.
    void Restart() { RestartWith(file); }

    // What the file holds under the key, as text; "" when it holds nothing there.
    std::string OnDisk(const std::string& key) const {
        const auto values = ReadSavedFile(file);
        const auto found = values.find(key);
        return found == values.end() ? "" : found->second;
    }

    // From the menu of a level with the play button up: the race, then the player's racer put
    // in the finish.
    void RaceIntoTheFinish() {
        ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
        Tap("PlayButton");
        Racer().transform().SetPosition({0, 0.5f, -5.5f});
    }
    // The race won, and the reward's last coin paid.
    void Win() {
        RaceIntoTheFinish();
        ASSERT_TRUE(RunUntil([&] { return IsActive("WinPanel"); }, 10));
        Seconds(3);
    }

    std::filesystem::path folder;
    std::filesystem::path file;
};

}  // namespace testing_support
