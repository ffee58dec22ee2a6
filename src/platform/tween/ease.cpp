/*
 * Maps linear tween progress to eased progress. ApplyEase settles the two ends and Linear itself,
 * then splits the enum value into a family and a shape. Shaped builds Out by mirroring the
 * family's In curve and InOut by joining two half-size copies, so a family needs only its In
 * formula.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
// Back and Elastic ring wider when they must fit both ends into one tween.
constexpr double kInOutBackOvershoot = kBackOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kInOutElasticPeriod = 0.45;

// ApplyEase casts numbers to these two enums, so their order must match the order of the names in
// Ease.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Shape { In, Out, InOut };

// Four parabolas of equal steepness. Since n is d squared, the first reaches exactly 1 at t = 1 /
// d, where the next arc takes over and dips to 0.75 at t = 1.5 / d.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The In curve of a family; Out and InOut are built from it. `wide` asks for the InOut
// variant's constants.
double In(Family family, double t, bool wide) {
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * kPi / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return t <= 0 ? 0 : std::pow(2.0, 10 * t - 10);
        case Family::Circ:
            return 1 - std::sqrt(std::max(0.0, 1 - t * t));
        case Family::Back: {
            double s = wide ? kInOutBackOvershoot : kBackOvershoot;
            return t * t * ((s + 1) * t - s);
        }
        case Family::Elastic: {
            // The formula below gives a small non-zero value at t = 0, so both ends are returned
            // directly.
            if (t <= 0 || t >= 1)
                return t <= 0 ? 0 : 1;
            double p = wide ? kInOutElasticPeriod : kElasticPeriod;
            return -std::pow(2.0, 10 * (t - 1)) * std::sin((t - 1 - p / 4) * 2 * kPi / p);
        }
        case Family::Bounce:
            return 1 - OutBounce(1 - t);
    }
    return t;
}

double Shaped(Family family, Shape shape, double t) {
    switch (shape) {
        case Shape::In:
            return In(family, t, false);
        case Shape::Out:
            return 1 - In(family, 1 - t, false);
        case Shape::InOut:
            // For Quad at t = 0.75, In gets 0.5 and gives 0.25, so the result is 1 - 0.125 =
            // 0.875.
            return t < 0.5 ? In(family, 2 * t, true) / 2 : 1 - In(family, 2 - 2 * t, true) / 2;
    }
    return t;
}
}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    if (ease == Ease::Linear)
        return t;
    // The enum lists the families in order, each as In, Out, InOut.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    // InOutQuad has index 5: 5 / 3 = 1 is Quad and 5 % 3 = 2 is InOut.
    const auto family = static_cast<Family>(index / 3);
    const auto shape = static_cast<Shape>(index % 3);
    return static_cast<float>(Shaped(family, shape, t));
}

}  // namespace engine
