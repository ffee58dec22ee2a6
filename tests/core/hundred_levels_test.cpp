/*
 * Starts the game at a stored level, checks the menu's label, begins the race, checks its start
 * event, then skips the level and checks what is stored. Logged and Labelled search the events
 * traced so far, so a label text that has since been replaced still counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/formats/level_file.h"
#include "core/ui_manager.h"
#include "game_base/store_keys.h"
#include "support/game_harness.h"

namespace {
using testing_support::GameHarness;

class HundredLevels : public GameHarness, public testing::WithParamInterface<int> {
protected:
    bool Logged(const std::string& name) {
        for (const auto& e : Events("analytics")) {
            if (e["name"] == name)
                return true;
        }
        return false;
    }
    bool Labelled(const std::string& text) {
        for (const auto& e : Events("text")) {
            if (e["name"] == "LevelLabel" && e["text"] == text)
                return true;
        }
        return false;
    }
};

// The menu's label and the analytics events count every level of the set, to the last; a skip
// on the last level keeps the player there.
TEST_P(HundredLevels, TheLabelAndTheEventsCountTheLevel) {
    const int level = GetParam();
    const int last = static_cast<int>(content::LoadLevels(content::DefaultLevelFolder()).size());
    ASSERT_GE(last, 100);
    StartMainScene({{game::keys::level, level}});
    Frames(2);
    EXPECT_TRUE(Labelled("Level " + std::to_string(level)));
    RunUntil([&] { return IsActive("PlayButton"); }, 3.0);
    Tap("PlayButton");
    EXPECT_TRUE(Logged("Level_" + std::to_string(level) + "_Started"));
    game::UIManager::Instance->Skip_Level();
    Frames(2);
    // 12 becomes 13 and 99 becomes 100. From 100 the value stays at 100 if the set holds exactly
    // that many, because min caps it at the last level.
    EXPECT_EQ(world->store().GetInt(game::keys::level), std::min(level + 1, last));
}

INSTANTIATE_TEST_SUITE_P(Levels, HundredLevels, testing::Values(12, 57, 99, 100));

}  // namespace
