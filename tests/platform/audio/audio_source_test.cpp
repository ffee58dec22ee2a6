/*
 * Follows a sound from AudioSource to the audio output of a headless world, where a null backend
 * records what would have been played. Tests play clips through the fixture's source, then compare
 * the backend's record with the "sound" events in the world's trace. They cover volume, mute, the
 * frame number, overlapping sounds and the limit on the record's length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

class AudioSourceTest : public testing_support::WorldTest {
protected:
    // The base fixture is constructed before these members, so the world is there when the object
    // is created.
    AudioSource& source = CreateGameObject("speaker").AddComponent<AudioSource>();
    AudioClip beep{"beep", 48000, 1, std::vector<float>{0.5f, 0.0f}};
    AudioClip boop{"boop", 48000, 1, std::vector<float>{-0.5f, 0.0f}};

    // The span looks into the backend's own record, so fetch it again after playing more sounds
    // rather than keep it.
    std::span<const PlayedSound> Played() {
        return world->GetSubsystem<AudioDevice>().output().played();
    }
};

TEST_F(AudioSourceTest, AHeadlessWorldRecordsInsteadOfPlaying) {
    EXPECT_EQ(world->GetSubsystem<AudioDevice>().output().name(), "null");
}

// A headless soak plays sounds for hours: the record must not grow with each one.
TEST_F(AudioSourceTest, TheRecordKeepsTheRecentSoundsOnly) {
    constexpr int kPlays = 5000;
    for (int i = 0; i < kPlays; ++i) {
        source.PlayOneShot(i % 2 ? boop : beep);
        Frames(1);
    }
    // The bounds let the record reach twice kKept, so the backend need not trim on each play. Both
    // ends matter: too few entries would mean that recent sounds were lost.
    EXPECT_GE(Played().size(), NullAudioBackend::kKept);
    EXPECT_LE(Played().size(), 2 * NullAudioBackend::kKept);
    EXPECT_EQ(Played().back().clip, "boop");
    // One frame runs after each play and the count starts at 0, so play i is recorded at frame i.
    // The last is i = 4999, which is odd and therefore plays boop.
    EXPECT_EQ(Played().back().frame, static_cast<std::uint64_t>(kPlays - 1));
}

TEST_F(AudioSourceTest, EachOneShotIsTracedAndRecordedWithItsSourceAndFrame) {
    // Moves the frame count off zero, so that the recorded 3 cannot be a default value.
    Frames(3);
    source.SetVolume(0.5f);
    source.PlayOneShot(beep);
    auto traced = world->trace().EventsNamed("sound");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["clip"], "beep");
    EXPECT_EQ(traced[0]["muted"], false);
    ASSERT_EQ(Played().size(), 1u);
    EXPECT_EQ(Played()[0].clip, "beep");
    EXPECT_EQ(Played()[0].source, source.InstanceId());
    EXPECT_FLOAT_EQ(Played()[0].volume, 0.5f);
    EXPECT_FALSE(Played()[0].muted);
    EXPECT_EQ(Played()[0].frame, 3u);
}

TEST_F(AudioSourceTest, AMutedSourceStillPlaysAndSaysItIsMuted) {
    source.SetMute(true);
    source.PlayOneShot(beep);
    // Unmuting must not alter the entry already made: mute is recorded as it was when the sound
    // was played.
    source.SetMute(false);
    source.PlayOneShot(boop);
    auto traced = world->trace().EventsNamed("sound");
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[0]["muted"], true);
    EXPECT_EQ(traced[1]["muted"], false);
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_TRUE(Played()[0].muted);
    EXPECT_FALSE(Played()[1].muted);
}

TEST_F(AudioSourceTest, OneShotsInOneFrameOverlapRatherThanReplaceEachOther) {
    // Plays both clips from a single Update, so they fall within the same frame. The pointers are
    // filled in after AddComponent and are first used on frame 2, by which time they are set.
    struct Both : Component {
        AudioSource* source = nullptr;
        const AudioClip* first = nullptr;
        const AudioClip* second = nullptr;
        void Update() override {
            if (Time::frameCount() != 2)
                return;
            source->PlayOneShot(*first);
            source->PlayOneShot(*second);
        }
    };
    Both& both = CreateGameObject("both").AddComponent<Both>();
    both.source = &source;
    both.first = &beep;
    both.second = &boop;
    Frames(3);
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_EQ(Played()[0].clip, "beep");
    EXPECT_EQ(Played()[1].clip, "boop");
    EXPECT_EQ(Played()[0].frame, 2u);
    EXPECT_EQ(Played()[1].frame, 2u);
}

// Pairs a requested volume with the one the source then reports. Requests are clamped to 0 to 1,
// so -1 becomes 0 and 3 becomes 1, while 0.4 passes through unchanged.
struct VolumeCase {
    const char* name;
    float set;
    float held;
};

class AudioSourceVolume : public AudioSourceTest, public testing::WithParamInterface<VolumeCase> {};

TEST_P(AudioSourceVolume, StaysBetweenSilenceAndFull) {
    source.SetVolume(GetParam().set);
    EXPECT_FLOAT_EQ(source.volume(), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(Volumes, AudioSourceVolume,
                         testing::Values(VolumeCase{"Negative", -1.0f, 0.0f},
                                         VolumeCase{"Silent", 0.0f, 0.0f},
                                         VolumeCase{"Between", 0.4f, 0.4f},
                                         VolumeCase{"Full", 1.0f, 1.0f},
                                         VolumeCase{"AboveFull", 3.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
