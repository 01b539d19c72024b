/*
 * Puts the dialogs shown around a level and the reward effects into the type registry with a
 * single call, by running the Register method of the classes concerned.
 */
#include "screens/level/dialogs/LevelDialogTypes.h"

#include "screens/level/dialogs/GamePauseDialog.h"
#include "screens/level/dialogs/GameRewardDialog.h"
#include "screens/level/dialogs/GameWinDialog.h"
#include "screens/level/dialogs/SkinTryOffer.h"
#include "screens/level/effects/CardTurnOver.h"
#include "screens/level/effects/GiftFloat.h"
#include "screens/level/effects/GiftMove.h"
#include "screens/level/effects/UnlockItemDialog.h"

namespace UI {

void RegisterLevelDialogTypes() {
    // The lambda initializes a function-local static, so it runs on the first call and later calls
    // do nothing.
    static const bool registered = [] {
        SkinTryOffer::Register();
        GameWinDialog::Register();
        GamePauseDialog::Register();
        GameRewardDialog::Register();
        UnlockItemDialog::Register();
        CardTurnOver::Register();
        GiftFloat::Register();
        GiftMove::Register();
        return true;
    }();
    (void)registered;
}

}  // namespace UI
