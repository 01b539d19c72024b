#pragma once
// A value between a minimum and a maximum (whole numbers when asked), shown by a fill that grows
// from one end and a handle that sits at the value, and set by pressing or dragging along the
// slider when it can be used. Listeners hear only real changes. The value is kept as set, and
// read clamped to the current range, so the order in which a template sets the range and the
// value does not matter.
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
public:
    UiEvent<float> onValueChanged;

    float MinValue() const { return min_; }
    void SetMinValue(float value);
    float MaxValue() const { return max_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float Value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);
    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void OnEnabled() override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    // Runs `change` and tells the listeners when the value read afterwards differs.
    template <typename Change>
    void Changing(Change change);
    void ShowValue();
    void SetFromPointer(Point pixel);
    bool Reversed() const;
    int Axis() const;

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

}  // namespace Engine
