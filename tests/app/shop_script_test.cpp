/*
 * Loads the shop script from the docs folder, plays it in the main scene on a save with 5000 gold,
 * and then judges the run by its trace and the game's state. The trace shows what was written to
 * the store, so the purchase and the chosen skin are checked there, and the racer's own skin name
 * is checked last.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/frames/script.h"
#include "app/script_runner.h"
#include "economy/skin_mn.h"
#include "game_base/store_keys.h"
#include "support/game_harness.h"

namespace {

// The shop script of docs/scripts, as a headless run with --set gold=5000 plays it.
using ShopScript = testing_support::GameHarness;

TEST_F(ShopScript, UnlocksAndChoosesTheSecondSkinThenRacesInIt) {
    const auto file =
        std::filesystem::path(SWIVEL_ASSET_DIR).parent_path() / "docs/scripts/shop.script";
    app::ScriptParse parsed = app::LoadScript(file);
    ASSERT_TRUE(parsed.script) << parsed.error;
    StartMainScene({{game::keys::gold, 5000}});
    EXPECT_EQ(app::ScriptRunner(*world, nullptr).Run(*parsed.script), "");

    std::vector<int> goldWrites;
    std::string lastSkin;
    for (const auto& e : world->trace().events()) {
        if (e["f"] == 0)
            continue;  // the save the run began with
        if (e["ev"] == "store.int" && e["key"] == game::keys::gold)
            goldWrites.push_back(e["value"]);
        // Later writes replace earlier ones here, so the record parsed below is the final one.
        if (e["ev"] == "store.str" && e["key"] == "skin")
            lastSkin = e["value"];
    }
    // A single write of 4800 means that 200 was spent, once.
    EXPECT_EQ(goldWrites, std::vector<int>{4800});
    const auto record = engine::Json::parse(lastSkin);
    EXPECT_EQ(record["ListCommonSkin"][1]["isCurrent"], true);
    EXPECT_EQ(record["ListCommonSkin"][0]["isCurrent"], false);
    EXPECT_EQ(Events("state").back()["state"], "PLAYING");
    EXPECT_EQ(Racer().skinName, game::SkinMN::Instance->Data->ListCommonSkin[1].name);
}

}  // namespace
