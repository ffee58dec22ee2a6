/*
 * Tests the SDL_mixer output at three levels: opening it from a list of drivers, playing and
 * remixing sounds by source id, and converting clips to the output format. A last test goes
 * through a whole windowed world, from AudioSource down to the mixer. Sound is never listened to:
 * the tests ask the backend how many channels are sounding and at what gain. An open mixer has to
 * be released before another can be opened, so each test holds its own in a local variable.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer_audio_backend.h"
#include "support/world_fixture.h"

namespace {
using namespace engine;

// These run on SDL's dummy driver, which consumes sound at the real rate without a sound card,
// so a long clip is still sounding when the test looks.
class MixerTest : public testing::Test {
protected:
    // Lines reported by the backend are collected in notes, which lets a test check both their
    // number and their wording.
    std::unique_ptr<MixerAudioBackend> Open(std::vector<std::string> drivers) {
        return MixerAudioBackend::Open(drivers,
                                       [this](const std::string& line) { notes.push_back(line); });
    }
    // Thirty seconds of silence at the mixer's own rate; at 48000 that is 1,440,000 samples.
    // Silence will do, because a channel counts as sounding while its clip runs, however quiet it
    // is.
    AudioClip LongClip(const MixerAudioBackend& mixer, const std::string& name) {
        return AudioClip(name, mixer.sampleRate(), 1,
                         std::vector<float>(static_cast<size_t>(mixer.sampleRate()) * 30));
    }

    std::vector<std::string> notes;
};

bool Mentions(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

TEST_F(MixerTest, AFailingDriverFallsBackToTheNextWithOneLine) {
    auto mixer = Open({"nosuchdriver", "dummy"});
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->name(), "sdl_mixer:dummy");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(Mentions(notes[0], "nosuchdriver")) << notes[0];
    EXPECT_TRUE(Mentions(notes[0], "dummy")) << notes[0];
}

TEST_F(MixerTest, AWorkingFirstDriverSaysNothing) {
    auto mixer = Open({"dummy"});
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(notes.empty());
    EXPECT_GT(mixer->sampleRate(), 0);
}

TEST_F(MixerTest, NoWorkingDriverGivesNoOutputAndOneLine) {
    // Two drivers fail but one line is expected, so failures are not reported one by one when
    // nothing opens.
    auto mixer = Open({"nosuchdriver", "nordoesthis"});
    EXPECT_EQ(mixer, nullptr);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(Mentions(notes[0], "without sound")) << notes[0];
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a failed open left SDL audio running";
}

TEST_F(MixerTest, OnlyOneOutputMayBeOpen) {
    auto mixer = Open({"dummy"});
    ASSERT_NE(mixer, nullptr);
    // The first mixer is still alive here. A second open is a misuse and throws, unlike a missing
    // driver, which gives null.
    EXPECT_THROW(Open({"dummy"}), std::logic_error);
}

TEST_F(MixerTest, SixteenEffectsOverlapAndASeventeenthIsDropped) {
    auto mixer = Open({"dummy"});
    ASSERT_NE(mixer, nullptr);
    AudioClip hum = LongClip(*mixer, "hum");
    for (int i = 0; i < MixerAudioBackend::kChannels; ++i)
        mixer->Play(1, hum, {});
    EXPECT_EQ(mixer->SoundingChannels(), MixerAudioBackend::kChannels);
    // A different source id shows which sound lost: source 2 has no gains and source 1 keeps all
    // its channels, so the newcomer is dropped and no older sound is cut off.
    mixer->Play(2, hum, {});
    EXPECT_EQ(mixer->SoundingChannels(), MixerAudioBackend::kChannels);
    EXPECT_TRUE(mixer->SoundingGains(2).empty());
    EXPECT_EQ(mixer->SoundingGains(1).size(), static_cast<size_t>(MixerAudioBackend::kChannels));
}

TEST_F(MixerTest, MuteAndVolumeReachOnlyTheSourcesOwnSoundsAtOnce) {
    auto mixer = Open({"dummy"});
    ASSERT_NE(mixer, nullptr);
    AudioClip hum = LongClip(*mixer, "hum");
    mixer->Play(1, hum, {.volume = 0.5f});
    mixer->Play(1, hum, {.volume = 0.5f});
    mixer->Play(2, hum, {.volume = 1.0f});
    mixer->Play(3, hum, {.volume = 1.0f, .muted = true});
    // There is one gain for each sounding channel of the source. A muted sound reports 0 whatever
    // its volume, but still occupies its channel.
    EXPECT_EQ(mixer->SoundingGains(1), (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(mixer->SoundingGains(3), (std::vector<float>{0.0f}));

    // Remix applies a new volume and mute to sounds already playing. Source 3 goes from muted to
    // 0.25, the volume given now and not the 1.0 it was started with, and source 2 is left as it
    // was.
    mixer->Remix(1, {.volume = 0.5f, .muted = true});
    mixer->Remix(3, {.volume = 0.25f, .muted = false});
    EXPECT_EQ(mixer->SoundingGains(1), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(mixer->SoundingGains(2), (std::vector<float>{1.0f}));
    EXPECT_EQ(mixer->SoundingGains(3), (std::vector<float>{0.25f}));

    mixer->Stop(1);
    EXPECT_TRUE(mixer->SoundingGains(1).empty());
    // Four sounds were started and the two of source 1 stopped, leaving one each for sources 2 and
    // 3.
    EXPECT_EQ(mixer->SoundingChannels(), 2);
}

TEST_F(MixerTest, AnEmptyClipPlaysNothing) {
    auto mixer = Open({"dummy"});
    ASSERT_NE(mixer, nullptr);
    // A clip without samples can be constructed, so Play itself has to cope with it and must not
    // take up a channel.
    mixer->Play(1, AudioClip("empty", 8000, 1, std::vector<float>{}), {});
    EXPECT_EQ(mixer->SoundingChannels(), 0);
}

TEST(MixerConvert, ResamplesAndSpreadsMonoOverBothChannels) {
    const MixerAudioBackend::OutputFormat out{48000, AUDIO_F32SYS, 2};
    AudioClip half("half", 24000, 1, std::vector<std::int16_t>(2400, 16384));  // 0.1 s at 0.5
    std::vector<std::uint8_t> bytes = MixerAudioBackend::Convert(half, out);
    ASSERT_EQ(bytes.size() % (2 * sizeof(float)), 0u);
    std::vector<float> samples(bytes.size() / sizeof(float));
    // Copied into floats rather than read through a cast pointer, which would break the aliasing
    // rules.
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    const size_t frames = samples.size() / 2;
    // 2400 frames at 24000 last 0.1 seconds, which is 4800 frames at 48000. The 1% margin allows
    // for a resampler that yields slightly more or fewer.
    EXPECT_NEAR(static_cast<double>(frames), 4800.0, 48.0);
    // Looks halfway through, away from the ends, where resampling can distort a constant signal.
    // Samples are interleaved, so 2 * middle is the first channel and the next one is the second.
    const size_t middle = frames / 2;
    EXPECT_NEAR(samples[2 * middle], 0.5f, 0.01f);
    EXPECT_NEAR(samples[2 * middle + 1], 0.5f, 0.01f);
}

TEST(MixerConvert, AClipAlreadyInTheOutputFormatIsCopiedAsIs) {
    const MixerAudioBackend::OutputFormat out{44100, AUDIO_F32SYS, 2};
    // Rate, sample type and channel count all match the output, so the bytes must come through
    // identical; even a slight rounding would fail the comparison.
    AudioClip stereo("stereo", 44100, 2, std::vector<float>{0.1f, -0.2f, 0.3f, -0.4f});
    std::vector<std::uint8_t> bytes = MixerAudioBackend::Convert(stereo, out);
    ASSERT_EQ(bytes.size(), stereo.bytes().size());
    EXPECT_EQ(std::memcmp(bytes.data(), stereo.bytes().data(), bytes.size()), 0);
}

// The path a windowed game takes: the default driver, or the dummy one with one log line.
TEST(MixerWorld, AWindowedWorldPlaysThroughTheMixer) {
    WorldConfig config;
    config.headless = false;
    config.traceInMemory = true;
    World world(config);
    AudioSource& source = CreateGameObject("speaker").AddComponent<AudioSource>();
    auto& device = world.GetSubsystem<AudioDevice>();
    // The device hands out its output through a general interface. The cast gives null if the
    // world chose another backend, and the assertion then names it.
    auto* mixer = dynamic_cast<MixerAudioBackend*>(&device.output());
    ASSERT_NE(mixer, nullptr) << device.output().name();
    EXPECT_LE(world.trace().EventsNamed("log").size(), 1u);

    source.PlayOneShot(
        AudioClip("hum", mixer->sampleRate(), 1,
                  std::vector<float>(static_cast<size_t>(mixer->sampleRate()) * 30)));
    EXPECT_EQ(world.trace().EventsNamed("sound").size(), 1u);
    EXPECT_EQ(mixer->SoundingGains(source.InstanceId()), (std::vector<float>{1.0f}));
    source.SetMute(true);
    EXPECT_EQ(mixer->SoundingGains(source.InstanceId()), (std::vector<float>{0.0f}));

    // The source's sounds end with it.
    Destroy(source);
    // Destroy takes effect during a frame, so the channels are counted after one has run.
    world.Frame(testing_support::kFrameSeconds);
    EXPECT_EQ(mixer->SoundingChannels(), 0);
}

}  // namespace
