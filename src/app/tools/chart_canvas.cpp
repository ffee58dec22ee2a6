/*
 * Draws into a plain array of RGB bytes, row by row from the top, and writes it out as a PNG.
 * Boxes overwrite pixels outright, while lines, discs and glyphs work out a coverage for each
 * pixel and mix their colour in through Blend, so later drawing covers earlier drawing. Text goes
 * through a cache of font faces, one for each size and weight, filled as they are first asked for.
 */
#include "app/tools/chart_canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/font_face.h"
#include "platform/render/font_set.h"
#include "platform/render/png_file.h"
#include "platform/render/text_layout.h"
#include "platform/system/utf8.h"

namespace tools {

namespace {
// One line of text at the face's own size, in its pixels: x from the pen, y up from the baseline.
engine::TextBlock LayOut(const std::string& text, const engine::FontFace& face) {
    // The box is one line high and far wider than a chart, which leaves the text room to stay on a
    // single line.
    const engine::Rect line{0, 0, 1e6f, face.LineHeight()};
    engine::TextBlock block = engine::LayoutText(text, face, face.LineHeight(), line,
                                                 engine::TextAlign::LowerLeft, false);
    // The baseline lies an ascent below the box's top. With a line height of 20 and an ascent of
    // 15 it sits at y 5, and taking 5 off each glyph puts it at 0.
    for (engine::PlacedGlyph& glyph : block.glyphs)
        glyph.origin.y -= face.LineHeight() - face.Ascent();
    return block;
}
}  // namespace

// The sizes are widened before they are multiplied, so a large picture's byte count does not
// overflow an int. The buffer must exist before Fill paints the background into it.
ChartCanvas::ChartCanvas(int width, int height, Rgb background)
    : width_(width),
      height_(height),
      rgb_(static_cast<size_t>(width) * static_cast<size_t>(height) * 3),
      fonts_(std::make_unique<engine::FontSet>(engine::FontSet::SystemFiles())) {
    Fill(0, 0, width, height, background);
}

// Defined here because the header only declares the font classes, and the unique_ptrs need their
// full types to delete them.
ChartCanvas::~ChartCanvas() = default;

// The right and bottom edges are left out, so boxes that share an edge do not overlap. Corners
// given in the wrong order fill nothing.
void ChartCanvas::Fill(int x0, int y0, int x1, int y1, Rgb colour) {
    x0 = std::clamp(x0, 0, width_);
    x1 = std::clamp(x1, 0, width_);
    y0 = std::clamp(y0, 0, height_);
    y1 = std::clamp(y1, 0, height_);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            std::uint8_t* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
        }
    }
}

// A line of no length is just its two round ends, which together make the disc.
void ChartCanvas::FillDisc(float cx, float cy, float radius, Rgb colour) {
    Line(cx, cy, cx, cy, radius * 2, colour);
}

void ChartCanvas::Line(float x0, float y0, float x1, float y1, float width, Rgb colour) {
    const float half = width / 2;
    // The box around the line reaches a pixel further than half its width, to take in the smoothed
    // edge; the loops then clip it to the picture.
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - half - 1));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + half + 1));
    const int top = static_cast<int>(std::floor(std::min(y0, y1) - half - 1));
    const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + half + 1));
    const float dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
    for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y) {
        for (int x = std::max(left, 0); x <= std::min(right, width_ - 1); ++x) {
            // The pixel's centre's distance from the segment, edged over one pixel.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // How far along the segment its nearest point lies, from 0 to 1. The clamp is what
            // rounds the ends, and a line of no length takes 0 rather than divide by zero.
            const float t =
                length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0f, 1.0f)
                            : 0.0f;
            const float distance = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
            const float cover = std::clamp(half + 0.5f - distance, 0.0f, 1.0f);
            Blend(x, y, colour, static_cast<std::uint8_t>(std::lround(cover * 255)));
        }
    }
}

// Pixels off the picture are dropped here, so text may hang over an edge. Alpha 255 gives exactly
// `colour`, and 0 leaves the pixel as it was.
void ChartCanvas::Blend(int x, int y, Rgb colour, std::uint8_t alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha == 0)
        return;
    std::uint8_t* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
    const std::uint8_t c[3] = {colour.r, colour.g, colour.b};
    for (int i = 0; i < 3; ++i)
        p[i] = static_cast<std::uint8_t>((c[i] * alpha + p[i] * (255 - alpha)) / 255);
}

// The reference stays good when more faces are added: the vector may move its entries, but each
// face stays where its unique_ptr points.
engine::FontFace& ChartCanvas::Face(int size, bool bold) {
    for (SizedFace& sized : faces_) {
        if (sized.size == size && sized.bold == bold)
            return *sized.face;
    }
    faces_.push_back({size, bold, std::make_unique<engine::FontFace>(*fonts_, bold, size)});
    return *faces_.back().face;
}

// Lays the text out and cuts the width to whole pixels just as Text does, so the figure matches
// the one Text aligns by.
int ChartCanvas::TextWidth(const std::string& text, int size, bool bold) {
    return static_cast<int>(LayOut(text, Face(size, bold)).width);
}

void ChartCanvas::Text(const std::string& text, int x, int y, int size, Rgb colour, Align align,
                       bool bold) {
    engine::FontFace& face = Face(size, bold);
    const engine::TextBlock block = LayOut(text, face);
    const int width = static_cast<int>(block.width);
    // Centred on x 100, a text 41 wide starts at 80, since the half is rounded down.
    const int pen = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
    for (const engine::PlacedGlyph& placed : block.glyphs) {
        const engine::GlyphBitmap glyph = face.Render(placed.font, placed.glyph);
        // A colour glyph has four bytes a pixel and a plain one has one. The last byte serves as
        // the alpha either way, so a colour glyph is drawn as a shape in `colour`.
        const std::size_t step = glyph.colour ? 4 : 1;
        const int left = pen + static_cast<int>(std::lround(placed.origin.x)) + glyph.left;
        // Layout heights grow upwards and picture rows downwards, hence the subtraction from the
        // baseline.
        const int top = y - static_cast<int>(std::lround(placed.origin.y)) - glyph.top;
        for (int row = 0; row < glyph.height; ++row) {
            for (int col = 0; col < glyph.width; ++col) {
                const std::size_t at = static_cast<std::size_t>(row) * glyph.width + col;
                Blend(left + col, top + row, colour, glyph.pixels[at * step + step - 1]);
            }
        }
    }
}

void ChartCanvas::SavePng(const std::filesystem::path& file) const {
    engine::WritePng(file, rgb_, {width_, height_}, "the chart");
}

}  // namespace tools
