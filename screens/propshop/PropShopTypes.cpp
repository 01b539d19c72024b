/*
 * Registers the shop's three screen types once; ShopPropDialog stands for the whole group.
 */
#include "screens/propshop/PropShopTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "screens/propshop/AddDiamondDialog.h"
#include "screens/propshop/ShopPropDialog.h"
#include "screens/propshop/ShopPropItem.h"

namespace UI {

void RegisterPropShopTypes() {
    // A repeated call stops here, before any type is registered twice.
    if (Engine::TypeRegistry::Find(typeid(ShopPropDialog))) return;
    ShopPropDialog::Register();
    ShopPropItem::Register();
    AddDiamondDialog::Register();
}

}  // namespace UI
