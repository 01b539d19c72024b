// The prop hint: on a prop's tutorial level the finger presses that prop's button until the player
// taps it or the next board is built.
#include "engine/tween/Tweens.h"
#include "game/manager/Modules.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/level/board/GameBoard.h"

namespace UI {

namespace {

// Loops a finger press over one prop button on the levels where a prop unlocks. The caller's
// number picks the anchor, and a single endless sequence moves the finger there, presses, shows
// the tap dot and rests. Killing that sequence is the way to end the hint: its kill handler hides
// finger and dot and clears the guiding flag.
void ShowDot(const Engine::Ref<Engine::Node>& finger, bool shown) {
    if (!finger) return;
    if (auto* dot = finger->GetComponent<Engine::UiImage>()) dot->SetEnabled(shown);
}

using ScreenWidgets::SetShown;

}  // namespace

void GameBoard::PlayPronGuide(int PronType) {
    const GameClient::ClientConfig* config = Game::Modules::Config();
    if (!config) return;
    const int level = Game::Modules::NowLevel();
    if (level != config->back_rune_unlock && level != config->transform_rune_unlock &&
        level != config->seek_rune_unlock)
        return;
    // This must come before the flag is set, since the kill handler of a running hint sets it back
    // to false.
    seq.Kill();
    isBottleAddGuideing = true;
    const Engine::Ref<Engine::Node> anchors[] = {guidefingerPOS1, guidefingerPOS2, guidefingerPOS3};
    if (PronType < 1 || PronType > 3) return;
    // The number counts from 1, so 2 picks anchors[1], which is guidefingerPOS2.
    fingerRowPos = anchors[PronType - 1];
    Engine::Node* finger = guideFingerRedDot.Get();
    if (!finger || !fingerRowPos) return;

    const Engine::Ref<Engine::Node> hand = guideFinger;
    const Engine::Ref<Engine::Node> dot = guideFingerRedDot;
    const Engine::Ref<Engine::Node> anchor = fingerRowPos;
    const auto linear = [](Engine::Tween tween) { return tween.SetEase(Engine::Ease::Linear); };
    // One round lasts 2.9 s: 1.3 s of finger scaling down to the press, 0.3 s for the anchor to
    // shrink and recover, 0.3 s of release and a 1 s rest. The callbacks hold their own
    // references, so they don't depend on the screen's fields staying as they are.
    seq = Engine::Sequence::Create();
    seq.AppendCallback([hand, dot, anchor] {
           SetShown(hand, true);
           if (dot && anchor) dot->SetWorldPosition(anchor->WorldPosition());
           SetShown(dot, true);
       })
        .Append(linear(Engine::Tweens::Scale(finger, 1.2f, 0.5f)))
        .Append(linear(Engine::Tweens::Scale(finger, 1.0f, 0.5f)))
        .Append(linear(Engine::Tweens::Scale(finger, 0.8f, 0.3f)))
        .AppendCallback([dot] { ShowDot(dot, true); })
        .Append(linear(Engine::Tweens::Scale(anchor.Get(), 0.9f, 0.15f))
                    .SetLoops(2, Engine::LoopType::Yoyo)
                    .SetTimeMode(Engine::TimeMode::Unscaled))
        .Append(linear(Engine::Tweens::Scale(finger, 1.0f, 0.3f)))
        .AppendCallback([hand, dot] {
            ShowDot(dot, false);
            SetShown(hand, true);
        })
        .AppendInterval(1)
        .SetLoops(-1)
        .SetAutoKill(false)
        .OnPause([dot] { SetShown(dot, false); })
        .OnKill([self = Engine::Ref<GameBoard>(this), dot, anchor] {
            // A kill can come at any point of the round, so position, finger and dot are all put
            // back here, not only in the loop's own callbacks.
            if (dot && anchor) dot->SetWorldPosition(anchor->WorldPosition());
            SetShown(dot, false);
            ShowDot(dot, false);
            if (self) self->isBottleAddGuideing = false;
        });
}

}  // namespace UI
