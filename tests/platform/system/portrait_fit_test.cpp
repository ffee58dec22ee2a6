/*
 * Checks how a 9:16 box is fitted into a page viewport and how pointer positions travel between
 * the page and the box's pixels. The table-driven suite compares size, offset and pixel count for
 * ordinary, missing and broken inputs. The pointer test takes one landscape fit and sends points
 * through ToPixels and back through ToPage, which must undo each other.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/system/portrait_fit.h"

namespace {
using engine::FitPortrait;

// Viewport, size and offset are in page units; pixels is the size times the ratio in whole pixels,
// and at least one on each side.
struct FitCase {
    const char* what;
    glm::vec2 viewport;
    double ratio;
    glm::vec2 size;
    glm::vec2 offset;
    glm::ivec2 pixels;
};

class PortraitFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(PortraitFitTest, FitsTheReferenceShapeCentred) {
    const FitCase& c = GetParam();
    engine::PortraitFit fit = FitPortrait(c.viewport, c.ratio);
    // Expected sizes are rounded to two decimals, hence the tolerance; the pixel counts are
    // integers and must match exactly.
    EXPECT_NEAR(fit.size.x, c.size.x, 0.01f) << c.what;
    EXPECT_NEAR(fit.size.y, c.size.y, 0.01f) << c.what;
    EXPECT_NEAR(fit.offset.x, c.offset.x, 0.01f) << c.what;
    EXPECT_NEAR(fit.offset.y, c.offset.y, 0.01f) << c.what;
    EXPECT_EQ(fit.pixels, c.pixels) << c.what;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// At 390x844 the width limits: 390 * 16 / 9 = 693.33, and half of the 150.67 left over gives the
// 75.33 offset. At 1280x720 the height limits: 720 * 9 / 16 = 405, leaving 437.5 on either side. A
// width of -5 is taken as 0, so the box is empty and its offset is half the height, 320.
INSTANTIATE_TEST_SUITE_P(
    Viewports, PortraitFitTest,
    testing::Values(
        FitCase{"phone of the reference shape", {360, 640}, 2.0, {360, 640}, {0, 0}, {720, 1280}},
        FitCase{"taller phone: bars above and below",
                {390, 844},
                3.0,
                {390, 693.33f},
                {0, 75.33f},
                {1170, 2080}},
        FitCase{"landscape desktop: bars left and right",
                {1280, 720},
                1.0,
                {405, 720},
                {437.5f, 0},
                {405, 720}},
        FitCase{
            "fractional ratio rounds the pixels", {360, 640}, 1.5, {360, 640}, {0, 0}, {540, 960}},
        FitCase{"no ratio yet counts as one", {360, 640}, 0.0, {360, 640}, {0, 0}, {360, 640}},
        FitCase{"a broken ratio counts as one", {360, 640}, kNaN, {360, 640}, {0, 0}, {360, 640}},
        FitCase{"a page not laid out keeps one pixel", {0, 0}, 2.0, {0, 0}, {0, 0}, {1, 1}},
        FitCase{"a negative size is no room", {-5, 640}, 2.0, {0, 0}, {0, 320}, {1, 1}}));

TEST(PortraitFitPointer, PagePointsBecomePixelsFromTheBottomLeftAndBack) {
    // Landscape: the box is 405 wide from x = 437.5, drawn at twice its CSS size.
    const engine::PortraitFit fit = FitPortrait({1280, 720}, 2.0);
    // Page y grows downwards and pixel y upwards. The point in the left bar gives (100 - 437.5) *
    // 2 = -675: positions outside the box are converted, not clamped.
    struct {
        glm::vec2 client;
        glm::vec2 pixels;
    } const cases[] = {
        {{437.5f, 0}, {0, 1440}},   // top left corner
        {{842.5f, 720}, {810, 0}},  // bottom right corner
        {{640, 360}, {405, 720}},   // centre
        {{100, 360}, {-675, 720}},  // in the left bar: outside the box
    };
    for (const auto& c : cases) {
        const glm::vec2 got = fit.ToPixels(c.client);
        EXPECT_NEAR(got.x, c.pixels.x, 0.01f) << c.client.x << "," << c.client.y;
        EXPECT_NEAR(got.y, c.pixels.y, 0.01f) << c.client.x << "," << c.client.y;
        const glm::vec2 back = fit.ToPage(got);
        EXPECT_NEAR(back.x, c.client.x, 0.01f);
        EXPECT_NEAR(back.y, c.client.y, 0.01f);
    }
}

}  // namespace
