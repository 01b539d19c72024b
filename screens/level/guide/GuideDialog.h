#pragma once
// The prop tutorial: a modal dialog on the level where a prop unlocks, looping a short
// demonstration on a model board of what the undo, shuffle or auto-finish prop does. The player
// may leave once the skip text has faded in.
//
// The dialog is pooled: everything its demonstration moves is put back where the template placed
// it each time it is shown, and the endless demonstration dies when the dialog closes or goes.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/link/GuideType.h"
#include "screens/home/MenuBackBtn.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

using Game::GuideType;

class GuideDialog final : public KUI::SingleUiBehaviour<GuideDialog> {
public:
    static constexpr const char* PrefabName = "UI/GuideDialog";
    static constexpr int BALL_COUNT = 12;
    static constexpr int SLOT_COUNT = 16;
    static constexpr int WAYPOINT_COUNT = 4;
    static constexpr float START_DELAY = 0.5f;
    static constexpr float SKIP_FADE = 2;
    // The pause after each pass of a demonstration.
    static constexpr float PASS_PAUSE = 1;
    // Seconds into a shuffle or auto-finish pass at which the balls are dealt, and how long.
    static constexpr float DEAL_AT = 1;
    static constexpr float DEAL = 0.5f;

    // The model board: its balls, the slots they sit in (four a bottle, top first) and the
    // waypoints above the bottles a lifted ball flies through, all under one parent. Moves are
    // made in that parent's space, so the dialog's pop-in and the screen's size do not matter.
    std::vector<Engine::Ref<Engine::Node>> balls;
    std::vector<Engine::Ref<Engine::Node>> ballPosList;
    std::vector<Engine::Ref<Engine::Node>> ballToPosList;
    // The demonstrating finger, the red dot it shows while pressing, and where it starts from.
    Engine::Ref<Engine::Node> fingerRedDot;
    Engine::Ref<Engine::Node> redDot;
    Engine::Ref<Engine::Node> fingerPos;
    // The model prop buttons, under the finger's parent.
    Engine::Ref<Engine::Node> revokeBtn;
    Engine::Ref<Engine::Node> transformBtn;
    Engine::Ref<Engine::Node> magicBtn;
    // Shown once the skip text has faded in; also takes the device back key from then on.
    Engine::Ref<MenuBackBtn> back;
    Engine::Ref<Engine::Text> TitleText;
    Engine::Ref<Engine::Text> skipText;
    Engine::Sequence revokeGuide;
    Engine::Sequence transformGuide;
    Engine::Sequence magicGuide;
    GuideType guideType = GuideType::Revoke;

    // Overlays the launcher's stack with the dimming backdrop and the demonstration of `type`;
    // false (logged) when there is no stack or no template.
    static bool Show(GuideType type);

    void OnUIShow(const KUI::UIArgs& args) override;
    void OnUIClose() override;

    static void Register();

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    static Engine::Routine Init(GuideDialog* self, GuideType type);
    // Builds and starts the looping demonstration of `type`; logged for a type it has none of.
    void StartDemonstration(GuideType type);
    Engine::Sequence BuildRevoke();
    // The prop is pressed, then every ball is dealt to its slot at once.
    Engine::Sequence BuildShuffle(const int (&toSlot)[BALL_COUNT], Engine::Node* button);
    Engine::Sequence CelebrateFirstBottle(Engine::Sequence pass);
    // The finger flies from its start to the button and presses it.
    Engine::Sequence TapOn(Engine::Node* button);
    Engine::Tween MoveBall(int ball, const std::vector<Engine::Ref<Engine::Node>>& anchors,
                           int anchor, float duration);
    void StopDemonstrations();
    // Balls, finger and buttons back where the template placed them; the skip text clear, the
    // back control hidden.
    void ResetModel();
    bool HasModelBoard() const;

    std::vector<Engine::Vector3> ballStarts_;
    Engine::Tween skipFade_;
    Engine::RoutineHandle init_;
};

}  // namespace UI
