/*
 * Checks what a contact does to a racer: emoji, sound, vibration, the collide animation, the tilt,
 * and the cancelling of an aim. Many cases call the collision handlers directly through Touch,
 * which needs no frame, so counts taken before and after can be compared exactly. The others let
 * physics run, with real blocks beside a racer. RacerTest stops before PlayButton is tapped, so
 * cases that aim tap it themselves.
 */
#include <gtest/gtest.h>

#include "core/ui_manager.h"
#include "frontend/vibrate_mn.h"
#include "game_base/layers.h"
#include "game_base/store_keys.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/image.h"
#include "racers/direction_mn.h"
#include "racers/tutorial.h"
#include "support/game_harness.h"

namespace {
using namespace engine;
using game::EmojiType;

// The events must all carry the field: reading a missing key from a const Json is not allowed.
size_t Count(const std::vector<Json>& events, const char* field, const char* value) {
    return static_cast<size_t>(std::count_if(events.begin(), events.end(),
                                             [&](const Json& e) { return e[field] == value; }));
}

class RacerTest : public testing_support::GameHarness {
protected:
    void SetUp() override {
        StartMainScene({{game::keys::level, 2}});
        ASSERT_TRUE(RunUntil([&] { return IsActive("TapToPlayButton"); }));
    }

    // Cases that hand the object to Touch place it at y -20 or -30, far from the racers, so
    // physics adds no contact of its own. The probe and wedge cases place it within reach on
    // purpose.
    GameObject& Thing(int layer, vec3 at, vec3 size = vec3(1)) {
        GameObject& thing = CreateGameObject("thing");
        thing.SetLayer(layer);
        thing.transform().SetPosition(at);
        thing.AddComponent<BoxCollider>().SetSize(size);
        return thing;
    }

    void Touch(GameObject& other) {
        Collision c;
        c.gameObject = &other;
        Racer().OnCollisionEnter(c);
    }

    // The pictures of the emoji shown above the racer, oldest first.
    std::vector<EmojiType> ShownEmoji() {
        std::vector<EmojiType> shown;
        auto& ui = *game::UIManager::Instance.get();
        // Children come in the order they were added, which gives oldest first. Each is recognised
        // by its sprite; one without an Image, or with a sprite not in emojiz, is left out.
        for (Transform* child : Racer().emojiParentObj->transform().children()) {
            auto* image = child->gameObject().GetComponent<Image>();
            for (int type = 0; type < 7; ++type) {
                if (image && image->sprite == ui.emojiz[static_cast<size_t>(type)]->sprite)
                    shown.push_back(static_cast<EmojiType>(type));
            }
        }
        return shown;
    }

