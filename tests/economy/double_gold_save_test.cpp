#include <gtest/gtest.h>

#include <string>

#include "game_base/store_keys.h"
#include "support/saved_game.h"

// The rewarded video's 200 gold is the player's from the moment the reward is earned: a game
// killed between any two frames after that finds it in the file.

namespace {
using game::keys::gold;
using game::keys::level;

class DoubleGoldSave : public testing_support::SavedGame {
protected:
    bool Earned() const {
        for (const auto& line : Events("ad")) {
            if (line["call"] == "close" && line["reward_earned"] == true)
                return true;
        }
        return false;
    }
};

// Before, the reward came a frame after the close that earned it, and only then was saved.
TEST_F(DoubleGoldSave, EveryFrameFromTheEarningOnFindsTheTwoHundredInTheFile) {
    Restart();
    StartMainScene({{level, 1}});
    Win();
    ASSERT_EQ(OnDisk(gold), "100");
    Tap("DoubleGoldButton");
    int framesAfter = 0;
    for (int frame = 0; frame < 10 * 60 && framesAfter < 10; ++frame) {
        Frames(1);
        if (!Earned())
            continue;
        EXPECT_EQ(OnDisk(gold), "300")
            << "frame " << Frame() << ", " << framesAfter << " after the one that earned it";
        ++framesAfter;
    }
    EXPECT_EQ(framesAfter, 10) << "the video's reward was earned";
}

}  // namespace
