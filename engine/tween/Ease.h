#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) bends over time. Back and
// elastic curves overshoot, so a value can run past its end for a while.
namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when the caller names no easing: a quick start that settles gently, which
// reads well for UI motion.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// The eased progress at `t` (0..1); every curve gives exactly 0 at 0 and 1 at 1.
float ApplyEase(Ease ease, float t);

}  // namespace Engine
