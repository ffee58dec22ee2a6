#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

// Which pairs of layers collide; every pair does until told otherwise. Symmetric.
class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    LayerMatrix() { rows_.fill(~0u); }

    void Ignore(int a, int b, bool ignore) {
        Check(a);
        Check(b);
        if (ignore) {
            rows_[Index(a)] &= ~Bit(b);
            rows_[Index(b)] &= ~Bit(a);
        } else {
            rows_[Index(a)] |= Bit(b);
            rows_[Index(b)] |= Bit(a);
        }
        ++version_;
    }
    bool Ignored(int a, int b) const {
        Check(a);
        Check(b);
        return (rows_[Index(a)] & Bit(b)) == 0;
    }
    // The layers that `layer` collides with, as a mask.
    std::uint32_t Row(int layer) const { return rows_[Index(layer)]; }
    // Moves on every change, so the physics world can refilter its pairs.
    std::uint64_t version() const { return version_; }

    static std::uint32_t Bit(int layer) { return 1u << static_cast<unsigned>(layer); }

private:
    static std::size_t Index(int layer) { return static_cast<std::size_t>(layer); }
    static void Check(int layer) {
        if (layer < 0 || layer >= kLayers) {
            throw std::out_of_range("physics layers are 0..31, not " + std::to_string(layer));
        }
    }

    std::array<std::uint32_t, kLayers> rows_{};
    std::uint64_t version_ = 0;
};

}  // namespace engine
