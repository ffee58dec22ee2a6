/*
 * Checks how AudioClip interprets sample data: the constructor takes a name, a rate, a channel
 * count and interleaved samples, and from these follow the frame count, duration, scaled values
 * and peak. It also covers the refusal of bad arguments and out-of-range reads, and the sharing of
 * sample storage between copies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace {
using engine::AudioClip;
using engine::SampleFormat;

TEST(AudioClip, Int16StereoReadsAsInterleavedFramesScaledToOne) {
    // Four samples over 2 channels make 2 frames, which last 1 second at rate 2. Frame 0 is {0,
    // 16384} and frame 1 is {-32768, 32767}. Dividing by 32768 gives 0.5 for 16384 and -1.0 for
    // -32768, and the latter's magnitude is the peak.
    AudioClip clip("beep", 2, 2, std::vector<std::int16_t>{0, 16384, -32768, 32767});
    EXPECT_EQ(clip.format(), SampleFormat::Int16);
    EXPECT_EQ(clip.frameCount(), 2u);
    EXPECT_DOUBLE_EQ(clip.duration(), 1.0);
    EXPECT_FLOAT_EQ(clip.Sample(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(clip.Sample(1, 0), -1.0f);
    EXPECT_FLOAT_EQ(clip.Peak(), 1.0f);
    EXPECT_EQ(clip.bytes().size(), 4 * sizeof(std::int16_t));
}

TEST(AudioClip, FloatMonoKeepsItsValues) {
    // Three mono frames at rate 4 last 3 / 4 = 0.75 seconds. The peak comes from the negative
    // sample, so it has to be taken on magnitudes.
    AudioClip clip("tone", 4, 1, std::vector<float>{0.25f, -0.75f, 0.5f});
    EXPECT_EQ(clip.format(), SampleFormat::Float32);
    EXPECT_EQ(clip.frameCount(), 3u);
    EXPECT_DOUBLE_EQ(clip.duration(), 0.75);
    EXPECT_FLOAT_EQ(clip.Sample(1, 0), -0.75f);
    EXPECT_FLOAT_EQ(clip.Peak(), 0.75f);
    EXPECT_EQ(clip.bytes().size(), 3 * sizeof(float));
}

TEST(AudioClip, ReadingOutsideTheClipIsRefused) {
    // Two samples in stereo are a single frame, so the valid reads are (0, 0) and (0, 1). The
    // three below each step just past one limit: frame, channel, and channel below zero.
    AudioClip clip("tone", 4, 2, std::vector<float>{0.0f, 0.0f});
    EXPECT_THROW(clip.Sample(1, 0), std::out_of_range);
    EXPECT_THROW(clip.Sample(0, 2), std::out_of_range);
    EXPECT_THROW(clip.Sample(0, -1), std::out_of_range);
}

struct BadClip {
    const char* what;
    int rate;
    int channels;
    size_t samples;
};

class AudioClipRejects : public testing::TestWithParam<BadClip> {};

TEST_P(AudioClipRejects, WithAMessageNamingTheClip) {
    const BadClip& bad = GetParam();
    try {
        AudioClip clip("jingle", bad.rate, bad.channels, std::vector<float>(bad.samples));
        FAIL() << "accepted " << bad.what;
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'jingle'"), std::string::npos) << error.what();
    }
}

// Each case has one thing wrong. Six samples divide evenly into three channels, so there the
// channel count alone is at fault, while three samples in stereo leave one frame half filled.
INSTANTIATE_TEST_SUITE_P(Clips, AudioClipRejects,
                         testing::Values(BadClip{"RateZero", 0, 1, 4},
                                         BadClip{"NegativeRate", -1, 1, 4},
                                         BadClip{"NoChannels", 48000, 0, 4},
                                         BadClip{"ThreeChannels", 48000, 3, 6},
                                         BadClip{"HalfAStereoFrame", 48000, 2, 3}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(AudioClip, CopiesShareTheirSamplesAndMovingLeavesTheSourceWhole) {
    AudioClip a("a", 8, 1, std::vector<float>{0.5f, 0.25f});
    AudioClip same("a", 8, 1, std::vector<float>{0.5f, 0.25f});
    AudioClip copy = a;
    EXPECT_EQ(copy.SharedSamples(), a.SharedSamples());
    // Equal contents are not enough: storage is shared through copying, not by comparing samples.
    EXPECT_NE(same.SharedSamples(), a.SharedSamples());

    // A clip has no move constructor: moving copies, so the source stays whole.
    AudioClip moved = std::move(a);  // NOLINT(performance-move-const-arg)
    EXPECT_EQ(moved.frameCount(), 2u);
    EXPECT_EQ(a.frameCount(), 2u);  // NOLINT(bugprone-use-after-move): that is the point
    EXPECT_FLOAT_EQ(a.Sample(1, 0), 0.25f);
}

}  // namespace
