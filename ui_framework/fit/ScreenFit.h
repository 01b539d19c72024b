#pragma once
// Adapts the portrait reference layout to the device: a game area that keeps its shape between the
// tallest and the widest allowed one, filler bars on the spare sides, and a safe-area panel shrunk
// uniformly into the device's safe area (notches, rounded corners).
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Vector.h"
#include "engine/ui/CanvasScaler.h"

namespace UI {

class ScreenFit : public Engine::Behaviour {
public:
    static ScreenFit* Ins() { return ins_.Get(); }

    Engine::Ref<Engine::CanvasScaler> Canvas;
    Engine::Vector2 Tall{1125, 2436};
    Engine::Vector2 Wide{3, 4};
    bool BottomMargin = true;
    Engine::Ref<Engine::RectTransform> GameArea;
    Engine::Ref<Engine::RectTransform> SafeArea;
    Engine::Ref<Engine::RectTransform> LeftEdge;
    Engine::Ref<Engine::RectTransform> RightEdge;
    Engine::Ref<Engine::RectTransform> TopEdge;
    Engine::Ref<Engine::RectTransform> BottomEdge;
    Engine::Vector2 lastSize{0, 0};
    bool fited = false;

    static Engine::Vector2 GetMainGameViewSize();
    bool Check() const;
    void Resize();
    // The safe area in canvas units centred on the screen, clipped to the game rectangle; none
    // when the two do not overlap.
    std::optional<Engine::Rect> GetSafeAreaRect(float scale, const Engine::Rect& game) const;

    static void Register();

protected:
    void OnCreated() override { ins_.Become(this); }
    void OnDestroyed() override { ins_.Leave(*this); }
    void Update() override;

private:
    void FitSafeArea(float scale);

    static inline Engine::SingleInstance<ScreenFit> ins_;
};

}  // namespace UI
