#pragma once
// The busy indicator. Short waits should not flash it, so it appears only once a wait has lasted
// a second of real time; hiding before then shows nothing.
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/engine/Singleton.h"

namespace UI {

class WaitTip final : public Singleton<WaitTip> {
public:
    static constexpr double DELAY = 1.0;
    static constexpr float FADE_IN = 0.1f;

    Engine::Ref<Engine::CanvasGroup> CanvasGroup;

    static void Show();
    static void Hide();

protected:
    void Start() override;
    void OnDisabled() override;

private:
    static Engine::Routine AppearLater(WaitTip* tip);

    Engine::RoutineHandle waiting_;
};

}  // namespace UI
