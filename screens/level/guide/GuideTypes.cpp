/*
 * Registers both tutorial screens once; finding GuideBoard already registered counts as proof that
 * both are.
 */
#include "screens/level/guide/GuideTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "screens/level/guide/GuideBoard.h"
#include "screens/level/guide/GuideDialog.h"

namespace UI {

void RegisterGuideTypes() {
    if (Engine::TypeRegistry::Find(typeid(GuideBoard))) return;
    GuideBoard::Register();
    GuideDialog::Register();
}

}  // namespace UI
