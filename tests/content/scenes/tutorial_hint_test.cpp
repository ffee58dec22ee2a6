#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "support/game_harness.h"

// The first level's hint, as a new player sees it on the menu: the pull back and the way the
// chair then goes.

namespace {

struct HintFrame {
    engine::Rect hand;
    std::optional<engine::Rect> band;
    std::optional<engine::Rect> arrow;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

class TutorialHint : public testing_support::GameHarness {
protected:
    // Every part of the hint, on every frame of two rounds, clear of each of these controls.
    void ExpectClearOf(const std::vector<const char*>& controls) {
        const std::vector<HintFrame> frames = Watch();
        for (const char* control : controls) {
            const auto box = engine::UI::ScreenRectOf(control);
            ASSERT_TRUE(box) << control;
            int crossed = 0;
            for (const HintFrame& frame : frames) {
                crossed += Overlap(frame.hand, *box) ||
                           (frame.band && Overlap(*frame.band, *box)) ||
                           (frame.arrow && Overlap(*frame.arrow, *box));
            }
            EXPECT_EQ(crossed, 0) << "frames on which the hint crosses " << control;
        }
    }

    // Two rounds of the hint, a frame at a time.
    std::vector<HintFrame> Watch() {
        std::vector<HintFrame> frames;
        for (int i = 0; i < 240; ++i) {
            Frames(1);
            const auto hand = engine::UI::ScreenRectOf("TutorialHandPicture");
            if (!hand) {
                ADD_FAILURE() << "no hand on frame " << i;
                return frames;
            }
            frames.push_back({*hand, engine::UI::ScreenRectOf("TutorialHandBand"),
                              engine::UI::ScreenRectOf("TutorialHandArrow")});
        }
        return frames;
    }
};

TEST_F(TutorialHint, TheHandPullsDownWithABandBehindItAndTheArrowGoesUpTheScreen) {
    StartMainScene();
    ASSERT_TRUE(IsActive("TutorialHand"));
    const std::vector<HintFrame> frames = Watch();
    ASSERT_EQ(frames.size(), 240u);
    float rest = 0, deepest = 1e9f;
    size_t deepestFrame = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        rest = std::max(rest, frames[i].hand.y);
        if (frames[i].hand.y < deepest) {
            deepest = frames[i].hand.y;
            deepestFrame = i;
        }
    }
    EXPECT_GT(rest - deepest, 100.0f) << "the hand pulls down the screen";

    // While it pulls, the band reaches from where the press began down to the hand.
    const HintFrame& pulled = frames[deepestFrame];
    ASSERT_TRUE(pulled.band);
    EXPECT_NEAR(pulled.band->height, rest - deepest, 3.0f);
    EXPECT_NEAR(pulled.band->y, pulled.hand.y + pulled.hand.height - 9, 3.0f) << "at the finger";
    // The arrow stands above the press, pointing the other way from the pull.
    ASSERT_TRUE(pulled.arrow);
    EXPECT_GT(pulled.arrow->y, pulled.band->y + pulled.band->height);

    // Let go: the hand is back, the band gone, and the arrow flies on up the screen.
    float highest = pulled.arrow->y;
    bool letGo = false;
    for (size_t i = deepestFrame; i < frames.size() && !(letGo && !frames[i].arrow); ++i) {
        if (frames[i].hand.y == rest && !frames[i].band)
            letGo = true;
        if (letGo && frames[i].arrow)
            highest = std::max(highest, frames[i].arrow->y);
    }
    EXPECT_TRUE(letGo);
    EXPECT_GT(highest, pulled.arrow->y + 60);
}

// It shows on the menu before the race and on the track during it, and never crosses a control of
// either: the arrow's flight stays right of the name field's end, the pulled hand above the play
// button.
TEST_F(TutorialHint, StaysClearOfTheMenusControlsAndTheRacesOwn) {
    StartMainScene();
    ExpectClearOf(
        {"NameField", "PlayButton", "LevelBadge", "ShopButton", "SettingsButton", "GoldCounter"});
    Tap("PlayButton");
    Frames(30);
    ASSERT_TRUE(IsActive("GamePanel"));
    ASSERT_TRUE(IsActive("TutorialHand"));
    ExpectClearOf({"GameRestartButton", "RaceCard", "GoldCounter"});
}

}  // namespace
