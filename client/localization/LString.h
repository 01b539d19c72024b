/*
 * Holds no logic: the constants are string views over literals, so they last for the whole
 * program, need no allocation and can be passed by value. Being inline, each has one shared
 * definition however many sources include the header. The compiler checks the identifier where it
 * is used, but not that the literal beside it matches the identifier or that a dictionary has such
 * an entry. Adding a key therefore means writing the same text twice here and giving the
 * dictionaries an entry for it.
 */
#pragma once
// The names of the three text dictionaries, and the keys the code looks texts up by. Each key
// constant is the text of its own name, so a mistyped key fails to compile instead of showing the
// key to the player.
#include <string_view>

namespace KPlugin::Localization::LString {

// In these three the value is the name without "Load_", so the rule that a constant holds its own
// name starts after them. They name whole dictionaries, not texts: taken as an LResources path,
// "ScriptText" is also tried as "en/ScriptText".
inline constexpr std::string_view Load_ZuvoText = "ZuvoText";
inline constexpr std::string_view Load_ScriptText = "ScriptText";
inline constexpr std::string_view Load_UIPrefabText = "UIPrefabText";

// From here on identifier and literal are the same text, letter case included. Rename both
// together, or the code compiles and looks up a different key.
inline constexpr std::string_view ZuvoAdDialog_Content_BtnReward_Text =
    "ZuvoAdDialog_Content_BtnReward_Text";
inline constexpr std::string_view ZVPass_Login_Title = "ZVPass_Login_Title";
inline constexpr std::string_view ZVPass_Login_UserName_UserNameInit =
    "ZVPass_Login_UserName_UserNameInit";
inline constexpr std::string_view ZVPass_Login_Password_PasswordInit =
    "ZVPass_Login_Password_PasswordInit";
inline constexpr std::string_view ZVPass_Login_LoginButton_Text = "ZVPass_Login_LoginButton_Text";
inline constexpr std::string_view ZVPass_Login_QuickLoginButton_Text =
    "ZVPass_Login_QuickLoginButton_Text";
// Ends without "_Text", unlike the two other button keys of this group, so the suffix cannot be
// assumed when a key is built by analogy.
inline constexpr std::string_view ZVPass_Login_FindPasswordButton =
    "ZVPass_Login_FindPasswordButton";
inline constexpr std::string_view ZVPass_Login_RegisterButton_Text =
    "ZVPass_Login_RegisterButton_Text";
inline constexpr std::string_view ZVPass_Register_Title = "ZVPass_Register_Title";
inline constexpr std::string_view ZVPass_Register_UserName_UserNameInit =
    "ZVPass_Register_UserName_UserNameInit";
inline constexpr std::string_view ZVPass_Register_Password_PasswordInit =
    "ZVPass_Register_Password_PasswordInit";
// The second password key of the register group. Its middle part is "Check" while its ending
// repeats that of the key above, so compare the middle when choosing between them.
inline constexpr std::string_view ZVPass_Register_Check_PasswordInit =
    "ZVPass_Register_Check_PasswordInit";
inline constexpr std::string_view ZVPass_Register_UserAgreement = "ZVPass_Register_UserAgreement";
inline constexpr std::string_view ZVPass_FindPassword_Tip = "ZVPass_FindPassword_Tip";
// Stands among the ZVPass keys but has its own prefix; a search by prefix, not by position, finds
// the whole of a group.
inline constexpr std::string_view QRCodeDialog_Pos_Tip = "QRCodeDialog_Pos_Tip";
inline constexpr std::string_view ZVPass_About_Title = "ZVPass_About_Title";
inline constexpr std::string_view ZVPass_About_FeedBackButton_Text =
    "ZVPass_About_FeedBackButton_Text";
inline constexpr std::string_view ZVPass_About_TermsButton_Text = "ZVPass_About_TermsButton_Text";
inline constexpr std::string_view ZVPass_About_PrivacyButton_Text =
    "ZVPass_About_PrivacyButton_Text";
// Numbering pattern of several groups below: the first text has no number and the second ends in
// "_1".
inline constexpr std::string_view GAMECLIENT_ZVPASSLOGIN_REQUESTCALLBACK =
    "GAMECLIENT_ZVPASSLOGIN_REQUESTCALLBACK";
inline constexpr std::string_view GAMECLIENT_ZVPASSLOGIN_REQUESTCALLBACK_1 =
    "GAMECLIENT_ZVPASSLOGIN_REQUESTCALLBACK_1";
inline constexpr std::string_view UI_ZVPASSUI_DOLOGIN = "UI_ZVPASSUI_DOLOGIN";
inline constexpr std::string_view UI_ZVPASSUI_DOLOGIN_1 = "UI_ZVPASSUI_DOLOGIN_1";
// Four texts share this stem, the plain one and "_1" to "_3", so the fourth text is "_3". A
// further one would take "_4" without disturbing the present keys.
inline constexpr std::string_view UI_ZVPASSUI_DOREGISTER = "UI_ZVPASSUI_DOREGISTER";
inline constexpr std::string_view UI_ZVPASSUI_DOREGISTER_1 = "UI_ZVPASSUI_DOREGISTER_1";
inline constexpr std::string_view UI_ZVPASSUI_DOREGISTER_2 = "UI_ZVPASSUI_DOREGISTER_2";
inline constexpr std::string_view UI_ZVPASSUI_DOREGISTER_3 = "UI_ZVPASSUI_DOREGISTER_3";
inline constexpr std::string_view UI_ZVPASSUI_DOCHECK = "UI_ZVPASSUI_DOCHECK";
// Keys with the "UI_GAMEBOARD_ON" stem are separate from the "UI_GAMEBOARD_CONTENT_PROP" ones
// further down, though both groups have a REVOKE entry.
inline constexpr std::string_view UI_GAMEBOARD_ONADDBOTTLECLICK = "UI_GAMEBOARD_ONADDBOTTLECLICK";
inline constexpr std::string_view UI_GAMEBOARD_ONREVOKECLICK = "UI_GAMEBOARD_ONREVOKECLICK";
// The stem says PIGGYBANKBOARD; the PIGGYBANKDIALOG keys below are another group. This one also
// runs from the plain key to "_3".
inline constexpr std::string_view UI_PIGGYBANKBOARD_ONWITHDRAWCLICK =
    "UI_PIGGYBANKBOARD_ONWITHDRAWCLICK";
inline constexpr std::string_view UI_PIGGYBANKBOARD_ONWITHDRAWCLICK_1 =
    "UI_PIGGYBANKBOARD_ONWITHDRAWCLICK_1";
inline constexpr std::string_view UI_PIGGYBANKBOARD_ONWITHDRAWCLICK_2 =
    "UI_PIGGYBANKBOARD_ONWITHDRAWCLICK_2";
inline constexpr std::string_view UI_PIGGYBANKBOARD_ONWITHDRAWCLICK_3 =
    "UI_PIGGYBANKBOARD_ONWITHDRAWCLICK_3";
// Its companion "_1" comes after the two UTILITY keys, so look past them before adding a number to
// this stem.
inline constexpr std::string_view GUIDEBOARD_STARTGUIDEBALL = "GUIDEBOARD_STARTGUIDEBALL";
// Utility::Ads_ShowVideo shows this text when the video's answer does not report success, and the
// "_1" text when no video is ready. It passes both keys as literals, so renaming these constants
// does not change that code, and the compiler will not point to it.
inline constexpr std::string_view UTILITY_CHECKUPDATETIMER = "UTILITY_CHECKUPDATETIMER";
inline constexpr std::string_view UTILITY_CHECKUPDATETIMER_1 = "UTILITY_CHECKUPDATETIMER_1";
inline constexpr std::string_view GUIDEBOARD_STARTGUIDEBALL_1 = "GUIDEBOARD_STARTGUIDEBALL_1";
inline constexpr std::string_view UI_RewardDialog_Trans_RewardOpen1_Money =
    "UI_RewardDialog_Trans_RewardOpen1_Money";
// Mixed-case and upper-case stems are different keys: GameBoard_Level does not belong to the
// UI_GAMEBOARD group, and C++ tells the identifiers apart by case as well.
inline constexpr std::string_view GameBoard_Level = "GameBoard_Level";
// Written with a capital L in "DiaLog", as is the next key, while the ShopDialog_Content keys have
// a small one. Copy the name instead of retyping it.
inline constexpr std::string_view ShopDiaLog_Tips = "ShopDiaLog_Tips";
inline constexpr std::string_view ShopDiaLog_Coin_Tips = "ShopDiaLog_Coin_Tips";
inline constexpr std::string_view Share_Text = "Share_Text";
// A prefix of the two Push_Text_Title keys below, so a text search for it finds all three.
inline constexpr std::string_view Push_Text = "Push_Text";
inline constexpr std::string_view Push_Text_Title_RedPackage = "Push_Text_Title_RedPackage";
inline constexpr std::string_view Push_Text_Title_Normal = "Push_Text_Title_Normal";
inline constexpr std::string_view SignItem_SetOrigin = "SignItem_SetOrigin";
// Here numbering starts at 1, with no plain key and no underscore before the digit. The stem is
// LuckTurnModule; LuckyTurnModule, with a "y", is used by two other keys below.
inline constexpr std::string_view LuckTurnModule_Item1 = "LuckTurnModule_Item1";
inline constexpr std::string_view LuckTurnModule_Item2 = "LuckTurnModule_Item2";
inline constexpr std::string_view LuckTurnModule_Item3 = "LuckTurnModule_Item3";
inline constexpr std::string_view LuckTurnModule_GetCoin = "LuckTurnModule_GetCoin";
inline constexpr std::string_view AddDiamondDialog_OnUiShow = "AddDiamondDialog_OnUiShow";
inline constexpr std::string_view GamePauseDialog_LevelInfo = "GamePauseDialog_LevelInfo";
inline constexpr std::string_view GamePauseDialog_GetSuccess = "GamePauseDialog_GetSuccess";
// The stem is BuyPronDialog, with an "n". The BuyPropDialog keys further down differ from it by
// that one letter and are separate entries, so a slip between the two stems is caught only if the
// rest of the name does not exist there.
inline constexpr std::string_view BuyPronDialog_RefreshInfo1 = "BuyPronDialog_RefreshInfo1";
inline constexpr std::string_view BuyPronDialog_RefreshInfo2 = "BuyPronDialog_RefreshInfo2";
// UI_COIN_NOT_ENOUGH below is a second key with similar wording. A changed text under one does not
// reach code that uses the other.
inline constexpr std::string_view BuyPronDialog_CoinNotEnough = "BuyPronDialog_CoinNotEnough";
inline constexpr std::string_view BuyPronDialog_BuySuccess = "BuyPronDialog_BuySuccess";
inline constexpr std::string_view LuckyTurnUpgradeDialog_BtnOK1 = "LuckyTurnUpgradeDialog_BtnOK1";
inline constexpr std::string_view LuckyTurnUpgradeDialog_BtnOK2 = "LuckyTurnUpgradeDialog_BtnOK2";
inline constexpr std::string_view DailySignDialog_ReFreshBtnVipText =
    "DailySignDialog_ReFreshBtnVipText";
// Both the LuckyTurnDialog stem, used here, and LuckTurnDialog, used by the Content_BG button keys
// below, are in use. Search for both when looking for every key of this kind.
inline constexpr std::string_view LuckyTurnDialog_RefreshInfo = "LuckyTurnDialog_RefreshInfo";
inline constexpr std::string_view LuckyTurnDialog_BtnAds = "LuckyTurnDialog_BtnAds";
inline constexpr std::string_view PiggyBankDialog_OnBuyAdsBtnClick =
    "PiggyBankDialog_OnBuyAdsBtnClick";
// Both spellings occur within this one name, "LuckyTurn" first and "LuckTurn" after it. A blanket
// replacement of either one would change the key.
inline constexpr std::string_view LuckyTurnModule_InitLuckTurnItemInfo1 =
    "LuckyTurnModule_InitLuckTurnItemInfo1";
inline constexpr std::string_view LuckyTurnModule_InitLuckTurnItemInfo2 =
    "LuckyTurnModule_InitLuckTurnItemInfo2";
inline constexpr std::string_view ShopItem_OnPointerClick = "ShopItem_OnPointerClick";
// Upper-case key with the stem ADDBOTTLEDIALOG; BuyBottleDialog_Content_BG_TimesInfos below has a
// different stem and a plural ending.
inline constexpr std::string_view UI_ADDBOTTLEDIALOG_CONTENT_TIMESINFO =
    "UI_ADDBOTTLEDIALOG_CONTENT_TIMESINFO";
inline constexpr std::string_view UI_MAINBOARD_BTNADDDIAMOND = "UI_MAINBOARD_BTNADDDIAMOND";
// The three PROP keys end in REVOKE, TRANS and AUTO, whereas the ScanRewardDialog_Prop keys end in
// Revoke, Trans, Magic and Coins. The endings do not map one to one, so do not derive one group's
// key from the other's.
inline constexpr std::string_view UI_GAMEBOARD_CONTENT_PROP_REVOKE =
    "UI_GAMEBOARD_CONTENT_PROP_REVOKE";
inline constexpr std::string_view UI_GAMEBOARD_CONTENT_PROP_TRANS =
    "UI_GAMEBOARD_CONTENT_PROP_TRANS";
inline constexpr std::string_view UI_GAMEBOARD_CONTENT_PROP_AUTO = "UI_GAMEBOARD_CONTENT_PROP_AUTO";
inline constexpr std::string_view UI_PIGGYBANKDIALOG_GET_MONEY = "UI_PIGGYBANKDIALOG_GET_MONEY";
// Three separate texts numbered from 1; there is no IsUnlockItem without a number.
inline constexpr std::string_view UnLockItemDialog_IsUnlockItem1 = "UnLockItemDialog_IsUnlockItem1";
inline constexpr std::string_view UnLockItemDialog_IsUnlockItem2 = "UnLockItemDialog_IsUnlockItem2";
inline constexpr std::string_view UnLockItemDialog_IsUnlockItem3 = "UnLockItemDialog_IsUnlockItem3";
inline constexpr std::string_view UI_TRY_WALLPAPER = "UI_TRY_WALLPAPER";
inline constexpr std::string_view UI_TRY_BURET = "UI_TRY_BURET";
inline constexpr std::string_view UI_TRY_BALL = "UI_TRY_BALL";
// ScanRewardDialog_Comfirm, near the end of the header, differs from this key by one letter. Both
// exist, so mistaking one for the other compiles and selects another entry.
inline constexpr std::string_view ScanRewardDialog_Confirm = "ScanRewardDialog_Confirm";
inline constexpr std::string_view ScanRewardDialog_Prop_Revoke = "ScanRewardDialog_Prop_Revoke";
inline constexpr std::string_view ScanRewardDialog_Prop_Trans = "ScanRewardDialog_Prop_Trans";
inline constexpr std::string_view ScanRewardDialog_Prop_Magic = "ScanRewardDialog_Prop_Magic";
inline constexpr std::string_view ScanRewardDialog_Prop_Coins = "ScanRewardDialog_Prop_Coins";
inline constexpr std::string_view GuideDialog_Title_1 = "GuideDialog_Title_1";
inline constexpr std::string_view GuideDialog_Title_2 = "GuideDialog_Title_2";
inline constexpr std::string_view GuideDialog_Title_3 = "GuideDialog_Title_3";
// Numbered from 1 with an underscore and no plain form, unlike the BTNTRIAL keys below, where the
// plain form comes first.
inline constexpr std::string_view UI_PIGGYBANKDIALOG_REFRESHSLIDERVALUE_1 =
    "UI_PIGGYBANKDIALOG_REFRESHSLIDERVALUE_1";
inline constexpr std::string_view UI_PIGGYBANKDIALOG_REFRESHSLIDERVALUE_2 =
    "UI_PIGGYBANKDIALOG_REFRESHSLIDERVALUE_2";
inline constexpr std::string_view UI_PIGGYBANKDIALOG_ONBUYBTNCLICK =
    "UI_PIGGYBANKDIALOG_ONBUYBTNCLICK";
inline constexpr std::string_view GAMEUI_SHOPITEM_BTNCONSUMABLE = "GAMEUI_SHOPITEM_BTNCONSUMABLE";
inline constexpr std::string_view UI_TIMELIMITGIFTDIALOG_TXT_TIME =
    "UI_TIMELIMITGIFTDIALOG_TXT_TIME";
// TRIAL and RETRIAL each have a plain key and a "_1" key, four in all. They are not listed side by
// side: the plain RETRIAL key comes last, after the ONUISHOWARGS key.
inline constexpr std::string_view UI_REMOVEADSDIALOG_BTNTRIAL = "UI_REMOVEADSDIALOG_BTNTRIAL";
inline constexpr std::string_view UI_REMOVEADSDIALOG_BTNTRIAL_1 = "UI_REMOVEADSDIALOG_BTNTRIAL_1";
inline constexpr std::string_view UI_REMOVEADSDIALOG_BTNRETRIAL_1 =
    "UI_REMOVEADSDIALOG_BTNRETRIAL_1";
inline constexpr std::string_view UI_REMOVEADSDIALOG_ONUISHOWARGS =
    "UI_REMOVEADSDIALOG_ONUISHOWARGS";
inline constexpr std::string_view UI_REMOVEADSDIALOG_BTNRETRIAL = "UI_REMOVEADSDIALOG_BTNRETRIAL";
inline constexpr std::string_view UI_BUYPROPDIALOG_BTNOK = "UI_BUYPROPDIALOG_BTNOK";
inline constexpr std::string_view UI_COIN_NOT_ENOUGH = "UI_COIN_NOT_ENOUGH";
inline constexpr std::string_view UI_GET_ITEM_SUCCESS = "UI_GET_ITEM_SUCCESS";
inline constexpr std::string_view UI_SHOPDIALOG_NOADS_TEXT = "UI_SHOPDIALOG_NOADS_TEXT";
inline constexpr std::string_view UI_VIPDIALOG_FREETRIAL = "UI_VIPDIALOG_FREETRIAL";
// The second text of this stem is "_2"; there is no "_1", so a name built by the usual pattern
// fails to compile.
inline constexpr std::string_view UI_VIPDIALOG_GREATDEAL = "UI_VIPDIALOG_GREATDEAL";
inline constexpr std::string_view UI_VIPDIALOG_GREATDEAL_2 = "UI_VIPDIALOG_GREATDEAL_2";
inline constexpr std::string_view LocalizationBoard_Text = "LocalizationBoard_Text";
// The number jumps from the plain key to "_4". Numbers in these names are part of the key, not a
// count, and gaps should not be closed by renumbering.
inline constexpr std::string_view LocalizationBoard_Text_4 = "LocalizationBoard_Text_4";
inline constexpr std::string_view MainBoard_Button_Text = "MainBoard_Button_Text";
inline constexpr std::string_view MainBoard_Main_Btn_Play_Text = "MainBoard_Main_Btn_Play_Text";
// AddDiamondDialog_Content_BG_Title_3 near the end extends this name. The two are independent
// keys, and the shorter one is not a fallback for the longer here.
inline constexpr std::string_view AddDiamondDialog_Content_BG_Title =
    "AddDiamondDialog_Content_BG_Title";
inline constexpr std::string_view AddDiamondDialog_Content_BG_BottomBtn_OK_Text =
    "AddDiamondDialog_Content_BG_BottomBtn_OK_Text";
// "BG" appears twice in a row on purpose of the match between name and literal; shortening it to a
// single "BG" on one side would break that match.
inline constexpr std::string_view DailySignDialog_Content_BG_BG_Title =
    "DailySignDialog_Content_BG_BG_Title";
inline constexpr std::string_view DailySignDialog_Content_BG_Buttons_AdsBtn_Text =
    "DailySignDialog_Content_BG_Buttons_AdsBtn_Text";
inline constexpr std::string_view DailySignDialog_Content_BG_Buttons_SignBtn_Text =
    "DailySignDialog_Content_BG_Buttons_SignBtn_Text";
inline constexpr std::string_view LuckTurnDialog_Content_BG_AdsButton_Text =
    "LuckTurnDialog_Content_BG_AdsButton_Text";
inline constexpr std::string_view LuckTurnDialog_Content_BG_UpgradeButton_Text =
    "LuckTurnDialog_Content_BG_UpgradeButton_Text";
inline constexpr std::string_view ShopDialog_Content_Top_Title = "ShopDialog_Content_Top_Title";
// The three toggle keys differ only in the word after "Tog_": Ball, Buret or Wallpaper. The UI_TRY
// keys above use the same three words in upper case.
inline constexpr std::string_view ShopDialog_Content_Top_ToggleGroup_Tog_Ball_Text =
    "ShopDialog_Content_Top_ToggleGroup_Tog_Ball_Text";
inline constexpr std::string_view ShopDialog_Content_Top_ToggleGroup_Tog_Buret_Text =
    "ShopDialog_Content_Top_ToggleGroup_Tog_Buret_Text";
inline constexpr std::string_view ShopDialog_Content_Top_ToggleGroup_Tog_Wallpaper_Text =
    "ShopDialog_Content_Top_ToggleGroup_Tog_Wallpaper_Text";
inline constexpr std::string_view ShopDialog_Content_DisplayContent_UnlockInfo =
    "ShopDialog_Content_DisplayContent_UnlockInfo";
inline constexpr std::string_view AddBottleDialog_Content_BG_BtnAddBottle_Text =
    "AddBottleDialog_Content_BG_BtnAddBottle_Text";
inline constexpr std::string_view AddBottleDialog_Content_BG_BtnPlay_Text =
    "AddBottleDialog_Content_BG_BtnPlay_Text";
// BuyBottleDialog, BuyPropDialog and AddBottleDialog are three stems with similar Content_BG
// endings, so check the first part of the name as well as the ending.
inline constexpr std::string_view BuyBottleDialog_Content_BG_Title =
    "BuyBottleDialog_Content_BG_Title";
inline constexpr std::string_view BuyPropDialog_Content_BG_Title = "BuyPropDialog_Content_BG_Title";
inline constexpr std::string_view BuyPropDialog_Content_BG_BtnBuy_Text =
    "BuyPropDialog_Content_BG_BtnBuy_Text";
inline constexpr std::string_view GameWinDialog_Content_Title_TitleText =
    "GameWinDialog_Content_Title_TitleText";
// This key and the next are written "GameWindIALOG", unlike the GameWinDialog keys on either side.
// Automatic case conversion of these names would produce keys that are not declared here.
inline constexpr std::string_view GameWindIALOG_Content_Full_AdBtn_Text1 =
    "GameWindIALOG_Content_Full_AdBtn_Text1";
inline constexpr std::string_view GameWindIALOG_Content_Full_NextBtn_Text1 =
    "GameWindIALOG_Content_Full_NextBtn_Text1";
inline constexpr std::string_view LuckyTurnUpgradeDialog_Content_Title =
    "LuckyTurnUpgradeDialog_Content_Title";
inline constexpr std::string_view LuckyTurnUpgradeDialog_Content_Tips =
    "LuckyTurnUpgradeDialog_Content_Tips";
inline constexpr std::string_view PiggyBankDialog_Content_BG_Title =
    "PiggyBankDialog_Content_BG_Title";
// Text2 is listed before Text1, so the order of declaration says nothing about the number.
inline constexpr std::string_view PiggyBankDialog_Content_BottomBtn_OKAds_Text2 =
    "PiggyBankDialog_Content_BottomBtn_OKAds_Text2";
inline constexpr std::string_view PiggyBankDialog_Content_BottomBtn_OKAds_Text1 =
    "PiggyBankDialog_Content_BottomBtn_OKAds_Text1";
inline constexpr std::string_view PiggyBankDialog_Content_Slider_Des =
    "PiggyBankDialog_Content_Slider_Des";
inline constexpr std::string_view GamePauseDialog_Content_BG_PauseText =
    "GamePauseDialog_Content_BG_PauseText";
inline constexpr std::string_view GamePauseDialog_Content_MiddleBtn_TrySkinFrame_TrySkin_Text =
    "GamePauseDialog_Content_MiddleBtn_TrySkinFrame_TrySkin_Text";
inline constexpr std::string_view GamePauseDialog_Content_MiddleBtn_Ads_Text =
    "GamePauseDialog_Content_MiddleBtn_Ads_Text";
// The unusual capitals in "dAILYdRAW" are part of both the name and the literal, and have to be
// kept in both or changed in both.
inline constexpr std::string_view GamePauseDialog_Content_MiddleBtn_dAILYdRAW_Text =
    "GamePauseDialog_Content_MiddleBtn_dAILYdRAW_Text";
inline constexpr std::string_view SettingDialog_Content_BackGround_Btns_Btn_Level_Text =
    "SettingDialog_Content_BackGround_Btns_Btn_Level_Text";
inline constexpr std::string_view BuyBottleDialog_Content_BG_TimesInfos =
    "BuyBottleDialog_Content_BG_TimesInfos";
// The lower-case "bg" and the missing "Content" set this key apart from the other DailySignDialog
// button keys above.
inline constexpr std::string_view DailySignDialog_bg_Buttons_Tip = "DailySignDialog_bg_Buttons_Tip";
inline constexpr std::string_view GameRewardDialog_Full_NextBtn_Text =
    "GameRewardDialog_Full_NextBtn_Text";
inline constexpr std::string_view ShopDialog_Content_DisplayContent_BtnUnlock_Text =
    "ShopDialog_Content_DisplayContent_BtnUnlock_Text";
inline constexpr std::string_view GameWinDialog_Content_BG_BOX_Tips =
    "GameWinDialog_Content_BG_BOX_Tips";
inline constexpr std::string_view ScanRewardDialog_Title = "ScanRewardDialog_Title";
inline constexpr std::string_view ScanRewardDialog_Comfirm = "ScanRewardDialog_Comfirm";
inline constexpr std::string_view GuideDialog_SkipText = "GuideDialog_SkipText";
// Has "BG" between "Content" and "MiddleBtn"; the other GamePauseDialog MiddleBtn keys do not.
inline constexpr std::string_view GamePauseDialog_Content_BG_MiddleBtn_AllWallpaperUnlock_Text =
    "GamePauseDialog_Content_BG_MiddleBtn_AllWallpaperUnlock_Text";
inline constexpr std::string_view TimeLimitGiftDialog_Content_BG_Title =
    "TimeLimitGiftDialog_Content_BG_Title";
inline constexpr std::string_view NewPlayerRewardDialog_Content_BG_Title =
    "NewPlayerRewardDialog_Content_BG_Title";
inline constexpr std::string_view VIPDialog_Content_BG_Title = "VIPDialog_Content_BG_Title";
inline constexpr std::string_view VIPDialog_Content_BG_MiddleBtn_FreeTrial_Text =
    "VIPDialog_Content_BG_MiddleBtn_FreeTrial_Text";
inline constexpr std::string_view VIPDialog_Content_BG_MiddleBtn_GreatDeal_Text =
    "VIPDialog_Content_BG_MiddleBtn_GreatDeal_Text";
inline constexpr std::string_view VIPDialog_Content_BG_MiddleBtn_VIPRewards_RemoveADs_Text =
    "VIPDialog_Content_BG_MiddleBtn_VIPRewards_RemoveADs_Text";
inline constexpr std::string_view VIPDialog_Content_BG_MiddleBtn_VIPRewards_Revivaleveryday_Text =
    "VIPDialog_Content_BG_MiddleBtn_VIPRewards_Revivaleveryday_Text";
// Has no "VIPRewards" part, unlike the two keys above it, so a search for that word misses this
// one.
inline constexpr std::string_view VIPDialog_Content_BG_MiddleBtn_GridsRevival_Text =
    "VIPDialog_Content_BG_MiddleBtn_GridsRevival_Text";
inline constexpr std::string_view RemoveAdsDialog_Content_BG_Reward =
    "RemoveAdsDialog_Content_BG_Reward";
// The same stem also has BtnBuy_Text above; OK_Text under BottomBtn is a separate entry.
inline constexpr std::string_view BuyPropDialog_Content_BG_BottomBtn_OK_Text =
    "BuyPropDialog_Content_BG_BottomBtn_OK_Text";
inline constexpr std::string_view RemoveAdsDialog_Content_BG_BottomBtn_ReTrial_Text =
    "RemoveAdsDialog_Content_BG_BottomBtn_ReTrial_Text";
inline constexpr std::string_view ShopDialog_Content_BG_Title = "ShopDialog_Content_BG_Title";
inline constexpr std::string_view AddDiamondDialog_Content_BG_Title_3 =
    "AddDiamondDialog_Content_BG_Title_3";
inline constexpr std::string_view VIPDialog_Bottle = "VIPDialog_Bottle";
inline constexpr std::string_view VIPDialog_LuckTurn = "VIPDialog_LuckTurn";
inline constexpr std::string_view Shop_Time_Limit = "Shop_Time_Limit";
inline constexpr std::string_view Feedback_Content_Email = "Feedback_Content_Email";
inline constexpr std::string_view Feedback_Content_Tips_Text = "Feedback_Content_Tips_Text";
inline constexpr std::string_view Feedback_Content_Title_Text = "Feedback_Content_Title_Text";

}  // namespace KPlugin::Localization::LString
