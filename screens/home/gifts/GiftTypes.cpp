/*
 * Registers the gift dialogs with the type registry through a static local, so the first call does
 * the work, later calls do nothing, and a new dialog needs its own line here.
 */
#include "screens/home/gifts/GiftTypes.h"

#include "screens/home/gifts/NewPlayerRewardDialog.h"
#include "screens/home/gifts/RemoveAdsDialog.h"
#include "screens/home/gifts/ScanRewardDialog.h"
#include "screens/home/gifts/TimeLimitGiftDialog.h"
#include "screens/home/gifts/VIPDialog.h"

namespace UI {

void RegisterGiftTypes() {
    static const bool registered = [] {
        VIPDialog::Register();
        TimeLimitGiftDialog::Register();
        NewPlayerRewardDialog::Register();
        RemoveAdsDialog::Register();
        ScanRewardDialog::Register();
        return true;
    }();
    (void)registered;
}

}  // namespace UI
