// The names the level screen's templates use.
#include "engine/reflection/TypeRegistry.h"
#include "screens/level/board/BottleFocus.h"
#include "screens/level/board/GameBoard.h"
#include "screens/level/board/GameBoardStarter.h"

namespace UI {

// Each string is the key a template field is matched by, and the member pointer says where the
// value goes. The strings therefore have to keep their exact spelling, odd capitals as in
// "revokeNUm" included. A C++ member can be renamed freely as long as its string stays.
void GameBoard::Register() {
    // A second call ends here, so it repeats neither the field list nor the BottleFocus
    // registration and starter installation at the end. A step added below the guard also runs
    // only on the first call.
    if (Engine::TypeRegistry::Find(typeid(GameBoard))) return;
    Engine::TypeRegistry::Register<GameBoard>("GameBoard")
        .Field("btnLevel", &GameBoard::btnLevel)
        .Field("TxtTitle", &GameBoard::TxtTitle)
        .Field("btnBack", &GameBoard::btnBack)
        .Field("imgAd", &GameBoard::imgAd)
        .Field("btnBottle", &GameBoard::btnBottle)
        .Field("btnWithdraw", &GameBoard::btnWithdraw)
        .Field("btnGift", &GameBoard::btnGift)
        .Field("transGiftStartPos", &GameBoard::transGiftStartPos)
        .Field("transMain", &GameBoard::transMain)
        .Field("wallpaper", &GameBoard::wallpaper)
        .Field("transformBtn", &GameBoard::transformBtn)
        .Field("autoFinishBtn", &GameBoard::autoFinishBtn)
        .Field("gamePauseBtn", &GameBoard::gamePauseBtn)
        .Field("btnBank", &GameBoard::btnBank)
        .Field("btnMore", &GameBoard::btnMore)
        .Field("sliTime", &GameBoard::sliTime)
        .Field("goStars", &GameBoard::goStars)
        .Field("revokeNUm", &GameBoard::revokeNUm)
        .Field("transNum", &GameBoard::transNum)
        .Field("magicNum", &GameBoard::magicNum)
        .Field("bottleNum", &GameBoard::bottleNum)
        .Field("bottleVipNum", &GameBoard::bottleVipNum)
        .Field("revokeLock", &GameBoard::revokeLock)
        .Field("transLock", &GameBoard::transLock)
        .Field("autoLock", &GameBoard::autoLock)
        .Field("goRevoke", &GameBoard::goRevoke)
        .Field("goTrans", &GameBoard::goTrans)
        .Field("goAuto", &GameBoard::goAuto)
        .Field("addBottle", &GameBoard::addBottle)
        .Field("bottleAds", &GameBoard::bottleAds)
        .Field("bottleTimes", &GameBoard::bottleTimes)
        .Field("bottleVipTimes", &GameBoard::bottleVipTimes)
        .Field("GoVip", &GameBoard::GoVip)
        .Field("BankMoney", &GameBoard::BankMoney)
        .Field("guidefingerPOS", &GameBoard::guidefingerPOS)
        .Field("guidefingerPOS1", &GameBoard::guidefingerPOS1)
        .Field("guidefingerPOS2", &GameBoard::guidefingerPOS2)
        .Field("guidefingerPOS3", &GameBoard::guidefingerPOS3);
    BottleFocus::Register();
    // Install receives a pointer. Shared returns a function-local static, which lives until the
    // program ends, so the pointer does not dangle while levels are being started.
    LevelStarter::Install(&GameBoardStarter::Shared());
}

}  // namespace UI
