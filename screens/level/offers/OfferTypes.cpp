/*
 * Registers the three in-level offer dialogs; AddBottleDialog, registered first, serves as the
 * marker that makes a repeated call do nothing.
 */
#include "screens/level/offers/OfferTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "screens/level/offers/AddBottleDialog.h"
#include "screens/level/offers/BuyBottleDialog.h"
#include "screens/level/offers/BuyPropDialog.h"

namespace UI {

void RegisterOfferTypes() {
    if (Engine::TypeRegistry::Find(typeid(AddBottleDialog))) return;
    AddBottleDialog::Register();
    BuyBottleDialog::Register();
    BuyPropDialog::Register();
}

}  // namespace UI