    size_t LogLines(const std::string& text) {
        size_t n = 0;
        for (auto& e : Events("log"))
            n += e["text"] == text;
        return n;
    }
};

// Three emoji take turns, so the fourth hit is back at Sad. Sounds are only bounded from below, as
// the trace may hold others from the start of the scene.
TEST_F(RacerTest, HitsOnObstaclesCycleSadConfuseAngerSad) {
    GameObject& trap = Thing(game::layers::kTrap, {0, -20, 0});
    for (int i = 0; i < 4; ++i)
        Touch(trap);
    EXPECT_EQ(ShownEmoji(), (std::vector<EmojiType>{EmojiType::Sad, EmojiType::Confuse,
                                                    EmojiType::Anger, EmojiType::Sad}));
    EXPECT_EQ(Events("sound").size() >= 4, true);
    EXPECT_EQ(LogLines("Collide Anim True"), 4u);
}

// Three touches give four emoji. Ahead by 3 in z shows Devil and level shows Smart; on the trap
// layer the same bot shows Smart as a bot and then Sad as an obstacle, so the two checks are
// independent.
TEST_F(RacerTest, TouchingABotShowsDevilWhenItIsAheadAndSmartOtherwise) {
    game::PlayerBOT& bot = *Manager().ListBOT[0];
    bot.transform().SetPosition(Racer().transform().position() + vec3(2, 0, 3));
    Touch(bot.gameObject());
    bot.transform().SetPosition(Racer().transform().position() + vec3(2, 0, 0));
    Touch(bot.gameObject());
    bot.gameObject().SetLayer(game::layers::kTrap);
    Touch(bot.gameObject());
    EXPECT_EQ(ShownEmoji(), (std::vector<EmojiType>{EmojiType::Devil, EmojiType::Smart,
                                                    EmojiType::Smart, EmojiType::Sad}));
}

// Counts are compared with those before the touches, because the scene's start may already have
// traced some.
TEST_F(RacerTest, FloorAndRacerContactsSoundAndVibrateWithoutTheCollideAnimation) {
    size_t sounds = Events("sound").size(), buzzes = Events("vibrate").size();
    Touch(Thing(game::layers::kFloor, {0, -20, 0}));
    Touch(Thing(game::layers::kRacer, {0, -30, 0}));
    EXPECT_EQ(Events("sound").size(), sounds + 2);
    EXPECT_EQ(Events("vibrate").size(), buzzes + 2);
    EXPECT_EQ(LogLines("Collide Anim True"), 0u);
    EXPECT_TRUE(ShownEmoji().empty());
}

TEST_F(RacerTest, OnlyAVibrationSettingOfExactlyOneVibrates) {
    size_t buzzes = Events("vibrate").size(), sounds = Events("sound").size();
    game::VibrateMN::Instance->Virate = 2;
    Touch(Thing(game::layers::kWall, {0, -20, 0}));
    EXPECT_EQ(Events("vibrate").size(), buzzes);
    EXPECT_EQ(Events("sound").size(), sounds + 1);
}

TEST_F(RacerTest, AContactEndSwitchesTheCollideAnimationOff) {
    Touch(Thing(game::layers::kWall, {0, -20, 0}));
    Manager().ListBOT[0]->OnCollisionExit({});
    EXPECT_EQ(LogLines("Collide Anim False"), 1u);
    EXPECT_TRUE(Racer().isCollide);  // only the animation is shared; the flags are the bot's own
}

struct ProbeCase {
    const char* name;
    int layer;
    vec3 offset;  // from the racer, which faces +z
    bool tilt;
};

class TiltProbe : public RacerTest, public ::testing::WithParamInterface<ProbeCase> {};

// The boxes are 0.2 wide, so a wall at offset 1.0 has its near face at 0.9 and stops the tilt,
// while one at 1.5 starts at 1.4 and does not.
TEST_P(TiltProbe, WallsAndBarriersWithinReachStopTheTilt) {
    const ProbeCase& c = GetParam();
    if (c.layer >= 0)
        Thing(c.layer, Racer().transform().position() + c.offset, {0.2f, 1, 0.2f});
    // Starts from the opposite value, so the case passes only if the probe really writes the flag.
    Racer().isTilt = !c.tilt;
    Frames(3);
    EXPECT_EQ(Racer().isTilt, c.tilt);
}

INSTANTIATE_TEST_SUITE_P(
    Probes, TiltProbe,
    ::testing::Values(ProbeCase{"Nothing", -1, {}, true},
                      ProbeCase{"WallAhead", game::layers::kWall, {0, 0, 1.0f}, false},
                      ProbeCase{"BarrierBehind", game::layers::kBarrier, {0, 0, -1.0f}, false},
                      ProbeCase{"WallToTheLeft", game::layers::kWall, {-1.0f, 0, 0}, false},
                      ProbeCase{"WallOutOfReach", game::layers::kWall, {0, 0, 1.5f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct LastingCase {
    const char* name;
    bool byBot;
    bool beforeThePress;  // the contact began before the aim did
    bool launches;
};

class LastingContacts : public RacerTest, public ::testing::WithParamInterface<LastingCase> {};

// A contact cancels the aim once, when it begins: lasting on, it never keeps the player from
// aiming again.
TEST_P(LastingContacts, CancelOnlyAnAimBegunBeforeThem) {
    const LastingCase& c = GetParam();
    Tap("PlayButton");
    game::Player& toucher = c.byBot ? static_cast<game::Player&>(*Manager().ListBOT[0]) : Racer();
    Collision contact;
    contact.gameObject = &Thing(game::layers::kTrap, {0, -20, 0});
    auto& aim = *game::DirectionMN::Instance.get();
    // A contact that began earlier gets its frame before the press, so its cancel finds no aim to
    // drop. In the other cases it begins after the pull and does drop it. The five Stay calls that
    // follow must change neither outcome.
    if (c.beforeThePress) {
        toucher.OnCollisionEnter(contact);
        Frames(1);
    }
    aim.OnDown();
    aim.isDrag = true;
    aim.UpdatePowerLine(aim.startTouchPos - vec3(0, 2, 0));
    Frames(1);
    if (!c.beforeThePress)
        toucher.OnCollisionEnter(contact);
    for (int step = 0; step < 5; ++step) {
        toucher.OnCollisionStay(contact);
        Frames(1);
    }
    aim.OnUp();
    EXPECT_EQ(Count(Events("launch"), "racer", "player"), c.launches ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, LastingContacts,
    ::testing::Values(LastingCase{"PlayerRestingBeforeThePress", false, true, true},
                      LastingCase{"BotRestingBeforeThePress", true, true, true},
                      LastingCase{"BotBumpingDuringThePull", true, false, false},
                      LastingCase{"PlayerBumpingDuringThePull", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The bot keeps pushing into the block, so the contact lasts: only a pull begun before it began
// is cancelled.
TEST_F(RacerTest, ABotWedgedAgainstABlockLeavesThePlayersControlsAlone) {
    Tap("PlayButton");
    game::PlayerBOT& bot = *Manager().ListBOT[0];
    // The block's side is 0.5 from its centre and the ball's 0.5 from its own, so at 1.1 the gap
    // is 0.1. At 0.5 a second, 30 frames cover up to 0.25, enough to close it.
    GameObject& block = Thing(game::layers::kTrap, bot.transform().position() + vec3(1.1f, 0, 0));
    auto push = [&] { bot.rgBody->SetVelocity({0.5f, 0, 0}); };
    for (int frame = 0; frame < 30; ++frame) {
        // Set again before each frame, since the block takes the speed away and the bot would stop
        // pressing.
        push();
        Frames(1);
    }
    // The ball's side against the box's.
    ASSERT_NEAR(bot.transform().position().x, block.transform().position().x - 1.0f, 0.02f);
    // Each pull goes down from 980 to 740 while the bot keeps pushing. Three launches for three
    // pulls show that the lasting contact cancelled none of them.
    for (int pull = 0; pull < 3; ++pull) {
        Pointer().Press({360, 980});
        for (int frame = 0; frame < 12; ++frame) {
            push();
            Pointer().Move({360, 980 - 20.0f * static_cast<float>(frame)});
            Frames(1);
        }
        Pointer().Release({360, 740});
        // Gives the racer time to become ready again; a press in the launch frame would be
        // refused.
        Frames(2);
    }
    EXPECT_EQ(Count(Events("launch"), "racer", "player"), 3u);
}

struct StartCase {
    const char* name;
    std::map<std::string, int> stored;
};

class QuietStart : public testing_support::GameHarness,
                   public ::testing::WithParamInterface<StartCase> {};

// Settling on the floor at the start is no bump; the first real one sounds and buzzes.
TEST_P(QuietStart, ALevelStartsSilentAndStill) {
    StartMainScene(GetParam().stored);
    Seconds(1.6);
    // Only the collide clip is counted, as other sounds may play at the start. The check after the
    // push shows that the silence is not just sound being off.
    EXPECT_EQ(Count(Events("sound"), "clip", "collide"), 0u);
    EXPECT_TRUE(Events("vibrate").empty());
    Racer().Move({1, 0, 0}, 1);  // into the side wall
    Seconds(0.5);
    EXPECT_GE(Count(Events("sound"), "clip", "collide"), 1u);
    EXPECT_FALSE(Events("vibrate").empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, QuietStart,
                         ::testing::Values(StartCase{"FirstLevel", {}},
                                           StartCase{"WithBots", {{game::keys::level, 3}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
