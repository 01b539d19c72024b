#pragma once
// The screen a level is played on. It holds the board root the puzzle core builds the bottles
// under, and around it the level title, the clock bar with three stars, the prop buttons with
// their counts and locks, the extra-bottle button and the piggy-bank counter; it animates the coin
// flights and star petals and runs the prop and idle hints. Taps on bottles go straight from the
// bottle to the board manager, never through this screen.
//
// While it exists it fills in the board manager's level hooks (Link.Level) and is the game
// module's level scene. It is pooled by the screen stack, so everything it registers on show it
// removes on close, and every field the last level left behind is set again when it is shown.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientEvent.h"
#include "client/modules/ItemTypes.h"
#include "client/modules/LevelScene.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/templates/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/board/Ball.h"
#include "game/board/Bottle.h"
#include "screens/currency/CurrencyFlight.h"
#include "ui_framework/stack/BackKey.h"
#include "ui_framework/stack/UIBehaviour.h"
#include "ui_framework/stack/UIMod.h"

namespace UI {

class GameBoard final : public KUI::SingleUiBehaviour<GameBoard>,
                        public GameClient::ILevelScene,
                        public KUI::IBackKeyHandler {
public:
    static constexpr const char* PrefabName = "UI/GameBoard";
    static constexpr const char* FingerPrefab = "Item/Guide/FingerDot";
    static constexpr const char* CoinPrefab = "Effect/Eff_Coin";
    static constexpr const char* PetalPrefab = "Effect/Eff_Flower";
    // Seconds of idleness before the extra-bottle hint.
    static constexpr float BOTTLE_SHOW_TIME = 20;
    // Between the rows of the board, in the board root's units: a bottle is 480 tall and a ball
    // lifted from a lower row hovers up to 122 above its rim, so the rows leave it that much room.
    static constexpr float ROW_SPACING = 620;

    // --- buttons and texts (set with the template) -------------------------------------------
    Engine::Ref<Engine::Button> btnLevel;
    Engine::Ref<Engine::Text> TxtTitle;
    Engine::Ref<Engine::Button> btnBack;
    Engine::Ref<Engine::Node> imgAd;
    Engine::Ref<Engine::Button> btnBottle;
    Engine::Ref<Engine::Button> btnWithdraw;
    Engine::Ref<Engine::Button> btnGift;
    Engine::Ref<Engine::Node> transGiftStartPos;
    // The board root; its first three children are the rows.
    Engine::Ref<Engine::Node> transMain;
    // The in-level wallpaper the game module paints (hidden: the launcher's wallpaper shows).
    Engine::Ref<Engine::UiImage> wallpaper;

    // Found under the board root by the last style change.
    std::vector<Engine::Ref<Game::Ball>> balls;
    std::vector<Engine::Ref<Game::Bottle>> bottles;

    // The gift button is away and its timer runs.
    bool IsGiftFlying = true;
    float showGift = 0;

    Engine::Ref<Engine::Button> transformBtn;
    Engine::Ref<Engine::Button> autoFinishBtn;
    Engine::Ref<Engine::Button> gamePauseBtn;
    Engine::Ref<Engine::Button> btnBank;
    Engine::Ref<Engine::Button> btnMore;

    Engine::Ref<Engine::Slider> sliTime;
    std::vector<Engine::Ref<Engine::Node>> goStars;

    // --- props ---------------------------------------------------------------------------------
    Engine::Ref<Engine::Text> revokeNUm;
    Engine::Ref<Engine::Text> transNum;
    Engine::Ref<Engine::Text> magicNum;
    Engine::Ref<Engine::Text> bottleNum;
    Engine::Ref<Engine::Text> bottleVipNum;
    Engine::Ref<Engine::Node> revokeLock;
    Engine::Ref<Engine::Node> transLock;
    Engine::Ref<Engine::Node> autoLock;
    Engine::Ref<Engine::Node> goRevoke;
    Engine::Ref<Engine::Node> goTrans;
    Engine::Ref<Engine::Node> goAuto;
    Engine::Ref<Engine::Node> addBottle;
    Engine::Ref<Engine::Node> bottleAds;
    Engine::Ref<Engine::Node> bottleTimes;
    Engine::Ref<Engine::Node> bottleVipTimes;
    Engine::Ref<Engine::Button> GoVip;
    Engine::Ref<Engine::Text> BankMoney;

    // --- hints ---------------------------------------------------------------------------------
    float intervalTime = 0;
    bool isEndGuide = true;
    bool isShowGuide = true;
    bool isStart = true;
    bool isBottleAddGuideing = false;
    Engine::Sequence guideTweenSeq;
    std::shared_ptr<const Engine::Template> goEff;
    // The finger object (its own image is the red tap dot) and its first child, the hand.
    Engine::Ref<Engine::Node> guideFingerRedDot;
    Engine::Ref<Engine::Node> guideFinger;
    Engine::Ref<Engine::Node> guidefingerPOS;
    Engine::Ref<Engine::Node> guidefingerPOS1;
    Engine::Ref<Engine::Node> guidefingerPOS2;
    Engine::Ref<Engine::Node> guidefingerPOS3;
    Engine::Ref<Engine::Node> fingerRowPos;
    Engine::Sequence seq;

    // The group the last Show opened.
    static inline KUI::UIGroupRef GameBoardUIGroup;

    // Covers the launcher's stack (or `stack`) with the level screen.
    static KUI::UIGroupRef Show();
    static KUI::UIGroupRef Show(KUI::UIMod& stack);
    // The level screen when its group is open on `stack`, else null.
    static GameBoard* OpenOn(const KUI::UIMod& stack);

    void InitData();
    void ChangeGameStyle();
    void ReFreshPropCount();
    void RefreshLevelTitle();
    void RefreshAddBottleBtn();
    // Shows or hides the extra-bottle button and closes the prop bar up around what is left.
    void ShowBottleButton(bool shown);
    void RefreshBankGetMoney();
    void ReFreshMoneyCount() {}
    void ChangeScale();

    void OnRevokeClick();
    void OnTransformClick();
    void OnAutoFinishClick();
    void OnAddBottleClick();
    // Adds the extra bottle; also called by the offers after they were paid.
    void AddBottle();
    void OnLevelClick();
    void OnWithdrawClick();
    void OnBankClick();
    void OnGiftClick();
    void OnPauseBtnClick();
    // The back key pauses the level, as the pause button does.
    bool OnBackKey() override;
    void OnMoreGameBtnClick();
    void OnRestartClick();
    void ClickVip();

    // Coin flight from `spawn` (world) into the piggy-bank counter; coins are the only kind.
    void GetCurrencyEff(Engine::Vector3 spawn, GameClient::CurrencyType type);
    void StarDarkEff(Engine::Node& star);
    // Reads the effects' templates into the resource lookup, so the frame that plays one reads
    // no file; each effect still asks the lookup when it plays, so a patch read since wins.
    static void LoadEffects();
    void PlayPronGuide(int PronType);
    void StartAddBottleGuide();
    void CloseBottleAddGuide();

    // Builds the level module's NowLevel again on this screen, as a restart does.
    void Replay();

    // GameClient::ILevelScene
    void RefreshPiggyBank() override { RefreshBankGetMoney(); }
    void PlayCurrencyGain(GameClient::CurrencyType type) override;
    void HideWallpaper() override;
    void ShowWallpaper(const std::string& texturePath) override;

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnUIClose() override;
    void OnUIResume(bool fromCover) override;

    // Every type the level screen's templates name.
    static void Register();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    struct Prop;
    void UseProp(const Prop& prop);
    void BindButtons();
    void InstallLinks();
    void PlaceStarMarkers();
    void CreateFinger();
    void RefreshStars();
    void AdvanceIdleHint(float deltaTime);
    void AdvanceGiftTimer(float deltaTime);
    void RegisterShownHandlers();
    void RemoveShownHandlers();
    void StopHints();
    void NameBottles();
    void ArrangeProps();
    void FitCountBadges();

    struct Registration {
        const GameClient::ClientEvent* event;
        GameClient::ListenerToken token;
    };
    // What OnUIShow registered and OnUIClose removes.
    std::vector<Registration> shownHandlers;
    GameClient::ListenerToken propHandler = 0;
    // Where the template puts each prop slot across the bar, and the size of the digits on the
    // count badges; both read the first time they are needed.
    std::vector<float> propSlotX;
    int countFontSize = 0;
    // The coins in the air; they go when the screen does.
    CurrencyFlights coinFlights;
};

}  // namespace UI
