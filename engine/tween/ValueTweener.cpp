#include "engine/tween/ValueTweener.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

Tweener::Tweener(float duration) : duration_(duration) {
    if (!(duration >= 0) || !std::isfinite(duration)) throw std::invalid_argument("a tween lasts 0 or more seconds");
}

float Tweener::Progress(double time, int pass, bool fresh) const {
    // A tween of no length is only ever shown at its end, except when rewound to its start.
    const float eased = duration_ > 0 ? Eased(static_cast<float>(time / duration_)) : (fresh ? 1.0f : 0.0f);
    return GetLoopType() == LoopType::Incremental ? eased + static_cast<float>(pass) : eased;
}

}  // namespace Engine
