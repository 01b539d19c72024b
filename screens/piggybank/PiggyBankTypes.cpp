/*
 * Registers the piggy bank's dialog and cash page together; finding PiggyBankDialog in the
 * registry makes a repeated call do nothing.
 */
#include "screens/piggybank/PiggyBankTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "screens/piggybank/PiggyBankBoard.h"
#include "screens/piggybank/PiggyBankDialog.h"

namespace UI {

void RegisterPiggyBankTypes() {
    if (Engine::TypeRegistry::Find(typeid(PiggyBankDialog))) return;
    PiggyBankDialog::Register();
    PiggyBankBoard::Register();
}

}  // namespace UI
