/*
 * Checks the easing curves, which turn a tween's elapsed share of time into a share of the way to
 * its end value. One suite compares each listed curve with values worked out from its formula. The
 * remaining tests check what holds across curves: fixed ends, clamping outside 0 to 1, and the
 * mirror relation between In and Out. The tween tests rely on the exact ends and on the default
 * checked here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/ease.h"

namespace {
using engine::ApplyEase;
using engine::Ease;

// At is the share of time passed, value the expected share of the distance. The value may leave 0
// to 1 in between, as with Back and Elastic.
struct EaseCase {
    const char* name;
    Ease ease;
    float at;
    float value;
};

class EasePoints : public testing::TestWithParam<EaseCase> {};

// An InOut curve is usually its In curve at half size, then mirrored: InOutQuad at 0.25 is 0.5 *
// 0.5 / 2 = 0.125, and at 0.75 it is 1 - 0.125 = 0.875. InOutBack is an exception, as its
// overshoot is stronger than InBack's: -0.0997 at 0.25, not half of -0.0877. OutBounce at 0.2 is
// still on its first parabola, 7.5625 * 0.04 = 0.3025.
TEST_P(EasePoints, MatchesTheCurveAtKnownPoints) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(ApplyEase(c.ease, c.at), c.value, 1e-5f);
}

// Values worked out by hand from each curve's formula.
INSTANTIATE_TEST_SUITE_P(
    Curves, EasePoints,
    testing::Values(EaseCase{"Linear", Ease::Linear, 0.3f, 0.3f},
                    EaseCase{"InSine", Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
                    EaseCase{"OutSine", Ease::OutSine, 0.5f, std::sqrt(0.5f)},
                    EaseCase{"InOutSine", Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
                    EaseCase{"InQuad", Ease::InQuad, 0.5f, 0.25f},
                    EaseCase{"OutQuad", Ease::OutQuad, 0.5f, 0.75f},
                    EaseCase{"InOutQuad", Ease::InOutQuad, 0.25f, 0.125f},
                    EaseCase{"InOutQuadLate", Ease::InOutQuad, 0.75f, 0.875f},
                    EaseCase{"InCubic", Ease::InCubic, 0.5f, 0.125f},
                    EaseCase{"OutCubic", Ease::OutCubic, 0.5f, 0.875f},
                    EaseCase{"InOutCubic", Ease::InOutCubic, 0.25f, 0.0625f},
                    EaseCase{"InQuart", Ease::InQuart, 0.5f, 0.0625f},
                    EaseCase{"OutQuart", Ease::OutQuart, 0.5f, 0.9375f},
                    EaseCase{"InOutQuart", Ease::InOutQuart, 0.25f, 0.03125f},
                    EaseCase{"InQuint", Ease::InQuint, 0.5f, 0.03125f},
                    EaseCase{"OutQuint", Ease::OutQuint, 0.5f, 0.96875f},
                    EaseCase{"InOutQuint", Ease::InOutQuint, 0.75f, 1 - 0.015625f},
                    EaseCase{"InExpo", Ease::InExpo, 0.5f, 0.03125f},
                    EaseCase{"OutExpo", Ease::OutExpo, 0.5f, 0.96875f},
                    EaseCase{"InOutExpo", Ease::InOutExpo, 0.25f, 0.015625f},
                    EaseCase{"InCirc", Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
                    EaseCase{"OutCirc", Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
                    EaseCase{"InOutCirc", Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75f)) / 2},
                    EaseCase{"InBack", Ease::InBack, 0.5f, -0.0876975f},
                    EaseCase{"OutBack", Ease::OutBack, 0.5f, 1.0876975f},
                    EaseCase{"InOutBack", Ease::InOutBack, 0.25f, -0.0996818f},
                    EaseCase{"InElastic", Ease::InElastic, 0.5f, -0.015625f},
                    EaseCase{"OutElastic", Ease::OutElastic, 0.5f, 1.015625f},
                    EaseCase{"InOutElastic", Ease::InOutElastic, 0.5f, 0.5f},
                    EaseCase{"InBounce", Ease::InBounce, 0.5f, 0.234375f},
                    EaseCase{"OutBounce", Ease::OutBounce, 0.5f, 0.765625f},
                    EaseCase{"OutBounceFirstHop", Ease::OutBounce, 0.2f, 0.3025f},
                    EaseCase{"InOutBounce", Ease::InOutBounce, 0.25f, 0.1171875f}),
    [](const testing::TestParamInfo<EaseCase>& info) { return info.param.name; });

// The loop relies on InOutBounce being the last enumerator; an ease added after it would go
// untested.
TEST(EaseEnds, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        // Exact comparison matters: the plain formula of InExpo gives about 0.001 at 0, so the
        // ends need handling of their own. Shares below 0 or above 1 are held at the ends.
        EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f) << "ease " << i;
        EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f) << "ease " << i;
        EXPECT_EQ(ApplyEase(ease, -0.5f), 0.0f) << "ease " << i;
        EXPECT_EQ(ApplyEase(ease, 1.5f), 1.0f) << "ease " << i;
    }
}

// Out is In turned round in both time and value. For the cubic pair at 0.1 this gives 1 - 0.9 *
// 0.9 * 0.9 = 0.271. Inputs away from 0.5 are used because there t and 1 - t would be the same.
TEST(EaseEnds, InAndOutMirrorEachOther) {
    const Ease pairs[][2] = {
        {Ease::InSine, Ease::OutSine},       {Ease::InCubic, Ease::OutCubic},
        {Ease::InExpo, Ease::OutExpo},       {Ease::InBack, Ease::OutBack},
        {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce}};
    for (const auto& pair : pairs) {
        for (float t : {0.1f, 0.37f, 0.8f}) {
            EXPECT_NEAR(ApplyEase(pair[1], t), 1 - ApplyEase(pair[0], 1 - t), 1e-5f);
        }
    }
}

// Changing the default alters the motion of each tween that sets no ease of its own.
TEST(EaseEnds, TheDefaultIsOutQuad) {
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

}  // namespace
