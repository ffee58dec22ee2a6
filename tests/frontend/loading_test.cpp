#include "frontend/loading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_factory.h"
#include "support/world_fixture.h"

// The loading bar on its own: a slider with Loading in a scene of its own, and a main scene that
// only counts how often it is built.

namespace {
using engine::Slider;

struct Fill {
    const char* name;
    float loadingTime;
    float startValue;
    float timeScale;
    // Frames from the bar's scene to the main scene; none: not within five seconds.
    std::optional<int> framesToMainScene;
};

class LoadingTest : public testing_support::WorldTest, public testing::WithParamInterface<Fill> {
protected:
    LoadingTest() {
        world->scenes().Register("LoadScene", 1, [this] {
            engine::Canvas& canvas = engine::CreateCanvas("Canvas");
            Slider& slider = engine::CreateSlider("LoadingBar", engine::RequireRect(canvas));
            slider.SetValueWithoutNotify(GetParam().startValue);
            slider.gameObject().AddComponent<game::Loading>().loadingTime = GetParam().loadingTime;
            bar = slider;
        });
        world->scenes().Register("MainScene", 2, [this] { ++mainBuilds; });
    }

    engine::Ref<Slider> bar;
    int mainBuilds = 0;
};

TEST_P(LoadingTest, FillsOverItsTimeThenLoadsTheMainSceneOnce) {
    const Fill& c = GetParam();
    world->time().timeScale = c.timeScale;
    world->LoadSceneNow("LoadScene");
    const std::uint64_t start = Frame();
    float last = bar->value();
    int frames = 0;
    while (mainBuilds == 0 && frames < 300) {
        Frames(1);
        ++frames;
        if (mainBuilds == 0) {
            ASSERT_FALSE(std::isnan(bar->value())) << "frame " << frames;
            EXPECT_GE(bar->value(), last) << "the bar only grows";
            last = bar->value();
        }
    }
    if (!c.framesToMainScene) {
        EXPECT_EQ(mainBuilds, 0);
        EXPECT_EQ(bar->value(), c.startValue) << "no time passed, so the bar held still";
        return;
    }
    EXPECT_EQ(mainBuilds, 1);
    // A frame time summed in floats may fall short of the maximum by a hair: one frame more.
    const double slack = *c.framesToMainScene > 4 ? 1.0 : 0.0;
    EXPECT_NEAR(static_cast<double>(Frame() - start), *c.framesToMainScene, slack);
    EXPECT_EQ(last, 1.0f) << "full when the main scene is asked for";
    Frames(120);
    EXPECT_EQ(mainBuilds, 1);
}

// The bar's component starts on the first frame and waits one; the bar then fills over
// `loadingTime` seconds at 60 frames a second and, on the first frame that finds it full, asks
// for the main scene, which is built at the start of the next.
INSTANTIATE_TEST_SUITE_P(
    Bars, LoadingTest,
    testing::Values(Fill{"OneSecond", 1.0f, 0.0f, 1.0f, 63},
                    Fill{"TwoSeconds", 2.0f, 0.0f, 1.0f, 123},
                    Fill{"HalfFullAtTwoSeconds", 2.0f, 0.5f, 1.0f, 63},
                    Fill{"AlreadyFullLoadsOnTheSecondFrame", 1.0f, 1.0f, 1.0f, 3},
                    // No time to fill it in: full at the first step, loaded one frame later.
                    Fill{"NoTimeToFill", 0.0f, 0.0f, 1.0f, 4},
                    Fill{"NegativeTime", -1.0f, 0.0f, 1.0f, 4},
                    Fill{"NoTimeWhileTimeStands", 0.0f, 0.0f, 0.0f, 4},
                    Fill{"TimeStandingStill", 1.0f, 0.0f, 0.0f, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
