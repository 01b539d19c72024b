#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* up = &node; up; up = up->Parent())
        for (const CanvasGroup* group : up->GetComponents<CanvasGroup>())
            if (group->IsActiveAndEnabled() && !group->interactable_) return false;
    return true;
}

}  // namespace Engine
