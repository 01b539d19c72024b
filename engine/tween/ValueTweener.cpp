#include "engine/tween/ValueTweener.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

Tweener::Tweener(float duration) : duration_(duration) {
    if (!(duration >= 0) || !std::isfinite(duration))
        throw std::invalid_argument("a tween lasts 0 or more seconds");
}

void Tweener::SetEase(Ease ease) {
    ease_ = ease;
    curve_.reset();
}

void Tweener::SetEase(AnimationCurve curve) {
    curve_ = std::make_shared<const AnimationCurve>(std::move(curve));
}

float Tweener::Progress(double time, int pass, bool fresh) const {
    // A tween of no length is only ever shown at its end, except when rewound to its start.
    float eased = fresh ? 1.0f : 0.0f;
    if (duration_ > 0) {
        const auto progress = static_cast<float>(time / duration_);
        eased = curve_ ? curve_->Evaluate(progress) : ApplyEase(ease_, progress);
    }
    return GetLoopType() == LoopType::Incremental ? eased + static_cast<float>(pass) : eased;
}

}  // namespace Engine
