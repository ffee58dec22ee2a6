#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <random>
#include <string>

namespace engine {

// A 128-bit random key, as used for shuffles.
struct Guid {
    std::array<std::uint64_t, 2> bits{};
    // Spelled out: the browser build's libc++ has no three-way comparison for std::array.
    friend std::strong_ordering operator<=>(const Guid& a, const Guid& b) {
        if (auto first = a.bits[0] <=> b.bits[0]; first != 0)
            return first;
        return a.bits[1] <=> b.bits[1];
    }
    friend bool operator==(const Guid&, const Guid&) = default;
    std::string ToString() const;
};

// The game's one random stream; seeded for repeatable runs.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}
    static std::uint64_t FreshSeed();

    // An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, max], either order.
    float Range(float min, float max);
    Guid NewGuid();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
