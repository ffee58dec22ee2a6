#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace levels {

// Random draws for the level generator, the same on every machine and compiler for one seed
// (the standard library's distributions are not), so a set regenerated from its seeds comes out
// byte for byte the same.
class SeededDraws {
public:
    explicit SeededDraws(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // Uniform in [min, max).
    float Between(float min, float max);
    // Uniform in 0 .. count - 1; count must be at least 1.
    int Below(int count);
    bool Chance(float probability);

    template <class T>
    const T& Pick(std::span<const T> choices) {
        return choices[static_cast<std::size_t>(Below(static_cast<int>(choices.size())))];
    }

private:
    std::uint64_t state_;
};

}  // namespace levels
