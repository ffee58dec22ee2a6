#include "app/levels/seeded_draws.h"

namespace levels {

std::uint64_t SeededDraws::Next() {
    // splitmix64: every seed, 0 included, gives a full-quality stream.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

float SeededDraws::Between(float min, float max) {
    // The top 24 bits, exactly representable as a float fraction.
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24);
    return min + (max - min) * unit;
}

int SeededDraws::Below(int count) {
    return static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

bool SeededDraws::Chance(float probability) {
    return Between(0, 1) < probability;
}

}  // namespace levels
