/*
 * Sets and reads the grey flag of graphics, and keeps a button's images in step with whether it
 * can be used.
 */
#include "ui_framework/effects/UGUIGrey.h"

#include "engine/ui/UiImage.h"

namespace UI {

void UGUIGrey::SetGreyMaterail(Engine::Graphic* graphic, bool grey) {
    if (graphic) graphic->SetGrey(grey);
}

bool UGUIGrey::IsGrey(const Engine::Graphic* graphic) { return graphic && graphic->IsGrey(); }

void UGUIGrey::SetBtnDisableGrey(Engine::Selectable* button, bool enable) {
    if (!button) return;
    button->SetInteractable(enable);
    // The sense flips here: enable false passes grey true.
    for (Engine::UiImage* image : button->GetNode()->GetComponentsInChildren<Engine::UiImage>(true))
        SetGreyMaterail(image, !enable);
}

}  // namespace UI
