/*
 * Checks that the static plays reach the manager's audio source with the right clip, and that the
 * mute flag and its stored integer stay inverse: a stored 0 means muted. Results are read from
 * three places: "sound" events in the trace, the audio output's list of played sounds, and the
 * store with its write events. Where a manager is made, at least one frame runs before anything is
 * played through it, so that it has started.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frontend/sound_mn.h"
#include "game_base/store_keys.h"
#include "platform/audio/audio_device.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;
using game::SoundMN;

// Builds a test name suffix, which may hold only letters, digits and underscores: 5 gives
// "Stored5". A negative value would put a minus sign in the name.
std::string StoredName(std::optional<int> stored) {
    return stored ? "Stored" + std::to_string(*stored) : "Absent";
}

// The samples hardly matter here; the name is what the tests look for in the trace and the output.
engine::AudioClipRef Clip(const std::string& name) {
    return std::make_shared<AudioClip>(name, 48000, 1, std::vector<float>{0.5f, 0.0f});
}

// The manager as the main scene holds it: the source and the manager on one object, every clip set.
class SoundMNTest : public testing_support::WorldTest {
protected:
    // Source and clips are assigned before a frame runs, so the first frame finds them set. The
    // returned reference is good only while the object lives.
    SoundMN& MakeManager() {
        GameObject& object = CreateGameObject("SoundMN");
        AudioSource& source = object.AddComponent<AudioSource>();
        SoundMN& sounds = object.AddComponent<SoundMN>();
        sounds.audioSource = source;
        sounds.click = Clip("click");
        sounds.win = Clip("win");
        sounds.lose = Clip("lose");
        sounds.collide = Clip("collide");
        sounds.selectSkin = Clip("selectSkin");
        sounds.upGold = Clip("upGold");
        return sounds;
    }

    // Clip names in the order they were traced, so comparing the whole list also catches an extra
    // or repeated sound.
    std::vector<std::string> TracedClips() const {
        std::vector<std::string> clips;
        for (const auto& e : world->trace().EventsNamed("sound"))
            clips.push_back(e["clip"]);
        return clips;
    }
    // The span owns nothing, so ask again after further plays instead of keeping an earlier one.
    std::span<const PlayedSound> Played() {
        return world->GetSubsystem<AudioDevice>().output().played();
    }
    // Counts integer writes to any key, so it is useful only as a difference between two moments.
    size_t IntWrites() const { return world->trace().EventsNamed("store.int").size(); }
};

// The plays are static members, so a plain function pointer can hold them. `clip` also serves as
// the test name and must be unique within the suite.
struct PlayCase {
    void (*play)();
    const char* clip;
};

class SoundMNPlays : public SoundMNTest, public testing::WithParamInterface<PlayCase> {};

TEST_P(SoundMNPlays, EachStaticPlayUsesItsOwnClip) {
    MakeManager();
    Frames(1);
    GetParam().play();
    EXPECT_EQ(TracedClips(), (std::vector<std::string>{GetParam().clip}));
}

INSTANTIATE_TEST_SUITE_P(Operations, SoundMNPlays,
                         testing::Values(PlayCase{SoundMN::Click, "click"},
                                         PlayCase{SoundMN::Win, "win"},
                                         PlayCase{SoundMN::Lose, "lose"},
                                         PlayCase{SoundMN::Collide, "collide"},
                                         PlayCase{SoundMN::SelectSkin, "selectSkin"},
                                         PlayCase{SoundMN::IncreaseGold, "upGold"}),
                         [](const auto& info) { return std::string(info.param.clip); });

// An empty `stored` means the key is absent, which is a different case from a stored 0.
struct StoredMute {
    std::optional<int> stored;
    bool muted;
};

class SoundMNStart : public SoundMNTest, public testing::WithParamInterface<StoredMute> {};

TEST_P(SoundMNStart, OnlyAStoredZeroMutesAndNothingIsWritten) {
    // The value has to be in the store before the manager starts, as that is when it is read.
    if (GetParam().stored)
        world->store().SetInt(game::keys::mute, *GetParam().stored);
    // Taken after the seeding above, so that the test's own write is not blamed on the manager.
    const size_t writesBefore = IntWrites();
    SoundMN& sounds = MakeManager();
    Frames(1);
    EXPECT_EQ(sounds.Mute(), GetParam().muted);
    EXPECT_EQ(sounds.audioSource->mute(), GetParam().muted);
    EXPECT_EQ(IntWrites(), writesBefore);
    // Find tells an absent key from a default value: starting without a stored setting must not
    // create one.
    EXPECT_EQ(world->store().Find(game::keys::mute).has_value(), GetParam().stored.has_value());
}

INSTANTIATE_TEST_SUITE_P(StoredValues, SoundMNStart,
                         testing::Values(StoredMute{std::nullopt, false}, StoredMute{0, true},
                                         StoredMute{1, false}, StoredMute{5, false}),
                         [](const auto& info) { return StoredName(info.param.stored); });

struct MuteCase {
    bool mute;
    int stored;
};

class SoundMNMuteSetter : public SoundMNTest, public testing::WithParamInterface<MuteCase> {};

TEST_P(SoundMNMuteSetter, AppliesAtOnceAndStoresTheInverse) {
    // For `mute` true this stores 1, so the manager starts unmuted and the setter has to change
    // both the flag and the store to pass.
    world->store().SetInt(game::keys::mute, GetParam().mute ? 1 : 0);  // start the other way
    SoundMN& sounds = MakeManager();
    Frames(1);
    sounds.Mute(GetParam().mute);
    EXPECT_EQ(sounds.Mute(), GetParam().mute);
    // The fallback of -1 is neither 0 nor 1, so a missing key cannot pass for a correct one.
    EXPECT_EQ(world->store().GetInt(game::keys::mute, -1), GetParam().stored);
    SoundMN::Click();
    // One sound is expected in both cases: muting marks a play as muted and does not drop it.
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].muted, GetParam().mute);
}

INSTANTIATE_TEST_SUITE_P(Settings, SoundMNMuteSetter,
                         testing::Values(MuteCase{true, 0}, MuteCase{false, 1}),
                         [](const auto& info) { return info.param.mute ? "Mute" : "Unmute"; });

// Here the mute comes from the stored 0 at start, without the setter, and must show in both the
// output and the trace.
TEST_F(SoundMNTest, MutedPlaysAreRecordedAsMuted) {
    world->store().SetInt(game::keys::mute, 0);
    MakeManager();
    Frames(1);
    SoundMN::Collide();
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_TRUE(Played()[0].muted);
    EXPECT_EQ(world->trace().EventsNamed("sound")[0]["muted"], true);
}

TEST_F(SoundMNTest, TwoEffectsInOneFrameBothPlay) {
    struct Crash : Component {
        void Update() override {
            // Update runs every frame; this lets the two plays through once, together, on frame 3,
            // when the manager has already started.
            if (Time::frameCount() != 3)
                return;
            SoundMN::Collide();
            SoundMN::Lose();
        }
    };
    MakeManager();
    CreateGameObject("crash").AddComponent<Crash>();
    // Four frames, so that frame 3 has been run in full.
    Frames(4);
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_EQ(Played()[0].clip, "collide");
    EXPECT_EQ(Played()[1].clip, "lose");
    EXPECT_EQ(Played()[0].frame, 3u);
    EXPECT_EQ(Played()[1].frame, 3u);
}

TEST_F(SoundMNTest, WithoutAManagerThePlaysDoNothing) {
    // Played before any manager has existed; the Win below covers the other case, a manager that
    // has been destroyed.
    SoundMN::Click();
    SoundMN& sounds = MakeManager();
    Frames(1);
    Destroy(sounds.gameObject());
    // Lets the destruction finish. `sounds` must not be used after this.
    Frames(1);
    SoundMN::Win();
    EXPECT_TRUE(TracedClips().empty());
}

TEST_F(SoundMNTest, AnUnsetClipIsSkippedAndTheOthersStillPlay) {
    SoundMN& sounds = MakeManager();
    sounds.collide = nullptr;
    Frames(1);
    SoundMN::Collide();
    // Played after the skipped clip to show that a null one leaves the manager working.
    SoundMN::Click();
    EXPECT_EQ(TracedClips(), (std::vector<std::string>{"click"}));
}

}  // namespace
