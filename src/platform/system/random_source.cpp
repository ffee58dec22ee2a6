/*
 * Draws integers, floats and GUIDs from one seeded engine. Each draw advances the shared state, so
 * a repeatable run needs the same calls in the same order, not just the same seed.
 */
#include "platform/system/random_source.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string Guid::ToString() const {
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx",
                  static_cast<unsigned>(bits[0] >> 32),
                  static_cast<unsigned>((bits[0] >> 16) & 0xffff),
                  static_cast<unsigned>(bits[0] & 0xffff), static_cast<unsigned>(bits[1] >> 48),
                  static_cast<unsigned long long>(bits[1] & 0xffffffffffffULL));
    return text;
}

std::uint64_t RandomSource::FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

int RandomSource::Range(int min, int maxExclusive) {
    // The distribution below requires its lower bound not to exceed its upper one. That upper
    // bound is inclusive, hence the - 1: Range(1, 7) gives 1 to 6.
    if (maxExclusive <= min)
        return min;
    std::uniform_int_distribution<std::int64_t> pick(min,
                                                     static_cast<std::int64_t>(maxExclusive) - 1);
    return static_cast<int>(pick(engine_));
}

float RandomSource::Range(float min, float max) {
    if (min > max)
        std::swap(min, max);
    // Closed range: draw on [0, 1] in 2^24 steps so both ends are reachable.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> pick(0, kSteps);
    // A float holds whole numbers up to 2^24 exactly, so `unit` is exactly 1 only for the last
    // step.
    float unit = static_cast<float>(pick(engine_)) / static_cast<float>(kSteps);
    return min + (max - min) * unit;
}

Guid RandomSource::NewGuid() {
    Guid g;
    g.bits = {engine_(), engine_()};
    // RFC 4122 version 4 marks, so the text form reads as a random GUID.
    g.bits[0] = (g.bits[0] & ~0xf000ULL) | 0x4000ULL;
    // Sets the top two bits to binary 10, so the fourth group starts with 8, 9, a or b: an f there
    // becomes b.
    g.bits[1] = (g.bits[1] & ~(0xc000ULL << 48)) | (0x8000ULL << 48);
    return g;
}

}  // namespace engine
