/*
 * Keeps one bottle's balls as a stack, bottom ball first, and derives State from it. AddBall,
 * PushBall and, on request, PopBall end in ReFreshState, which judges the stack by the shared
 * rules, celebrates a finished bottle and has the GameManager check for a win. A click goes to the
 * GameManager first; then the hint arrows of the listed bottles are set to match the selection.
 * Init has to fill the slot list before balls are added, and the pool hooks wipe the level's state
 * both when a bottle is handed out and when it is returned.
 */
#include "game/board/Bottle.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/tween/Tweens.h"
#include "game/board/Ball.h"
#include "game/board/BoardSprites.h"
#include "game/manager/CommandManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/Modules.h"
#include "game/pools/EffectManager.h"

namespace Game {

using Engine::Vector3;

void Bottle::Init() {
    State = BottleState::Init;
    thisBallsStack.clear();
    posList = {BallPos1, BallPos2, BallPos3, BallPos4};
    // The stack was just cleared, so this sets Empty and returns before any celebration or win
    // check.
    ReFreshState(true);
}

Rules::BottleShape Bottle::Shape() const {
    std::vector<int> colours;
    colours.reserve(thisBallsStack.size());
    // A ball reference that is gone still counts as an entry, without a colour, so the shape's
    // count matches the stack.
    for (const Engine::Ref<Ball>& ball : thisBallsStack)
        colours.push_back(ball ? CodeOfColor(ball->color) : Rules::NO_COLOUR);
    return Rules::BottleShape::Of(colours);
}

// The order of the tests matters: empty, then room left, then full but unfinished; what remains is
// finished. isCheckWin has an effect in that last case alone.
void Bottle::ReFreshState(bool isCheckWin) {
    const Rules::BottleShape shape = Shape();
    if (shape.count == 0) {
        State = BottleState::Empty;
        return;
    }
    if (Rules::HasRoom(shape)) {
        State = BottleState::Ready;
        return;
    }
    if (!Rules::IsFinished(shape)) {
        State = BottleState::Full;
        return;
    }
    State = BottleState::Finish;
    // Celebrate sets isPlayerFX, so a bottle that is undone and finished again doesn't celebrate
    // twice in a level. The win check below still runs each time.
    if (!isPlayerFX) Celebrate();
    if (isCheckWin)
        if (GameManager* manager = GameManager::Ins()) manager->CheckWin();
}

bool Bottle::CanMoveTo(const Ball& ball) const {
    return Rules::Accepts(Shape(), CodeOfColor(ball.color));
}

void Bottle::AddBall(Ball& ball) {
    // The stack size before the push is the index of the free slot: with two balls inside, the new
    // one goes to posList[2], the third slot. A fifth ball, or a call before Init, makes at()
    // throw before anything has changed.
    Engine::Node* slot = posList.at(thisBallsStack.size()).Get();
    Engine::Node* node = ball.GetNode();
    node->SetParent(slot, false);
    node->SetWorldPosition(slot->WorldPosition());
    thisBallsStack.emplace_back(&ball);
    ReFreshState(true);
}

void Bottle::PushBall(Bottle& fromBottle, Ball& ball) {
    ball.GetNode()->SetParent(GetNode(), true);
    // Recorded before the flight starts, so the command holds the position the ball left from.
    if (CommandManager* commands = CommandManager::Ins())
        commands->PushCommand({ball.GetNode()->WorldPosition(), {}, &ball, &fromBottle, this});
    PushBall(ball);
    if (GameManager* manager = GameManager::Ins()) Notify(manager->Link.Guide.StartGuideBall);
}

void Bottle::PushBall(Ball& ball) {
    // Taken before the ball is stacked, while the ball count still points at the free slot. The
    // stack and State then change at once, so a win can be noticed while the ball is still in the
    // air.
    const Vector3 end = FindPosition();
    ball.MoveTo(BallOnClickPOS->WorldPosition(), end);
    thisBallsStack.emplace_back(&ball);
    ReFreshState(true);
}

void Bottle::PushBallbyTransformBall(Ball& ball) {
    // Stacked first, hence the minus one in the slot below. State stays as it was: unlike
    // PushBall, this does no refresh and no win check.
    thisBallsStack.emplace_back(&ball);
    // Parented before the flight starts, since the flight aims in its parent's space.
    ball.GetNode()->SetParent(GetNode(), true);
    ball.MoveTo(SlotPosition(GetBallNum() - 1));
}

Ball* Bottle::PeekBall() {
    // The lifted ball stays on the stack; peekBall merely remembers it, so GoBack can return it to
    // the top slot.
    peekBall = TopBall();
    if (!peekBall) return nullptr;
    peekBall->MoveTo(BallOnClickPOS->WorldPosition());
    if (GameManager* manager = GameManager::Ins()) Notify(manager->Link.Guide.StartGuideBottle);
    return peekBall.Get();
}

Ball* Bottle::GetPeekBall() {
    peekBall = TopBall();
    return peekBall.Get();
}

Ball* Bottle::PopBall(bool isNeedRefreshState) {
    Ball* top = TopBall();
    if (thisBallsStack.empty()) return nullptr;
    thisBallsStack.pop_back();
    // Without the refresh, State goes on describing the stack as it was before the pop.
    if (isNeedRefreshState) ReFreshState(true);
    return top;
}

void Bottle::GoBack() {
    if (peekBall && GetBallNum() > 0) peekBall->MoveTo(FindOriginPosition());
}

Vector3 Bottle::FindPosition() const { return SlotPosition(GetBallNum()); }

Vector3 Bottle::FindOriginPosition() const { return SlotPosition(GetBallNum() - 1); }

Vector3 Bottle::SlotPosition(int slot) const {
    // An empty bottle asked for its top slot gives -1 and ends here too. The message counts from
    // one: index 4 is reported as slot 5.
    if (slot < 0 || slot >= static_cast<int>(posList.size()) || !posList[slot])
        throw std::out_of_range(GetNode()->Describe() + " has no slot " + std::to_string(slot + 1));
    return posList[slot]->WorldPosition();
}

void Bottle::BottleStyleChange() {
    const GameManager* manager = GameManager::Ins();
    const int skin = manager ? manager->currentBuretID : GameManager::DEFAULT_SKIN_ID;
    if (!image) return;
    if (auto sprite = BoardSprites::Find(BoardSprites::BottleSpriteName(skin)))
        image->SetSprite(sprite);
}

void Bottle::Reset() {
    if (GameManager* manager = GameManager::Ins())
        for (const auto& bottle : manager->bottlesList)
            if (bottle) bottle->StopHintArrow();
    // Covers a bottle that isn't in the manager's list, or a missing manager.
    StopHintArrow();
    thisBallsStack.clear();
}

void Bottle::ResetBall() {
    Ball* top = TopBall();
    if (!top) return;
    const Engine::Node* anchor = top->GetNode()->Parent();
    top->MoveTo(anchor ? anchor->WorldPosition() : top->GetNode()->WorldPosition());
    State = BottleState::Ready;
}

void Bottle::SetNumBallBefore(int num) {
    if (num < 0) {
        Engine::Log::Error("参数错误");
        return;
    }
    numberBallBefore = num;
}

Ball* Bottle::TopBall() const {
    return thisBallsStack.empty() ? nullptr : thisBallsStack.back().Get();
}

void Bottle::OnPointerClick(const Engine::PointerEventData&) {
    // Empty passes, since an empty bottle can be the target of a move.
    if (State == BottleState::Init || State == BottleState::Finish) return;
    GameManager* manager = Engine::RequireInstance(GameManager::Ins(), "Bottle.OnPointerClick");
    if (!manager) return;
    manager->OnBottleClick(*this);
    if (!Modules::ArrowHintsShown()) return;

    // Read after OnBottleClick, so the arrows follow the selection as the click left it.
    const Bottle* selected = manager->selectedBottle.Get();
    // A bottle listed twice would hide an arrow it had just shown; every bottle is listed once.
    for (const auto& bottle : manager->bottlesList) {
        if (!bottle) continue;
        if (bottle->ArrowLight) bottle->ArrowLight->GetNode()->SetActive(false);
        // Pausing runs the OnPause callback, which puts the arrow back at its resting place before
        // it may be shown again.
        bottle->seq.Pause();
        if (!selected || bottle.Get() == selected) continue;
        const Ball* lifted = selected->peekBall.Get();
        if (bottle->State == BottleState::Empty || (lifted && bottle->CanMoveTo(*lifted)))
            bottle->ShowHintArrow();
    }
}

void Bottle::ShowHintArrow() {
    if (!ArrowLight) return;
    Engine::Node* arrow = ArrowLight->GetNode();
    arrow->SetActive(true);
    // The bobbing sequence is built once and restarted on later clicks, until StopHintArrow drops
    // it.
    if (seq.IsActive()) {
        seq.Restart();
        return;
    }
    // Without both anchors the arrow is shown but stays still.
    if (!downPos || !upPos) return;
    const Engine::Node* parent = arrow->Parent();
    auto local = [parent](const Engine::Node& anchor) {
        return parent ? parent->InverseTransformPoint(anchor.WorldPosition())
                      : anchor.WorldPosition();
    };
    const Vector3 rest = local(*upPos);
    seq = Engine::Sequence::Create();
    seq.Append(Engine::Tweens::LocalMove(arrow, local(*downPos), ARROW_BOB_SECONDS))
        .AppendInterval(ARROW_REST_SECONDS)
        .Append(Engine::Tweens::LocalMove(arrow, rest, ARROW_BOB_SECONDS))
        .SetLoops(-1)
        .OnPause([arrow = Engine::Ref<Engine::Node>(arrow), rest] {
            // The sequence loops without end, so the arrow is held by a reference that is tested
            // before use.
            if (arrow) arrow->SetLocalPosition(rest);
        });
}

void Bottle::StopHintArrow() {
    if (ArrowLight) ArrowLight->GetNode()->SetActive(false);
    seq.Kill();
    // With the handle cleared, the next ShowHintArrow builds a new sequence from where the anchors
    // are then.
    seq = {};
}

void Bottle::Celebrate() {
    GameManager* manager = GameManager::Ins();
    GameManager::PlaySfx("GameWin");
    isPlayerFX = true;
    if (manager) Notify(manager->Link.Level.ResetIdleHint);
    // Beside the bottle in its row, so it is on the board's canvas and drawn over the bottles.
    CallAfter(EFFECT_DELAY_SECONDS, [this] {
        // The position is read when the delay is over, not when the bottle was finished.
        if (EffectManager* effects = EffectManager::Ins())
            effects->PlayEffect("Effect_GameWin", GetNode()->LocalPosition(), GetNode()->Parent());
    });
    if (auto* game = Modules::Game()) game->AddBankMoney();
    if (GameManager::IsVibrate())
        if (auto* native = Modules::Native())
            native->Vibrator(VIBRATE_MILLISECONDS, VIBRATE_AMPLITUDE);
    // The clock of a board still being built belongs to the last level and restarts right after.
    if (manager && manager->IsBuilding()) return;
    const GameClient::LevelModule* level = Modules::Level();
    if (!level) return;
    // The end value is fixed here; the tween then writes absolute times towards it.
    value = level->LeftOverTime + GameClient::LevelModule::PER_ADD_TIME;
    clockBonus.Kill();
    // The module is looked up at every step: the client may be replaced while the bonus runs.
    clockBonus = Engine::Tweens::To<float>(
                     [] {
                         const GameClient::LevelModule* now = Modules::Level();
                         return now ? now->LeftOverTime : 0.0f;
                     },
                     // A stopped clock (a won level, a pause) takes no more bonus: the stars of a
                     // win are counted from the clock as it stood.
                     [](float time) {
                         GameClient::LevelModule* now = Modules::Level();
                         if (now && now->ClockRuns()) now->LeftOverTime = time;
                     },
                     value, CLOCK_BONUS_SECONDS)
                     .SetTarget(this);
}

void Bottle::OnPoolSpawn() { ClearLevelState(); }

void Bottle::OnPoolDespawn() { ClearLevelState(); }

void Bottle::ClearLevelState() {
    State = BottleState::Init;
    thisBallsStack.clear();
    peekBall = nullptr;
    isPlayerFX = false;
    numberBallBefore = 0;
    // Ends a bonus still running, so it can't write to the clock of the next level.
    clockBonus.Kill();
    StopHintArrow();
}

}  // namespace Game
