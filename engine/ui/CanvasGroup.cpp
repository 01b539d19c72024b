#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

// Every control asks this every frame for each node above it: the parts' own list answers which
// components are groups, where a dynamic_cast of each component would fail for nearly all.
bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* up = &node; up; up = up->Parent()) {
        for (int i = 0; i < up->ComponentCount(); ++i) {
            const UiPart* part = UiPart::Of(up->ComponentAt(i));
            if (!part || part->PartKind() != UiPartKind::Group) continue;
            const auto* group = static_cast<const CanvasGroup*>(part);
            if (group->IsActiveAndEnabled() && !group->interactable_) return false;
        }
    }
    return true;
}

}  // namespace Engine
