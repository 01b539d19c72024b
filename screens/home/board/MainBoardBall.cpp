// The ball over the play button: it springs from its rest point up to the top point and falls
// back for ever, squashed while it rests.
#include "engine/tween/Tweens.h"
#include "screens/home/MainBoard.h"

namespace UI {

void MainBoard::StartBallTween() {
    if (!iconBall || !ballMovePos) return;
    Engine::Node* ball = iconBall.Get();
    Engine::Ref<MainBoard> self(this);
    BallTween = Engine::Sequence::Create();
    BallTween.Append(Engine::Tweens::Move(ball, ballMovePos->WorldPosition(), BALL_MOVE_SECONDS))
        .Insert(
            0,
            Engine::Tweens::Scale(ball, Engine::Vector3{1, 1, 1}, BALL_SQUASH_SECONDS).SetLoops(1))
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .OnKill([self] {
            if (!self || !self->iconBall) return;
            if (self->rowBallTrans)
                self->iconBall->SetWorldPosition(self->rowBallTrans->WorldPosition());
            self->iconBall->SetLocalScale(Engine::Vector3{1, 0.6f, 1});
        });
}

}  // namespace UI
