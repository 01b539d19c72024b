/*
 * Gathers the type registrations of the separate screen areas behind one function, so a caller
 * needs a single call before templates name these types. Some areas supply a free function for
 * this, while LevelBoard, GameBoard, CoinDiamond and ShopDialog are registered through their own
 * static Register.
 */
#include "screens/ScreenTypes.h"

#include "screens/account/AccountTypes.h"
#include "screens/currency/CoinDiamond.h"
#include "screens/home/HomeTypes.h"
#include "screens/home/audio/AudioManager.h"
#include "screens/home/gifts/GiftTypes.h"
#include "screens/level/LevelBoard.h"
#include "screens/level/board/GameBoard.h"
#include "screens/level/dialogs/LevelDialogTypes.h"
#include "screens/level/guide/GuideTypes.h"
#include "screens/level/offers/OfferTypes.h"
#include "screens/piggybank/PiggyBankTypes.h"
#include "screens/propshop/PropShopTypes.h"
#include "screens/settings/SettingTypes.h"
#include "screens/skins/ShopDialog.h"
#include "screens/tips/TipTypes.h"
#include "screens/widgets/WidgetTypes.h"

namespace UI {

void RegisterScreenTypes() {
    RegisterHomeTypes();
    RegisterGiftTypes();
    RegisterAudioManagerTypes();
    RegisterSettingTypes();
    RegisterTipTypes();
    RegisterWidgetTypes();
    LevelBoard::Register();
    RegisterGuideTypes();
    GameBoard::Register();
    RegisterLevelDialogTypes();
    RegisterOfferTypes();
    RegisterPropShopTypes();
    CoinDiamond::Register();
    // Leads to the Register methods of ZVPassUI, QRCodeDialog and FeedBackDialog.
    RegisterAccountTypes();
    RegisterPiggyBankTypes();
    ShopDialog::Register();
}

}  // namespace UI
