/*
 * Plays the main scene from before the play tap to the end of a race and checks what the screens
 * show and what gets stored. Race starts a level and taps play; a test then moves the player or a
 * bot to a chosen spot, runs frames until the game reacts, and reads labels, the store or the
 * recorded events. Tests that need the scene before the race call StartMainScene themselves.
 */
#include <gtest/gtest.h>

#include "core/target_mn.h"
#include "game_base/store_keys.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "support/game_harness.h"
#include "support/shipped_levels.h"

namespace {
using namespace engine;

// The main scene's race screens as the player meets them, driven through the real level.
class RaceScreens : public testing_support::GameHarness {
protected:
    void Race(int level) {
        StartMainScene({{game::keys::level, level}});
        ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
        Tap("PlayButton");
    }

    // A missing label gives a text that says so, so the comparison fails with a readable message
    // instead of a null pointer being followed.
    std::string TextOf(const std::string& name) {
        GameObject* label = world->Find(name);
        return label ? label->GetComponent<Text>()->text() : "(" + name + " not shown)";
    }

    // z = -5.5 lies past the near edge of the finish, which the distances in the Places cases put
    // at z = -8.
    void IntoFinish(Component& racer) { racer.transform().SetPosition({0, 0.5f, -5.5f}); }
};

// The two moments at which the restart is tried: as soon as isWin is set, or once the race's "end"
// event has been recorded.
enum class Decided { RacerInTheFinish, WinDecided };

class DecidedRace : public RaceScreens, public ::testing::WithParamInterface<Decided> {};

// Once the race is decided the in-game restart is gone, and a tap that still reached it (in the
// very frame of the decision) throws nothing away.
TEST_P(DecidedRace, TheInGameRestartCannotThrowTheWinAway) {
    Race(3);
    // Taken while the button is still on screen, since the test needs it after the win has hidden
    // it.
    Ref<Button> restart = world->Find("GameRestartButton")->GetComponent<Button>();
    IntoFinish(Racer());
    ASSERT_TRUE(RunUntil([&] { return game::TargetMN::Instance->isWin; }, 1));
    if (GetParam() == Decided::WinDecided) {
        ASSERT_TRUE(RunUntil([&] { return !Events("end").empty(); }, 8));
    }
    // Raising onClick directly runs the handler even if the button is already hidden and a pointer
    // could not reach it.
    restart->onClick.Invoke();
    Frames(1);
    EXPECT_FALSE(IsActive("GameRestartButton"));
    ASSERT_TRUE(RunUntil([&] { return IsActive("WinPanel"); }, 8));
    // Level 3 was played, so a stored 4 shows that the win counted.
    EXPECT_EQ(world->store().GetInt(game::keys::level), 4);
    EXPECT_EQ(Events("analytics").back()["name"], "Level_3_Completed");
}

INSTANTIATE_TEST_SUITE_P(Moments, DecidedRace,
                         ::testing::Values(Decided::RacerInTheFinish, Decided::WinDecided),
                         [](const auto& info) {
                             return info.param == Decided::WinDecided ? "WinDecided"
                                                                      : "RacerInTheFinish";
                         });

TEST_F(RaceScreens, TheInGameRestartWorksWhileTheRaceIsOn) {
    Race(3);
    Ref<game::GameManager> before = game::GameManager::Instance.get();
    Tap("GameRestartButton");
    Frames(1);
    // The Ref turns false once its object is destroyed, so this shows the old manager went, and
    // the next line that a new one took its place.
    EXPECT_FALSE(before);
    EXPECT_TRUE(game::GameManager::Instance);
}

// fall picks the way to lose: the player put at y = -6, below the track, or the first bot put in
// the finish.
struct LossCase {
    const char* name;
    bool fall;
    const char* message;
};

class LostRace : public RaceScreens, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LostRace, TheLosePanelSaysHowTheRaceWasLost) {
    Race(3);
    if (GetParam().fall)
        Racer().transform().SetPosition({0, -6, -40});
    else
        IntoFinish(*Manager().ListBOT[0]);
    ASSERT_TRUE(RunUntil([&] { return IsActive("LosePanel"); }, 1));
    EXPECT_EQ(TextOf("LoseMessage"), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Losses, LostRace,
    ::testing::Values(LossCase{"Fall", true, "You fell off the track.\nGive it another spin!"},
                      LossCase{"BotFirst", false,
                               "A racer beat you to the finish.\nGive it another spin!"}),
    [](const auto& info) { return std::string(info.param.name); });

// Bots are placed in order at the z values in botZ, so the level needs at least that many; the
// level number counts only where layout is null.
struct PlaceCase {
    const char* name;
    int level;
    vec3 player;
    std::vector<float> botZ;
    const char* place;
    const char* distance;
    // A hand-made layout whose track the case's distances are measured on, wherever it is.
    const char* layout = nullptr;
};

class RacePlaces : public RaceScreens, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(RacePlaces, TheReadoutShowsThePlayersPlaceAndTheDistanceLeft) {
    const PlaceCase& c = GetParam();
    Race(c.layout ? testing_support::ShippedLevelNamed(c.layout) : c.level);
    // The first bot goes to x = -3 and the second to x = 3, clear of the player at x = 0.
    for (size_t i = 0; i < c.botZ.size(); ++i)
        Manager().ListBOT[i]->transform().SetPosition({3.0f * (i ? 1 : -1), 0.5f, c.botZ[i]});
    Racer().transform().SetPosition(c.player);
    Frames(1);
    EXPECT_EQ(TextOf("RacePlace"), c.place);
    EXPECT_EQ(TextOf("RaceDistance"), c.distance);
}

// Racers run towards larger z. In Second the player at -40.5 has one bot ahead at -30 and one
// behind at -60, hence 2nd of 3; the 32.5 left to z = -8 reads as 33 m.
INSTANTIATE_TEST_SUITE_P(
    Places, RacePlaces,
    ::testing::Values(
        PlaceCase{"Leading", 3, {0, 0.5f, -40}, {-50, -60}, "1st of 3", "32 m to go", "Zigzag"},
        PlaceCase{"Second", 3, {0, 0.5f, -40.5f}, {-30, -60}, "2nd of 3", "33 m to go", "Zigzag"},
        PlaceCase{"Last", 2, {0, 0.5f, -20}, {-19}, "2nd of 2", "12 m to go"},
        PlaceCase{"Alone", 0, {0, 0.5f, -60}, {}, "Solo", "52 m to go"},
        // Only a chair in the finish has nothing left to go: one in the air above it, or past
        // its far end, has to come down or back into it.
        PlaceCase{"AboveTheFinish", 3, {0, 6.5f, -5}, {-50, -60}, "1st of 3", "5 m to go"},
        PlaceCase{"PastTheFinish", 3, {0, 0.5f, -1}, {-50, -60}, "1st of 3", "1 m to go"}),
    [](const auto& info) { return std::string(info.param.name); });

class FirstFrame : public RaceScreens, public ::testing::WithParamInterface<int> {};

// The readout's first frame on screen already reads what the next one does: "Solo" on a level
// without bots, the player's place among two or three otherwise.
TEST_P(FirstFrame, TheReadoutReadsFromTheFrameItShows) {
    StartMainScene({{game::keys::level, GetParam()}});
    ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    auto button = engine::UI::ScreenRectOf("PlayButton");
    ASSERT_TRUE(button);
    // Press and release are sent by hand, so RunUntil is the first to run a frame after the
    // release and can stop on the very first one that shows the card.
    Pointer().Press(button->center());
    Frames(1);
    Pointer().Release(button->center());
    ASSERT_TRUE(RunUntil([&] { return IsActive("RaceCard"); }, 1));
    const std::string place = TextOf("RacePlace"), distance = TextOf("RaceDistance");
    Frames(1);
    EXPECT_EQ(place, TextOf("RacePlace"));
    EXPECT_EQ(distance, TextOf("RaceDistance"));
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstFrame, ::testing::Values(0, 2, 3));

TEST_F(RaceScreens, TheReadoutMakesWayForTheWinner) {
    Race(2);
    EXPECT_TRUE(IsActive("RaceCard"));
    IntoFinish(Racer());
    Frames(2);
    EXPECT_FALSE(IsActive("RaceCard"));
}

struct NameCase {
    const char* name;
    const char* saved;  // null: none saved
    const char* field;
    const char* label;
};

class SavedName : public RaceScreens, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SavedName, ShowsInTheFieldAndAboveTheRacer) {
    if (GetParam().saved)
        world->store().SetString(game::keys::playerName, GetParam().saved);
    StartMainScene();
    Frames(1);
    EXPECT_EQ(world->Find("NameField")->GetComponent<InputField>()->text(), GetParam().field);
    EXPECT_EQ(Racer().txtName->text(), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Names, SavedName,
                         ::testing::Values(NameCase{"NoneSaved", nullptr, "", "YOU"},
                                           NameCase{"Saved", "Ana Lu", "Ana Lu", "Ana Lu"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceScreens, ATypedNameGoesAboveTheRacerAtOnceAndALongOneIsShrunkToFit) {
    StartMainScene();
    Frames(1);
    auto& field = *world->Find("NameField")->GetComponent<InputField>();
    const float usualSize = Racer().txtName->fontSize;
    field.SetText("Maximiliana Rose");
    // SetText fills the field; the test raises onEndEdit itself, as finishing the typing would.
    field.onEndEdit.Invoke(field.text());
    EXPECT_EQ(Racer().txtName->text(), "Maximiliana Rose");
    EXPECT_LT(Racer().txtName->fontSize, usualSize);
}

}  // namespace
