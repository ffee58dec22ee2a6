/*
 * Both public constructors wrap their samples in one variant and hand it to the private
 * constructor, which checks the format before storing anything. The readers then work on that
 * shared, constant variant, choosing the float or 16-bit branch by what it holds. Integer samples
 * stay as they are and are scaled only when read.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// Maps -32768 to exactly -1 and 32767 to just under 1.
constexpr float kInt16Scale = 1.0f / 32768.0f;

std::size_t SampleCount(const std::variant<std::vector<float>, std::vector<std::int16_t>>& s) {
    return std::visit([](const auto& v) { return v.size(); }, s);
}
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : AudioClip(std::move(name), sampleRate, channels, Samples(std::move(samples))) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channels,
                     std::vector<std::int16_t> samples)
    : AudioClip(std::move(name), sampleRate, channels, Samples(std::move(samples))) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, Samples samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels) {
    // The messages use name_ because the parameter has already been moved from.
    if (sampleRate < 1) {
        throw std::invalid_argument("audio clip '" + name_ + "' has sample rate " +
                                    std::to_string(sampleRate) + "; it must be at least 1");
    }
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("audio clip '" + name_ + "' has " + std::to_string(channels) +
                                    " channels; only mono and stereo are supported");
    }
    // The channel check above keeps this divisor from being 0. Only stereo can fail here: 5
    // samples leave a remainder of 1, while mono divides evenly.
    if (SampleCount(samples) % static_cast<std::size_t>(channels) != 0) {
        throw std::invalid_argument("audio clip '" + name_ + "' holds " +
                                    std::to_string(SampleCount(samples)) +
                                    " samples, which is not a whole number of stereo frames");
    }
    samples_ = std::make_shared<const Samples>(std::move(samples));
}

SampleFormat AudioClip::format() const {
    return std::holds_alternative<std::vector<float>>(*samples_) ? SampleFormat::Float32
                                                                 : SampleFormat::Int16;
}

std::size_t AudioClip::frameCount() const {
    return SampleCount(*samples_) / static_cast<std::size_t>(channels_);
}

double AudioClip::duration() const {
    // Converted to double first, so fractions survive: 11025 frames at 22050 give 0.5 s.
    return static_cast<double>(frameCount()) / sampleRate_;
}

float AudioClip::Sample(std::size_t frame, int channel) const {
    if (frame >= frameCount() || channel < 0 || channel >= channels_) {
        throw std::out_of_range("sample " + std::to_string(frame) + " channel " +
                                std::to_string(channel) + " is outside audio clip '" + name_ + "'");
    }
    // Channels alternate within a frame, so frame 3, channel 1 of a stereo clip is sample 3 * 2 +
    // 1 = 7.
    std::size_t index =
        frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel);
    if (const auto* floats = std::get_if<std::vector<float>>(samples_.get()))
        return (*floats)[index];
    return std::get<std::vector<std::int16_t>>(*samples_)[index] * kInt16Scale;
}

float AudioClip::Peak() const {
    if (const auto* floats = std::get_if<std::vector<float>>(samples_.get())) {
        float peak = 0.0f;
        for (float s : *floats)
            peak = std::max(peak, std::fabs(s));
        return peak;
    }
    // Kept as int because the magnitude of -32768 is 32768, one more than 16 bits can hold. An
    // empty clip gives 0.
    int peak = 0;
    for (std::int16_t s : std::get<std::vector<std::int16_t>>(*samples_)) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return static_cast<float>(peak) * kInt16Scale;
}

std::span<const std::byte> AudioClip::bytes() const {
    // The span only views the samples, so it is valid as long as some copy of the clip or its
    // shared handle lives.
    return std::visit([](const auto& v) { return std::as_bytes(std::span(v)); }, *samples_);
}

}  // namespace engine
