#include "engine/tween/Tweens.h"

#include <stdexcept>

#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweener.h"

namespace Engine::Tweens {
namespace {

template <TweenValue T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
           Object* target) {
    auto tween =
        std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), end, duration);
    tween->AddTarget(target);
    TweenManager::Current().Add(tween);
    return Tween(tween);
}

Node* Required(Node* node) {
    if (!node) throw std::invalid_argument("a tween needs a node to move");
    return node;
}

// A node's transform property as a getter and setter pair.
template <Vector3 (Node::*Get)() const, void (Node::*Put)(Vector3)>
Tween NodeTween(Node* node, Vector3 end, float duration) {
    Required(node);
    return Make<Vector3>([node] { return (node->*Get)(); },
                         [node](Vector3 value) { (node->*Put)(value); }, end, duration, node);
}

}  // namespace

// The getters and setters hold raw pointers: a tween never reads or writes once its target is
// destroyed, and it is killed before the memory goes.

Tween Move(Node* node, Vector3 worldPosition, float duration) {
    return NodeTween<&Node::WorldPosition, &Node::SetWorldPosition>(node, worldPosition, duration);
}

Tween LocalMove(Node* node, Vector3 localPosition, float duration) {
    return NodeTween<&Node::LocalPosition, &Node::SetLocalPosition>(node, localPosition, duration);
}

Tween Rotate(Node* node, Vector3 worldEulerAngles, float duration) {
    return NodeTween<&Node::WorldEulerAngles, &Node::SetWorldEulerAngles>(node, worldEulerAngles,
                                                                          duration);
}

Tween LocalRotate(Node* node, Vector3 localEulerAngles, float duration) {
    return NodeTween<&Node::LocalEulerAngles, &Node::SetLocalEulerAngles>(node, localEulerAngles,
                                                                          duration);
}

Tween Scale(Node* node, Vector3 localScale, float duration) {
    return NodeTween<&Node::LocalScale, &Node::SetLocalScale>(node, localScale, duration);
}

Tween Scale(Node* node, float localScale, float duration) {
    return Scale(node, Vector3(localScale, localScale, localScale), duration);
}

Tween Fade(AlphaTarget* target, float alpha, float duration) {
    auto* object = dynamic_cast<Object*>(target);
    if (!object) throw std::invalid_argument("a fade needs a scene object to fade");
    return Make<float>([target] { return target->GetAlpha(); },
                       [target](float value) { target->SetAlpha(value); }, alpha, duration, object);
}

template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    if (!getter || !setter) throw std::invalid_argument("a tween needs a getter and a setter");
    return Make<T>(std::move(getter), std::move(setter), end, duration, nullptr);
}

Tween Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return To<float>([from] { return from; }, std::move(onValue), to, duration);
}

int KillTweensOf(Object* target, bool complete) {
    if (!target) return 0;
    return TweenManager::Current().KillTweensOf(target->GetInstanceId(), complete);
}

void KillAll(bool complete) { TweenManager::Current().KillAll(complete); }

template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

}  // namespace Engine::Tweens
