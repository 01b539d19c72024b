/*
 * Reduces the interactable flag, the node's activity, the canvas groups and two pointer flags to
 * one of four states, and puts that state on the target graphic. A pointer event flips its flag
 * and calls RefreshLook, which compares the current state with the last one shown and calls Show
 * when they differ. LateUpdate repeats that comparison, which catches a change that reaches the
 * control without a call to it.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

namespace Engine {

Color ColorBlock::For(SelectionState state) const {
    Color c = normal;
    switch (state) {
        case SelectionState::Normal:
            c = normal;
            break;
        case SelectionState::Highlighted:
            c = highlighted;
            break;
        case SelectionState::Pressed:
            c = pressed;
            break;
        case SelectionState::Disabled:
            c = disabled;
            break;
    }
    // The multiplier scales alpha along with the colour and nothing is clamped here: with a
    // multiplier of 2, the default disabled colour comes out as 1.568 grey at alpha 1.
    return {c.r * multiplier, c.g * multiplier, c.b * multiplier, c.a * multiplier};
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    RefreshLook();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*GetNode());
}

void Selectable::SetStateSprite(SelectionState state, std::shared_ptr<const Sprite> sprite) {
    switch (state) {
        case SelectionState::Highlighted:
            highlightedSprite_ = std::move(sprite);
            break;
        case SelectionState::Pressed:
            pressedSprite_ = std::move(sprite);
            break;
        case SelectionState::Disabled:
            disabledSprite_ = std::move(sprite);
            break;
        case SelectionState::Normal:
            break;  // the image's own sprite
    }
}

const std::shared_ptr<const Sprite>& Selectable::StateSprite(SelectionState state) const {
    static const std::shared_ptr<const Sprite> none;
    switch (state) {
        case SelectionState::Highlighted:
            return highlightedSprite_;
        case SelectionState::Pressed:
            return pressedSprite_;
        case SelectionState::Disabled:
            return disabledSprite_;
        case SelectionState::Normal:
            break;
    }
    return none;
}

SelectionState Selectable::CurrentState() const {
    // The order sets the priority: an unusable control reads Disabled whatever the pointer does. A
    // press dragged off the control reads Normal, and reads Pressed again if the pointer returns
    // while still held.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pointerDown_ = true;
    RefreshLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
    RefreshLook();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    RefreshLook();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    RefreshLook();
}

void Selectable::OnCreated() {
    if (!targetGraphic_) targetGraphic_ = GetNode()->GetComponent<Graphic>();
}

void Selectable::OnEnabled() { RefreshLook(); }

void Selectable::OnDisabled() {
    pointerInside_ = pointerDown_ = false;
    // RefreshLook returns early unless the control is active and enabled, so the normal look goes
    // through Show directly.
    Show(SelectionState::Normal);
}

void Selectable::LateUpdate() { RefreshLook(); }

void Selectable::RefreshLook() {
    if (!IsActiveAndEnabled()) return;
    const SelectionState state = CurrentState();
    // shown_ starts empty, so the first refresh goes through even when the state is Normal.
    if (shown_ != state) Show(state);
}

void Selectable::Show(SelectionState state) {
    shown_ = state;
    Graphic* target = targetGraphic_.Get();
    if (!target) return;
    // Both the tint and the override sprite are written whatever the transition, so the one not in
    // use goes back to white or to none.
    target->SetTransitionTint(transition_ == Transition::ColorTint ? colors_.For(state)
                                                                   : Color::White());
    if (auto* image = dynamic_cast<UiImage*>(target))
        image->SetOverrideSprite(transition_ == Transition::SpriteSwap ? StateSprite(state)
                                                                       : nullptr);
}

}  // namespace Engine
