#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class FontSet;
class FontFace;
}  // namespace engine

namespace tools {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

// An RGB picture to draw a chart on: filled boxes and DejaVu text.
class ChartCanvas {
public:
    ChartCanvas(int width, int height, Rgb background);
    ~ChartCanvas();

    int width() const { return width_; }
    int height() const { return height_; }

    // Fills the box with corners (x0, y0) and (x1, y1), y growing downwards; clipped.
    void Fill(int x0, int y0, int x1, int y1, Rgb colour);
    // A disc, and a line `width` across with round ends, their edges smoothed.
    void FillDisc(float cx, float cy, float radius, Rgb colour);
    void Line(float x0, float y0, float x1, float y1, float width, Rgb colour);
    enum class Align { Left, Centre, Right };
    // Text of `size` pixels whose baseline is at y.
    void Text(const std::string& text, int x, int y, int size, Rgb colour, Align align,
              bool bold = false);
    int TextWidth(const std::string& text, int size, bool bold = false);

    // Throws std::runtime_error naming the file when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    engine::FontFace& Face(int size, bool bold);
    void Blend(int x, int y, Rgb colour, std::uint8_t alpha);

    int width_, height_;
    std::vector<std::uint8_t> rgb_;
    std::unique_ptr<engine::FontSet> fonts_;
    struct SizedFace {
        int size;
        bool bold;
        std::unique_ptr<engine::FontFace> face;
    };
    std::vector<SizedFace> faces_;
};

}  // namespace tools
