/*
 * Registers the mesh types through a guard that lets the work run once.
 */
#include "ui_framework/mesh/MeshTypes.h"

#include "ui_framework/mesh/CircleImage.h"
#include "ui_framework/mesh/ClipImageByMoveVert.h"
#include "ui_framework/mesh/DarkHole.h"
#include "ui_framework/mesh/DebugRectMask2D.h"
#include "ui_framework/mesh/PotSprite.h"
#include "ui_framework/mesh/QuadMask.h"
#include "ui_framework/mesh/RawImagePot.h"

namespace UI {

void RegisterMeshTypes() {
    // A static local is initialised on the first call, even with several threads calling, so the
    // lambda's registrations are not repeated.
    static const bool registered = [] {
        CircleImage::Register();
        ClipImageByMoveVert::Register();
        PotSprite::Register();
        QuadMask::Register();
        DarkHole::Register();
        DebugRectMask2D::Register();
        RawImagePot::Register();
        return true;
    }();
    (void)registered;
}

}  // namespace UI
