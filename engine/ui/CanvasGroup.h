#pragma once
// Settings for a whole subtree of UI: its opacity multiplies into everything below (groups inside
// groups multiply), it can make every control below non-interactable, and it can let pointers
// pass through everything below to what lies underneath. A disabled group has no effect.
#include "engine/core/Behaviour.h"
#include "engine/tween/AlphaTarget.h"
#include "engine/ui/UiPart.h"

namespace Engine {

class CanvasGroup final : public Behaviour, public AlphaTarget, public UiPart {
public:
    CanvasGroup() : UiPart(this) {}
    UiPartKind PartKind() const override { return UiPartKind::Group; }

    float GetAlpha() const override { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha) override;
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // Whether the groups at and above the node allow controls there to be used.
    static bool AllowsInteraction(const Node& node);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace Engine
