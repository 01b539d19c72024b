/*
 * Demonstrates one prop on a small model board and repeats it until the dialog closes. Show hands
 * the guide type through the dialog stack to OnUIShow, which stops what is left of the last
 * showing, resets the model and starts the Init routine. After a short delay Init fades in the
 * skip text and calls StartDemonstration, which has a Build method join ball moves and button taps
 * into one sequence and then loops it. HasModelBoard must pass before a Build method runs, since
 * they index the balls and slots unchecked. Delay, fade and demonstration use unscaled time, so a
 * stopped game clock does not hold them up.
 */
#include "screens/level/guide/GuideDialog.h"

#include <any>
#include <string>

#include "client/localization/LString.h"
#include "client/localization/LocalizedUtil.h"
#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "foundation/engine/ui/SUtilityUI.h"
#include "game/pools/EffectManager.h"
#include "screens/common/DialogStack.h"

namespace UI {

namespace LString = KPlugin::Localization::LString;
using KPlugin::Localization::LocalizedUtil;

namespace {

// A type outside the three cases gives an empty key, which OnUIShow turns into a blank title
// without a lookup.
std::string_view TitleKey(GuideType type) {
    switch (type) {
        case GuideType::Revoke:
            return LString::GuideDialog_Title_1;
        case GuideType::Transform:
            return LString::GuideDialog_Title_2;
        case GuideType::Magic:
            return LString::GuideDialog_Title_3;
    }
    return {};
}

}  // namespace

bool GuideDialog::Show(GuideType type) {
    // The type travels as the first show argument and OnUIShow reads it back with any_cast, so
    // both ends must use exactly GuideType.
    return DialogStack::Overlay(PrefabName, {type}) != nullptr;
}

void GuideDialog::OnCreated() {
    KUI::SingleUiBehaviour<GuideDialog>::OnCreated();
    // Recorded once, before a demonstration has moved anything. A missing ball still gets an
    // entry, so an index means the same ball in balls and ballStarts_.
    for (const auto& ball : balls)
        ballStarts_.push_back(ball ? ball->LocalPosition() : Engine::Vector3{});
    if (GetNode()->ChildCount() > 0)
        SUtility::UI_DialogAnimation_Scale(*GetNode()->Children().front());
}

void GuideDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::SingleUiBehaviour<GuideDialog>::OnUIShow(args);
    // Without a GuideType as first argument the dialog keeps the type of its previous showing, or
    // Revoke if there was none.
    if (!args.empty())
        if (const auto* type = std::any_cast<GuideType>(&args.front())) guideType = *type;
    // Stop before reset: a tween still running would move the model again after it was put back.
    StopDemonstrations();
    ResetModel();
    if (TitleText) {
        const std::string_view key = TitleKey(guideType);
        TitleText->SetText(key.empty() ? std::string() : LocalizedUtil::T(key));
    }
    init_ = StartRoutine(Init(this, guideType));
}

void GuideDialog::OnUIClose() {
    StopDemonstrations();
    KUI::SingleUiBehaviour<GuideDialog>::OnUIClose();
}

void GuideDialog::OnDisabled() { StopDemonstrations(); }

Engine::Routine GuideDialog::Init(GuideDialog* self, GuideType type) {
    co_await Engine::WaitUnscaled(START_DELAY);
    // The back control appears when the fade ends, about 2.5 s after the showing (0.5 s delay plus
    // 2 s fade), or right after the delay if there is no skip text. The demonstration does not
    // wait for the fade.
    if (self->skipText) {
        self->skipFade_ = Engine::Tweens::Fade(self->skipText.Get(), 1, SKIP_FADE)
                              .SetEase(Engine::Ease::InExpo)
                              .SetTimeMode(Engine::TimeMode::Unscaled)
                              .OnComplete([self] {
                                  if (self->back) self->back->GetNode()->SetActive(true);
                              });
    } else if (self->back) {
        self->back->GetNode()->SetActive(true);
    }
    self->StartDemonstration(type);
}

