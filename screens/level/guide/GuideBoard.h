#pragma once
// The ball tutorial: a light overlay on levels 1 and 2 with a tip text and a finger that leads
// the player through the level's first moves (one on level 1, two on level 2), pointing first at
// a ball to lift, then at a bottle that takes it. It blocks no tap: the board below is played
// through it. The puzzle core moves it on through its guide hooks (GuideLink.h).
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class GuideBoard final : public KUI::SingleUiBehaviour<GuideBoard> {
public:
    static constexpr const char* PrefabName = "UI/GuideBoard";
    // Where the finger sits from the point of its target, so it does not hide the ball.
    static constexpr float FINGER_OFFSET_X = 5;
    static constexpr float FINGER_OFFSET_Y = -5;

    // Moves hinted so far, counting the one being hinted.
    int step = 0;
    int Level = 0;
    Engine::Ref<Engine::Node> guideFinger;
    Engine::Ref<Engine::Node> fingerParent;
    Engine::Ref<Engine::Text> tipText;
    // The hint of this step number hides the finger: level + 1.
    int targetStep = 0;

    // Overlays the launcher's stack with the tutorial of `level`; false (logged) when there is no
    // stack or no template.
    static bool Show(int level);
    // Whether an instance is shown and not closed.
    static bool IsOpen() { return Ins() != nullptr; }
    // Closes the overlay when it is the top screen.
    static void Close();

    // Restarts the tutorial for `level` without reopening the overlay.
    void ResumeGuide(int level);
    // The next move's hint: the ball to lift.
    void StartGuideBall();
    // The lifted ball's hint: the bottle to put it in.
    void StartGuideBottle();
    void RefreshGuide(const Engine::Node& target);

    void OnUIResume(bool fromCover) override;

    static void Register();

private:
    void OnUIShowArgs(int level);
    void SetFingerShown(bool shown);
};

}  // namespace UI
