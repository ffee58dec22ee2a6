#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class SampleFormat : std::uint8_t { Int16, Float32 };

// A sound held in memory as interleaved PCM, mono or stereo. A clip never changes once made;
// copies share the samples, so an output can keep its converted copy keyed by them.
class AudioClip {
public:
    // Throws std::invalid_argument for a rate below 1, a channel count other than 1 or 2, or a
    // sample count that does not fill whole frames.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);
    // No moves: a moved-from clip would lose its samples, so moving copies the shared handle.
    AudioClip(const AudioClip&) = default;
    AudioClip& operator=(const AudioClip&) = default;

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    SampleFormat format() const;
    std::size_t frameCount() const;
    double duration() const;

    // One sample scaled to -1..1 (floats are returned as stored).
    float Sample(std::size_t frame, int channel) const;
    // The largest magnitude of any sample, on the same scale.
    float Peak() const;

    // The interleaved samples in native byte order, as an output consumes them.
    std::span<const std::byte> bytes() const;
    // Keeps the samples alive; equal for copies of one clip, distinct for every clip made.
    std::shared_ptr<const void> SharedSamples() const { return samples_; }

private:
    using Samples = std::variant<std::vector<float>, std::vector<std::int16_t>>;

    AudioClip(std::string name, int sampleRate, int channels, Samples samples);

    std::string name_;
    int sampleRate_;
    int channels_;
    std::shared_ptr<const Samples> samples_;
};

// How game objects hold a clip; empty means "not set".
using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
