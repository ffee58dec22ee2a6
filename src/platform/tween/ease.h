#pragma once

namespace engine {

// The shape of a tween's progress over time. Each family's In starts slowly, Out ends slowly,
// and InOut does both, meeting at half way. Back overshoots (by the usual 1.70158), Elastic
// rings and Bounce bounces; their values may leave 0..1 on the way.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t in 0..1; 0 at 0 and 1 at 1 for every ease.
float ApplyEase(Ease ease, float t);

}  // namespace engine
