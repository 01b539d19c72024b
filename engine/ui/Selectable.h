#pragma once
// The base of the controls a player presses (buttons, toggles, sliders, input fields): whether it
// can be used, and how its target graphic shows its state (normal, under the pointer, pressed,
// unusable) by a colour tint or by swapping the sprite. A canvas group above that is not
// interactable makes the control unusable too.
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class Transition { None, ColorTint, SpriteSwap };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.784f, 0.784f, 0.784f, 1};
    Color disabled{0.784f, 0.784f, 0.784f, 0.5f};
    float multiplier = 1;

    Color For(SelectionState state) const;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Active, enabled, interactable, and no canvas group above says otherwise.
    bool IsInteractable() const;

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; }
    // The graphic that shows the state; the graphic on the same node unless set.
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    // Sprites for the sprite-swap transition; none keeps the image's own sprite.
    void SetStateSprite(SelectionState state, std::shared_ptr<const Sprite> sprite);
    const std::shared_ptr<const Sprite>& StateSprite(SelectionState state) const;

    SelectionState CurrentState() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

protected:
    Selectable() = default;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    // A canvas group above may have changed; the look follows within the frame.
    void LateUpdate() override;
    // Shows the current state on the target graphic.
    void RefreshLook();

private:
    void Show(SelectionState state);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    std::shared_ptr<const Sprite> highlightedSprite_, pressedSprite_, disabledSprite_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    std::optional<SelectionState> shown_;
};

}  // namespace Engine
