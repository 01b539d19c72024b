#pragma once
// Making tweens, and killing them by target. Every tween belongs to the current world's manager
// (TweenManager.h), starts from the value it finds when its delay is over, and dies with the
// objects it animates. Durations are seconds, 0 or more (std::invalid_argument otherwise); a null
// node or target is refused the same way. Rotations are Euler degrees, interpolated as numbers:
// from 350 to 10 turns back 340 degrees; ask for 370 to turn 20 forwards.
#include <functional>
#include <type_traits>

#include "engine/core/Node.h"
#include "engine/tween/AlphaTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace Engine::Tweens {

Tween Move(Node* node, Vector3 worldPosition, float duration);
Tween LocalMove(Node* node, Vector3 localPosition, float duration);
Tween Rotate(Node* node, Vector3 worldEulerAngles, float duration);
Tween LocalRotate(Node* node, Vector3 localEulerAngles, float duration);
// Local scale; the float form scales all three axes to the same value.
Tween Scale(Node* node, Vector3 localScale, float duration);
Tween Scale(Node* node, float localScale, float duration);
// `target` must be a scene object (a widget component) as well as an AlphaTarget.
Tween Fade(AlphaTarget* target, float alpha, float duration);

// Any value through a getter and a setter. Give it a target (SetTarget) when the value lives on
// a scene object, so the tween dies with it.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration);
// A number running from `from` to `to`, handed to `onValue` every frame.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

// Kills the tweens that animate `target` (or a sequence holding one); returns how many.
int KillTweensOf(Object* target, bool complete = false);
void KillAll(bool complete = false);

extern template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
extern template Tween To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2,
                                  float);
extern template Tween To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3,
                                  float);
extern template Tween To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

}  // namespace Engine::Tweens
