// The idle hint: after 20 s without a completed bottle the finger travels to the extra-bottle
// button, twice, and again every 20 s; taking the extra bottle ends it for the level.
#include "engine/tween/Tweens.h"
#include "game/manager/GameManager.h"
#include "game/manager/Modules.h"
#include "screens/level/board/GameBoard.h"

namespace UI {

// Counts idle time and sends the finger to the extra-bottle button whenever the limit is reached.
// The state lives in two flags: while either is up the time runs, and both down asks for the hint
// to be stopped. Every path that does not return early also advances the gift timer, so the early
// returns hold that timer as well.
void GameBoard::AdvanceIdleHint(float deltaTime) {
    const Game::GameManager* manager = Game::GameManager::Ins();
    const GameClient::ClientConfig* config = Game::Modules::Config();
    if (!manager || !config) return;
    const int level = Game::Modules::NowLevel();
    if (manager->isGet) {
        // AddBottle lowers both flags; raising isEndGuide below keeps this block from running
        // again on the following frames.
        if (!isEndGuide && !isShowGuide) {
            intervalTime = 0;
            isEndGuide = true;
            isShowGuide = false;
            CloseBottleAddGuide();
        }
    } else if (level == config->back_rune_unlock || level == config->transform_rune_unlock ||
               level == config->seek_rune_unlock || level < 4) {
        // The tutorial levels teach something else: neither the hint nor the gift timer runs.
        return;
    } else if (isStart) {
        intervalTime += deltaTime;
        if (isEndGuide || isShowGuide) {
            if (intervalTime >= BOTTLE_SHOW_TIME) {
                // Both flags stay up after the hint starts, so the count begins again from zero
                // and the finger returns after another 20 s.
                isShowGuide = true;
                if (isEndGuide) {
                    intervalTime = 0;
                    StartAddBottleGuide();
                }
            }
        } else {
            // Both flags down without an extra bottle restarts the wait: the finger is stopped and
            // the full 20 s must pass again.
            intervalTime = 0;
            isEndGuide = isShowGuide = true;
            CloseBottleAddGuide();
        }
    }
    AdvanceGiftTimer(deltaTime);
}

void GameBoard::StartAddBottleGuide() {
    Engine::Node* finger = guideFingerRedDot.Get();
    if (!finger || !guidefingerPOS || !btnBottle) return;
    Engine::UiImage* dot = finger->GetComponent<Engine::UiImage>();
    // The old sequence has to be killed before the finger is activated, because its kill handler
    // hides this same finger.
    guideTweenSeq.Kill();
    finger->SetActive(true);
    finger->SetWorldPosition(guidefingerPOS->WorldPosition());
    if (dot) dot->SetEnabled(false);
    const auto showDot = [dot = Engine::Ref<Engine::UiImage>(dot),
                          self = Engine::Ref<GameBoard>(this)] {
        if (!dot || !self) return;
        dot->SetEnabled(true);
        self->CallAfter(0.1, [dot] {
            if (dot) dot->SetEnabled(false);
        });
    };
    guideTweenSeq = Engine::Sequence::Create();
    // One pass takes 2 s of travel and two 0.5 s scalings, so two passes last 6 s and end well
    // before the next 20 s are up. The first callback takes the finger home again for the second
    // pass.
    guideTweenSeq
        .AppendCallback([finger = guideFingerRedDot, home = guidefingerPOS] {
            if (finger && home) {
                finger->SetActive(true);
                finger->SetWorldPosition(home->WorldPosition());
            }
        })
        .Append(Engine::Tweens::Move(finger, btnBottle->GetNode()->WorldPosition(), 2)
                    .SetEase(Engine::Ease::Linear))
        .Append(Engine::Tweens::Scale(finger, 0.8f, 0.5f)
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete(showDot))
        .Append(Engine::Tweens::Scale(finger, 1.0f, 0.5f).SetEase(Engine::Ease::Linear))
        .SetLoops(2, Engine::LoopType::Restart)
        .OnKill([finger = guideFingerRedDot] {
            if (finger) finger->SetActive(false);
        });
}

void GameBoard::CloseBottleAddGuide() { guideTweenSeq.Kill(); }

}  // namespace UI
