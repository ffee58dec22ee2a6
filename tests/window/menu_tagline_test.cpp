#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "content/scenes/scenes.h"
#include "platform/system/screen.h"
#include "platform/ui/ui_system.h"
#include "window/window_fixture.h"

namespace {
using namespace engine;
using window_testing::Picture;

float Luminance(glm::vec3 c) {
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(glm::vec3 a, glm::vec3 b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The menu of a small phone, 360 × 640 pixels.
class SmallScreenMenu : public window_testing::WindowTest {
protected:
    SmallScreenMenu() : WindowTest({360, 640}) {
        content::RegisterScenes(*world);
        content::PrepareStartAt("MainScene");
        world->LoadSceneNow("MainScene");
        Frames(60);
    }
};

// The tagline sits on the pale track; its letters must stand out from it all round, not only on
// one side. From each pixel of the letters' colour, go out in eight directions to the first pixel
// off the letter and take the darker of it and the next; the weakest of the eight ways against
// the letter is how well that bit of letter stands out. A plain pale label with its drop shadow
// stands out only below.
TEST_F(SmallScreenMenu, TheTaglineStandsOutFromTheTrackAllRound) {
    ASSERT_EQ(Screen::width(), 360);
    const std::optional<Rect> area = UI::ScreenRectOf("Tagline");
    ASSERT_TRUE(area);
    const Picture shot = Screenshot("tagline.png");
    const glm::vec3 letter = glm::vec3(0xff, 0xf4, 0xc2) / 255.0f;
    auto onLetter = [&](int x, int row, float within) {
        return glm::distance(shot.At(x, row), letter) <= within;
    };
    std::vector<float> weakest;
    for (int y = static_cast<int>(area->y); y < static_cast<int>(area->y + area->height); ++y) {
        for (int x = static_cast<int>(area->x); x < static_cast<int>(area->x + area->width); ++x) {
            const int row = shot.height - 1 - y;
            if (!onLetter(x, row, 0.08f))
                continue;
            float weakestWay = 100;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int step = 1;
                    while ((dx != 0 || dy != 0) && step < 8 &&
                           onLetter(x + dx * step, row + dy * step, 0.2f)) {
                        ++step;
                    }
                    if ((dx == 0 && dy == 0) || step == 8)
                        continue;
                    const float off = std::max(
                        Contrast(letter, shot.At(x + dx * step, row + dy * step)),
                        Contrast(letter, shot.At(x + dx * (step + 1), row + dy * (step + 1))));
                    weakestWay = std::min(weakestWay, off);
                }
            }
            weakest.push_back(weakestWay);
        }
    }
    ASSERT_GT(weakest.size(), 100u) << "the letters show";
    std::sort(weakest.begin(), weakest.end());
    // Measured here: 1.5 for the plain label, 3.2 with its edge.
    EXPECT_GE(weakest[weakest.size() / 2], 2.5f);
}

}  // namespace
