/*
 * Paints shapes into small pictures and compares the finished bytes with values worked out
 * independently of the painter. The parameterized test sets each pixel's alpha against a signed
 * distance function for the same shape, so a case's paint and distance must describe the same
 * geometry. The remaining tests cover blending over opaque and clear pixels, the vertical
 * gradient, and shapes that lie wholly outside the picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/art/sprite_painter.h"

namespace {
using content::SpritePainter;
using engine::Color;
using engine::ColorByte;
using glm::vec2;

constexpr int kSize = 64;

// A shape painted in opaque white on a clear picture, and its signed distance in pixels
// (negative inside) worked out here from the geometry alone.
struct ShapeCase {
    std::string name;
    std::function<void(SpritePainter&)> paint;
    std::function<float(vec2)> distance;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class PaintedShape : public testing::TestWithParam<ShapeCase> {};

// Every pixel's alpha is the coverage of its centre: nothing inside is missed by the runs the
// painter fills without measuring, and nothing outside is touched.
TEST_P(PaintedShape, EveryPixelIsCoveredByItsCentresDistance) {
    SpritePainter painter("shape", kSize, kSize);
    GetParam().paint(painter);
    auto picture = painter.Finish();
    int inside = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float d = GetParam().distance(vec2(x + 0.5f, y + 0.5f));
            // Coverage falls from 1 to 0 over one pixel across the outline: a centre half a pixel
            // inside (d = -0.5) gives 1, one on the outline 0.5, one half a pixel outside 0.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            const std::uint8_t* pixel = &picture->rgba[static_cast<size_t>(y * kSize + x) * 4];
            ASSERT_NEAR(pixel[3], ColorByte(coverage), 1) << "at " << x << "," << y;
            // Colour is stored unmultiplied by alpha: a half covered edge pixel still holds 255 in
            // red, while an untouched one keeps 0.
            if (coverage <= 0.0f)
                ASSERT_EQ(pixel[0], 0) << "colour outside the shape at " << x << "," << y;
            else
                ASSERT_EQ(pixel[0], 255) << "at " << x << "," << y;
            inside += coverage >= 1.0f;
        }
    }
    EXPECT_GT(inside, 20) << "the case should have an inside to fill";
}

const Color kWhite = engine::colors::white;

INSTANTIATE_TEST_SUITE_P(
    Shapes, PaintedShape,
    testing::Values(ShapeCase{"Circle",
                              [](SpritePainter& p) {
                                  p.Circle({30, 34}, 20.3f, kWhite);
                              },
                              [](vec2 q) { return glm::length(q - vec2(30, 34)) - 20.3f; }},
                    ShapeCase{"CircleCutByTheEdge",
                              [](SpritePainter& p) {
                                  // Spans x from -21 to 29 and y from 35 to 85, so two sides of
                                  // the 64 pixel picture cut it.
                                  p.Circle({4, 60}, 25, kWhite);
                              },
                              [](vec2 q) { return glm::length(q - vec2(4, 60)) - 25.0f; }},
                    ShapeCase{"Ring",
                              [](SpritePainter& p) {
                                  p.Ring({32, 32}, 22, 7, kWhite);
                              },
                              [](vec2 q) {
                                  // The width of 7 is centred on the radius of 22, so the band
                                  // runs from 18.5 to 25.5.
                                  return std::abs(glm::length(q - vec2(32, 32)) - 22.0f) - 3.5f;
                              }},
                    ShapeCase{"Line",
                              [](SpritePainter& p) {
                                  p.Line({8, 10}, {56, 50}, 9, kWhite);
                              },
                              [](vec2 q) {
                                  const vec2 a(8, 10), ab = vec2(56, 50) - a;
                                  // Clamping t to the segment measures points beyond an end from
                                  // that end, which makes the line's caps round.
                                  const float t =
                                      std::clamp(glm::dot(q - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
                                  return glm::length(q - (a + ab * t)) - 4.5f;
                              }},
                    ShapeCase{"RoundedRect",
                              [](SpritePainter& p) {
                                  p.RoundedRect({6, 10}, {58, 50}, 12, kWhite);
                              },
                              [](vec2 q) {
                                  // Inside, the distance to the nearest side; near a corner, to its
                                  // arc.
                                  const vec2 inner = glm::clamp(q, vec2(18, 22), vec2(46, 38));
                                  // Half the rectangle's size, 26 by 20, less the corner radius of
                                  // 12 leaves an inner box of half size 14 by 8.
                                  const vec2 d = glm::abs(q - vec2(32, 30)) - vec2(14, 8);
                                  // At the centre d is (-14, -8), so the result is -8 - 12 = -20,
                                  // the distance to the top side at y = 10. Outside the inner box
                                  // the nearest point of that box serves sides and corners alike.
                                  if (d.x <= 0 && d.y <= 0)
                                      return std::max(d.x, d.y) - 12.0f;
                                  return glm::length(q - inner) - 12.0f;
                              }}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(SpritePainter, TranslucentColourBlendsOverWhatIsThere) {
    SpritePainter painter("blend", 16, 16);
    // With radius 0 even the corner pixel is fully covered, its centre lying half a pixel inside
    // both sides.
    painter.RoundedRect({0, 0}, {16, 16}, 0, engine::colors::black);
    painter.Circle({8, 8}, 6, Color(1, 1, 1, 0.5f));
    auto picture = painter.Finish();
    // Half white over black is 127.5 of 255, expected as 128, and the opaque base keeps alpha at
    // 1.
    EXPECT_EQ(picture->Pixel(8, 8), Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1));
    EXPECT_EQ(picture->Pixel(0, 0), engine::colors::black);
}

TEST(SpritePainter, TranslucentColourOverClearKeepsItsOwnColour) {
    SpritePainter painter("glass", 16, 16);
    painter.Circle({8, 8}, 6, Color(1, 0, 0, 0.25f));
    auto picture = painter.Finish();
    const std::uint8_t* centre = &picture->rgba[(8 * 16 + 8) * 4];
    // Red stays at 255 instead of being darkened towards the clear pixel's black; the translucency
    // shows in alpha alone.
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
    EXPECT_EQ(centre[3], ColorByte(0.25f));
}

TEST(SpritePainter, GradientRunsFromTopToBottom) {
    SpritePainter painter("gradient", 8, 100);
    painter.RoundedRect({0, 0}, {8, 100}, 0, engine::colors::white, engine::colors::black);
    auto picture = painter.Finish();
    // Measured at row centres, a linear ramp gives 0.975 at row 2, 0.495 at row 50 and 0.025 at
    // row 97, each within the bounds below.
    EXPECT_GT(picture->Pixel(4, 2).r, 0.95f);
    EXPECT_NEAR(picture->Pixel(4, 50).r, 0.5f, 0.02f);
    EXPECT_LT(picture->Pixel(4, 97).r, 0.05f);
    // One colour across each row.
    EXPECT_EQ(picture->Pixel(1, 30), picture->Pixel(6, 30));
}

TEST(SpritePainter, ShapesWhollyOutsideThePictureLeaveItClear) {
    SpritePainter painter("outside", 16, 16);
    // The circle reaches no further right than x = -30, the line starts past the far corner, and
    // the arc with its width ends at y = -28.
    painter.Circle({-40, 8}, 10, kWhite);
    painter.Line({30, 30}, {60, 40}, 4, kWhite);
    painter.Arc({8, -50}, 20, 0, 180, 4, kWhite);
    auto picture = painter.Finish();
    for (std::uint8_t byte : picture->rgba)
        ASSERT_EQ(byte, 0);
}

}  // namespace
