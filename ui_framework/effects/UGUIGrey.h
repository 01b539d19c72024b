#pragma once
// The grey look of controls that cannot be used. Our graphics carry the look themselves (a grey
// copy of the sprite page and a grey vertex colour, engine/ui/Graphic.h), so greying needs no
// shared material: a graphic is grey exactly while its own flag says so.
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace UI {

class UGUIGrey {
public:
    UGUIGrey() = delete;

    // Grey, or back to the normal look; a null graphic is ignored.
    static void SetGreyMaterail(Engine::Graphic* graphic, bool grey);
    // Focus navigation skips controls that read grey.
    static bool IsGrey(const Engine::Graphic* graphic);
    // The button becomes usable exactly when `enable`, and every image below it, hidden ones
    // included so they read right when shown later, turns grey exactly when it is not.
    static void SetBtnDisableGrey(Engine::Selectable* button, bool enable);
};

}  // namespace UI
