/*
 * Joins script lines and a shared run of pulls into one text, runs it against a started main
 * scene, then reads the trace for the analytics events and the gold writes.
 */
#include <gtest/gtest.h>

#include "app/first_level_pulls.h"
#include "app/script_runner.h"
#include "support/game_harness.h"

namespace {

// The first level played through the same scripted input a headless run takes.
using PlayLevel = testing_support::GameHarness;

TEST_F(PlayLevel, AScriptedPlayerWinsTheFirstLevel) {
    StartMainScene();
    // The pieces form one text, so the shared pulls must end with a newline or "wait 8" would run
    // into their last line.
    auto script = app::ParseScript(
        "wait 0.5\n"
        "expect-text LevelLabel Level 1\n"
        "tap PlayButton\n"
        "wait 0.2\n"  // the button's press plays before the race starts
        "expect-active GamePanel\n" +
        std::string(app::kFirstLevelPulls) +
        "wait 8\n"
        "expect-active WinPanel\n"
        "expect-text WinLevelLabel Level 1\n"
        "expect-store level 2\n"
        "expect-store gold 100\n"
        "tap MenuButton\n"
        "wait 0.5\n"
        "expect-text LevelLabel Level 2\n");
    ASSERT_TRUE(script.script) << script.error;
    EXPECT_EQ(app::ScriptRunner(*world, nullptr).Run(*script.script), "");
    std::vector<std::string> analytics;
    for (auto& e : Events("analytics"))
        analytics.push_back(e["name"]);
    EXPECT_EQ(analytics, (std::vector<std::string>{"Level_1_Started", "Level_1_Completed"}));
    // The script checks only the final 100 gold; this count also pins how often the balance was
    // written on the way, each match adding 1.
    size_t goldWrites = 0;
    for (auto& e : Events("store.int"))
        goldWrites += e["key"] == "gold";
    EXPECT_EQ(goldWrites, 10u);
}

}  // namespace