void GuideDialog::StartDemonstration(GuideType type) {
    // The index is the ball and the value its target slot: in SHUFFLED ball 3 goes to slot 9.
    // Neither table uses a slot twice, and both leave slots 4, 8, 12 and 13 empty, which are at
    // the tops of their bottles. FINISHED sends balls 0, 6, 8 and 11 to slots 0 to 3, filling the
    // first bottle.
    static constexpr int SHUFFLED[BALL_COUNT] = {1, 2, 0, 9, 3, 6, 5, 7, 11, 14, 10, 15};
    static constexpr int FINISHED[BALL_COUNT] = {0, 10, 5, 6, 7, 9, 1, 15, 2, 14, 11, 3};
    Engine::Sequence* demonstration = nullptr;
    switch (type) {
        case GuideType::Revoke:
            if (HasModelBoard()) revokeGuide = BuildRevoke();
            demonstration = &revokeGuide;
            break;
        case GuideType::Transform:
            if (HasModelBoard()) transformGuide = BuildShuffle(SHUFFLED, transformBtn.Get());
            demonstration = &transformGuide;
            break;
        case GuideType::Magic:
            if (HasModelBoard())
                magicGuide = CelebrateFirstBottle(BuildShuffle(FINISHED, magicBtn.Get()));
            demonstration = &magicGuide;
            break;
    }
    if (!demonstration) {
        Engine::Log::Error("Error on GuideType:the GuideType:" +
                           std::to_string(static_cast<int>(type)) + " can not be found.");
        return;
    }
    // OnUIShow has killed all three sequences, so one that was not rebuilt for want of a complete
    // board is inactive here.
    if (!demonstration->IsActive()) {
        Engine::Log::Error(
            "[GuideDialog] the template's model board is incomplete; nothing is demonstrated");
        return;
    }
    // The pause is appended before looping, so it belongs to the pass and is repeated with it.
    demonstration->AppendInterval(PASS_PAUSE)
        .SetLoops(-1)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetTarget(GetNode());
}

Engine::Sequence GuideDialog::BuildRevoke() {
    static constexpr float STEP = 0.25f;
    Engine::Sequence pass = Engine::Sequence::Create();
    // Ball 4 flies over waypoints 1 and 3 down to slot 13, the undo button is tapped, and the ball
    // returns the same way to slot 5. The move to slot 13 right after the tap finds the ball
    // already there, so it only holds it for 0.25 s.
    pass.Append(MoveBall(4, ballToPosList, 1, STEP))
        .Append(MoveBall(4, ballToPosList, 3, STEP))
        .Append(MoveBall(4, ballPosList, 13, STEP))
        .Append(TapOn(revokeBtn.Get()))
        .Append(MoveBall(4, ballPosList, 13, STEP))
        .Append(MoveBall(4, ballToPosList, 3, STEP))
        .Append(MoveBall(4, ballToPosList, 1, STEP))
        .Append(MoveBall(4, ballPosList, 5, STEP));
    return pass;
}

Engine::Sequence GuideDialog::BuildShuffle(const int (&toSlot)[BALL_COUNT], Engine::Node* button) {
    Engine::Sequence pass = Engine::Sequence::Create();
    pass.Append(TapOn(button));
    // Insert starts all the moves at the same second instead of queuing them behind the tap. The
    // finger takes 0.5 + 0.3 = 0.8 s to arrive and press down, so at 1 s the balls leave while the
    // button is being pressed.
    for (int ball = 0; ball < BALL_COUNT; ++ball)
        pass.Insert(DEAL_AT, MoveBall(ball, ballPosList, toSlot[ball], DEAL));
    return pass;
}

Engine::Sequence GuideDialog::CelebrateFirstBottle(Engine::Sequence pass) {
    // Slot 0 is the top of the first bottle. The effect is placed 20 units above it in the space
    // of the slots' own parent, and plays 1 + 0.5 = 1.5 s into the pass.
    Engine::Node* board = ballPosList[0]->Parent();
    const Engine::Vector3 above = ballPosList[0]->LocalPosition() + Engine::Vector3{0, 20, 0};
    // As the last of its balls lands.
    pass.InsertCallback(DEAL_AT + DEAL, [board, above] {
        if (Game::EffectManager* effects = Game::EffectManager::Ins())
            effects->PlayEffect("Effect_GameWin", above, board);
    });
    return pass;
}

