/*
 * Computes easing curves from closed formulas, without state. ApplyEase settles both ends itself
 * and passes only progress between 0 and 1 to Eased, which picks the formula. Power curves share
 * Power and InOutPower, and the three bounce curves are all built from OutBounce.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// The classic overshoot of the back curves: about 10 % past the end.
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float BACK_IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525f;

float Power(float t, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

// The in-out form of a power curve: the in curve on the first half, mirrored on the second.
float InOutPower(float t, int exponent) {
    // Both halves meet at 0.5. With exponent 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75
    // gives 1 - 0.125 = 0.875.
    if (t < 0.5f) return Power(2 * t, exponent) / 2;
    return 1 - Power(2 - 2 * t, exponent) / 2;
}

// Four parabolas of the same steepness, each shifted to its own lowest point. STRENGTH is WIDTH
// squared, so the first reaches 1 at t = 1 / WIDTH. The later ones dip to 0.75, 0.9375 and
// 0.984375 and touch 1 where they meet, so the curve has corners but no jumps.
float OutBounce(float t) {
    constexpr float STRENGTH = 7.5625f;
    constexpr float WIDTH = 2.75f;
    if (t < 1 / WIDTH) return STRENGTH * t * t;
    if (t < 2 / WIDTH) {
        // Moves the lowest point of this arc to t = 1.5 / WIDTH. At both edges the distance is 0.5
        // / WIDTH, which adds 0.25 to the 0.75 below.
        t -= 1.5f / WIDTH;
        return STRENGTH * t * t + 0.75f;
    }
    if (t < 2.5f / WIDTH) {
        t -= 2.25f / WIDTH;
        return STRENGTH * t * t + 0.9375f;
    }
    t -= 2.625f / WIDTH;
    return STRENGTH * t * t + 0.984375f;
}

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::OutSine:
            return std::sin(t * PI / 2);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1) / 2;
        case Ease::InQuad:
            return Power(t, 2);
        case Ease::OutQuad:
            return 1 - Power(1 - t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return 1 - Power(1 - t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return 1 - Power(1 - t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return 1 - Power(1 - t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // At t = 0 this would give 2 to the power -10, about 0.001, instead of 0; ApplyEase
            // returns the end values before it gets here.
            return std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::InCirc:
            // The root needs t no greater than 1, which ApplyEase ensures.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - Power(2 - 2 * t, 2)) + 1) / 2;
        case Ease::InBack:
            // The squared term wins early on, so the value first goes below 0: at t = 0.5 it is
            // about -0.088. OutBack is the same curve turned round, about 1.088 there.
            return (BACK_OVERSHOOT + 1) * t * t * t - BACK_OVERSHOOT * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (BACK_OVERSHOOT + 1) * u * u * u + BACK_OVERSHOOT * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = BACK_IN_OUT_OVERSHOOT;
            if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
            const float u = 2 * t - 2;
            return (u * u * ((c + 1) * u + c) + 2) / 2;
        }
        case Ease::InElastic:
            // A sine wave with a period of 0.3 in t, under an exponential that grows towards the
            // end. OutElastic lets the same wave die away around 1.
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * PI / 3));
        case Ease::OutElastic:
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * PI / 3)) + 1;
        case Ease::InOutElastic: {
            const float wave = std::sin((20 * t - 11.125f) * (2 * PI / 4.5f));
            if (t < 0.5f) return -(std::exp2(20 * t - 10) * wave) / 2;
            return std::exp2(10 - 20 * t) * wave / 2 + 1;
        }
        case Ease::InBounce:
            // An in curve is the out curve run backwards and turned upside down, so the small
            // bounces come first.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that matches no enumerator, which then eases linearly.
    return t;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    // The exponential and elastic formulas only come close to their ends; tweens must land exactly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Eased(ease, t);
}

}  // namespace Engine
