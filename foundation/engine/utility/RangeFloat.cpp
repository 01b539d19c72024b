#include "foundation/engine/utility/RangeFloat.h"

#include "engine/core/Random.h"

namespace RHVUtility {

float RangeFloat::Random() const { return Engine::Random::Range(min, max); }

}  // namespace RHVUtility