// The button's local position becomes the finger's target, which is right only while both share a
// parent. The button shrinks to 0.85 and returns by the yoyo loop, with the red dot shown
// meanwhile if there is one.
Engine::Sequence GuideDialog::TapOn(Engine::Node* button) {
    Engine::Node* finger = fingerRedDot.Get();
    Engine::Node* dot = redDot.Get();
    Engine::Node* start = fingerPos.Get();
    Engine::Sequence press = Engine::Sequence::Create();
    press
        .AppendCallback([dot] {
            if (dot) dot->SetActive(true);
        })
        .Append(Engine::Tweens::Scale(button, 0.85f, 0.3f)
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(2, Engine::LoopType::Yoyo))
        .AppendInterval(0.1f)
        .AppendCallback([dot] {
            if (dot) dot->SetActive(false);
        })
        .Append(Engine::Tweens::Scale(finger, 1, 0.3f).SetEase(Engine::Ease::Linear))
        .AppendInterval(0.3f)
        .OnKill([finger] { finger->SetActive(false); });

    Engine::Sequence tap = Engine::Sequence::Create();
    tap.AppendCallback([finger, start] {
           finger->SetActive(true);
           start->SetActive(true);
       })
        .Append(Engine::Tweens::LocalMove(finger, button->LocalPosition(), 0.5f))
        .Append(Engine::Tweens::Scale(finger, 0.8f, 0.3f))
        .Append(press);
    return tap;
}

Engine::Tween GuideDialog::MoveBall(int ball, const std::vector<Engine::Ref<Engine::Node>>& anchors,
                                    int anchor, float duration) {
    return Engine::Tweens::LocalMove(balls[ball].Get(), anchors[anchor]->LocalPosition(), duration);
}

// Guards the unchecked uses in the Build methods, TapOn and MoveBall. redDot is left out because
// TapOn tests it itself. All three buttons are required, though a demonstration taps just one.
bool GuideDialog::HasModelBoard() const {
    auto complete = [](const std::vector<Engine::Ref<Engine::Node>>& nodes, std::size_t count) {
        if (nodes.size() < count) return false;
        for (std::size_t i = 0; i < count; ++i)
            if (!nodes[i]) return false;
        return true;
    };
    return complete(balls, BALL_COUNT) && complete(ballPosList, SLOT_COUNT) &&
           complete(ballToPosList, WAYPOINT_COUNT) && fingerRedDot && fingerPos && revokeBtn &&
           transformBtn && magicBtn;
}

void GuideDialog::StopDemonstrations() {
    // A dialog closed within the first half second still has this routine waiting; left alone it
    // would start a demonstration afterwards.
    if (init_) StopRoutine(init_);
    skipFade_.Kill();
    revokeGuide.Kill();
    transformGuide.Kill();
    magicGuide.Kill();
}

void GuideDialog::ResetModel() {
    for (std::size_t i = 0; i < balls.size() && i < ballStarts_.size(); ++i)
        if (balls[i]) balls[i]->SetLocalPosition(ballStarts_[i]);
    // A tap killed midway can leave a button near 0.85 and the finger near 0.8, so scales are
    // restored as well as positions.
    for (const auto& button : {revokeBtn, transformBtn, magicBtn})
        if (button) button->SetLocalScale({1, 1, 1});
    if (fingerRedDot) {
        fingerRedDot->SetActive(false);
        fingerRedDot->SetLocalScale({1, 1, 1});
        if (fingerPos) fingerRedDot->SetLocalPosition(fingerPos->LocalPosition());
    }
    if (redDot) redDot->SetActive(false);
    if (fingerPos) fingerPos->SetActive(false);
    if (skipText) skipText->SetAlpha(0);
    if (back) back->GetNode()->SetActive(false);
}

void GuideDialog::Register() {
    Engine::TypeRegistry::Register<GuideDialog>("GuideDialog")
        .Field("balls", &GuideDialog::balls)
        .Field("ballPosList", &GuideDialog::ballPosList)
        .Field("ballToPosList", &GuideDialog::ballToPosList)
        .Field("fingerRedDot", &GuideDialog::fingerRedDot)
        .Field("redDot", &GuideDialog::redDot)
        .Field("fingerPos", &GuideDialog::fingerPos)
        .Field("revokeBtn", &GuideDialog::revokeBtn)
        .Field("transformBtn", &GuideDialog::transformBtn)
        .Field("magicBtn", &GuideDialog::magicBtn)
        .Field("back", &GuideDialog::back)
        .Field("TitleText", &GuideDialog::TitleText)
        .Field("skipText", &GuideDialog::skipText);
}

}  // namespace UI
