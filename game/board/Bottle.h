#pragma once
// One bottle of the board: up to four balls on a stack, the state they put it in, which ball it
// accepts, the lift, put-back and push flights, the tap that goes to the board manager, the hint
// arrows of the first levels and the celebration when it is completed. Bottles come from the
// bottle pool and are reset when it hands them out.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/input/EventHandlers.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiImage.h"
#include "foundation/engine/pool/IPoolObject.h"
#include "game/board/BoardTypes.h"
#include "game/rules/BottleRules.h"

namespace Game {

class Ball;

class Bottle final : public Engine::Behaviour,
                     public Engine::IPointerClickHandler,
                     public RHVUtility::IPoolObject {
public:
    static constexpr float ARROW_BOB_SECONDS = 0.5f;
    static constexpr float ARROW_REST_SECONDS = 0.2f;
    static constexpr float EFFECT_DELAY_SECONDS = 0.3f;
    static constexpr float CLOCK_BONUS_SECONDS = 0.5f;
    static constexpr int VIBRATE_MILLISECONDS = 5;
    static constexpr int VIBRATE_AMPLITUDE = 1;

    BottleState State = BottleState::Init;
    // Where a lifted ball hovers.
    Engine::Ref<Engine::Node> BallOnClickPOS;
    // The slots, bottom first.
    Engine::Ref<Engine::Node> BallPos1, BallPos2, BallPos3, BallPos4;
    Engine::Ref<Engine::UiImage> image;
    Engine::Ref<Engine::UiImage> ArrowLight;
    // The hint arrow bobs between these.
    Engine::Ref<Engine::Node> downPos, upPos;
    // 1-based place on the board, also in the node's name "Bottle_{number}".
    int number = 0;
    // Balls a shuffle or auto-finish took out of this bottle and has still to give back.
    int numberBallBefore = 0;
    // The top is the back.
    std::vector<Engine::Ref<Ball>> thisBallsStack;
    std::vector<Engine::Ref<Engine::Node>> posList;
    // The ball last lifted or peeked.
    Engine::Ref<Ball> peekBall;
    // The celebration has been played for the current Finish.
    bool isPlayerFX = false;
    // The hint arrow's bob.
    Engine::Sequence seq;
    // What the clock bonus animates the level clock towards.
    float value = 0;

    // Empty, with the four slots; Empty at once.
    void Init();
    // Recomputes State from the balls; a newly finished bottle celebrates, and with isCheckWin a
    // finished one starts the board's win check.
    void ReFreshState(bool isCheckWin);
    // The puzzle's move rule, on the balls as they are now.
    bool CanMoveTo(const Ball& ball) const;
    // The balls as the puzzle's rules see them; a ball that is gone matches no colour.
    Rules::BottleShape Shape() const;

    // Building a level: the ball sits in the next slot at once.
    void AddBall(Ball& ball);
    // A player's move from `fromBottle`: recorded for undo, then flown in.
    void PushBall(Bottle& fromBottle, Ball& ball);
    // Flies the ball through the hover anchor into the next slot and pushes it; records nothing.
    void PushBall(Ball& ball);
    // A prop's placement: pushed, then flown straight to its slot; the state is left for the prop
    // to refresh.
    void PushBallbyTransformBall(Ball& ball);
    // Lifts the top ball to the hover anchor; null for an empty bottle.
    Ball* PeekBall();
    // The top ball, not moved; null for an empty bottle.
    Ball* GetPeekBall();
    // Takes the top ball off; null for an empty bottle.
    Ball* PopBall(bool isNeedRefreshState);
    // Puts the lifted ball back into its slot.
    void GoBack();
    // World positions of the next free slot and of the top ball's slot.
    Engine::Vector3 FindPosition() const;
    Engine::Vector3 FindOriginPosition() const;
    int GetBallNum() const { return static_cast<int>(thisBallsStack.size()); }
    // The sprite of the bottle skin in play.
    void BottleStyleChange();
    // Every bottle's hint arrow stops; this bottle's stack is emptied.
    void Reset();
    // Sends the top ball back to its anchor; the bottle counts as Ready.
    void ResetBall();
    void ResetFXState() { isPlayerFX = false; }
    void ResetNum() { numberBallBefore = 0; }
    // A negative number is refused with the error "参数错误".
    void SetNumBallBefore(int num);

    // A tap (or the confirm key on the focused bottle). Ignored while Init or Finish.
    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnPoolSpawn() override;
    void OnPoolDespawn() override;

    // The top ball, or null.
    Ball* TopBall() const;
    // The hint arrow hides and its bob is dropped.
    void StopHintArrow();

private:
    void Celebrate();
    void ShowHintArrow();
    Engine::Vector3 SlotPosition(int slot) const;
    // A pooled bottle carries the last level's stack, flags, arrow and clock bonus.
    void ClearLevelState();

    Engine::Tween clockBonus;
};

}  // namespace Game
