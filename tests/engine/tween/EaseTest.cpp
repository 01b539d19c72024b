// Easing curves at chosen points, against the published closed forms.
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using Engine::ApplyEase;
using Engine::Ease;

// Expected values at t = 0.25 and t = 0.5, rounded to six decimals.
struct EasePoints {
    Ease ease;
    float quarter;
    float half;
};

// Most rows can be checked against each other. An Out curve is its In curve mirrored, so OutQuad
// at 0.25 is 1 - 0.75² = 0.4375. An InOut curve usually runs the In curve at double speed and half
// height, so InOutQuad at 0.25 is 0.25 / 2 = 0.125. InOutBack and InOutElastic do not follow that
// halving.
const EasePoints POINTS[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, 0.076120f, 0.292893f},
    {Ease::OutSine, 0.382683f, 0.707107f},
    {Ease::InOutSine, 0.146447f, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InQuart, 0.003906f, 0.0625f},
    {Ease::OutQuart, 0.683594f, 0.9375f},
    {Ease::InOutQuart, 0.03125f, 0.5f},
    {Ease::InQuint, 0.000977f, 0.03125f},
    {Ease::OutQuint, 0.762695f, 0.96875f},
    {Ease::InOutQuint, 0.015625f, 0.5f},
    {Ease::InExpo, 0.005524f, 0.03125f},
    {Ease::OutExpo, 0.823223f, 0.96875f},
    {Ease::InOutExpo, 0.015625f, 0.5f},
    {Ease::InCirc, 0.031754f, 0.133975f},
    {Ease::OutCirc, 0.661438f, 0.866025f},
    {Ease::InOutCirc, 0.066987f, 0.5f},
    {Ease::InBack, -0.064137f, -0.087698f},
    {Ease::OutBack, 0.817410f, 1.087697f},
    {Ease::InOutBack, -0.099682f, 0.5f},
    {Ease::InElastic, -0.005524f, -0.015625f},
    {Ease::OutElastic, 0.911612f, 1.015625f},
    {Ease::InOutElastic, 0.011969f, 0.5f},
    {Ease::InBounce, 0.027344f, 0.234375f},
    {Ease::OutBounce, 0.472656f, 0.765625f},
    {Ease::InOutBounce, 0.117188f, 0.5f},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsQuarterAndHalfPoints) {
    for (const EasePoints& point : POINTS) {
        SCOPED_TRACE(static_cast<int>(point.ease));
        // The ends are compared exactly, without tolerance. For InExpo the plain formula gives
        // 2^-10, about 0.001, at 0, so the end point has to be treated apart.
        EXPECT_EQ(ApplyEase(point.ease, 0), 0);
        EXPECT_NEAR(ApplyEase(point.ease, 0.25f), point.quarter, 1e-5);
        EXPECT_NEAR(ApplyEase(point.ease, 0.5f), point.half, 1e-5);
        EXPECT_EQ(ApplyEase(point.ease, 1), 1);
    }
}

// The Out peaks mirror the In ones: InBack dips to -0.1 at 0.42, so OutBack reaches 1.1 at 0.58. A
// curve is level at its peak, so rounding the time hardly moves the value.
TEST(Ease, BackAndElasticCurvesOvershootByTheirKnownPeaks) {
    const struct {
        Ease ease;
        float t;
        float peak;
    } PEAKS[] = {
        {Ease::InBack, 0.42f, -0.1f},          {Ease::OutBack, 0.58f, 1.1f},
        {Ease::InOutBack, 0.759f, 1.10015f},   {Ease::InElastic, 0.865f, -0.373092f},
        {Ease::OutElastic, 0.135f, 1.373092f}, {Ease::InOutElastic, 0.596f, 1.118348f},
    };
    for (const auto& peak : PEAKS) {
        SCOPED_TRACE(static_cast<int>(peak.ease));
        EXPECT_NEAR(ApplyEase(peak.ease, peak.t), peak.peak, 1e-4);
    }
}

}  // namespace
