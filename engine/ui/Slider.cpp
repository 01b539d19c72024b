/*
 * Keeps a raw value and derives everything else from it: Value clamps and rounds it on each read,
 * and NormalizedValue turns that into a 0 to 1 position. Setters that can alter the value read run
 * through Changing, which redraws and then notifies; direction and rect setters only redraw. A
 * press or drag goes the other way, from a pixel to a fraction of the track to SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasSpace.h"
#include "engine/ui/UiImage.h"

namespace Engine {
namespace {

float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

template <typename Change>
void Slider::Changing(Change change) {
    // Compares the values as read, not as stored: with a raw value of 5 in a range of 0 to 1,
    // raising the maximum to 10 moves the reading from 1 to 5 and notifies.
    const float before = Value();
    change();
    ShowValue();
    if (Value() != before)
        onValueChanged.Invoke([this] { return "value change of " + Describe(); }, Value());
}

void Slider::SetMinValue(float value) {
    Changing([&] { min_ = value; });
}

void Slider::SetMaxValue(float value) {
    Changing([&] { max_ = value; });
}

void Slider::SetWholeNumbers(bool whole) {
    Changing([&] { wholeNumbers_ = whole; });
}

float Slider::Clamp(float value) const {
    // std::clamp needs its low bound first, so the bounds are sorted in case the minimum is above
    // the maximum.
    const float low = std::min(min_, max_), high = std::max(min_, max_);
    value = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(value) : value;
}

float Slider::Value() const { return Clamp(value_); }

void Slider::Set(float value, bool notify) {
    if (Clamp(value) == Value()) return;
    if (!notify) {
        value_ = value;
        ShowValue();
        return;
    }
    Changing([&] { value_ = value; });
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero, so they read as 0. In a range of 10 to 20, a value of 15
    // gives 0.5.
    return max_ == min_ ? 0 : (Value() - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(min_ + (max_ - min_) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    ShowValue();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    ShowValue();
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

int Slider::Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft
               ? 0
               : 1;
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    ShowValue();
}

void Slider::ShowValue() {
    const float t = NormalizedValue();
    const int axis = Axis();
    if (RectTransform* fill = fillRect_.Get()) {
        auto* image = fill->GetNode()->GetComponent<UiImage>();
        // A filled image shows the value by its fill amount, so its anchors stay as they are.
        if (image && image->Type() == ImageType::Filled) {
            image->SetFillAmount(t);
        } else {
            // The fill stretches from the start edge to the value.
            Vector2 anchorMin = fill->AnchorMin(), anchorMax = fill->AnchorMax();
            // At t = 0.25 the fill spans 0 to 0.25 of the axis, or 0.75 to 1 when reversed. The
            // other axis keeps its anchors.
            On(anchorMin, axis) = Reversed() ? 1 - t : 0;
            On(anchorMax, axis) = Reversed() ? 1 : t;
            fill->SetAnchors(anchorMin, anchorMax);
        }
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 anchorMin = handle->AnchorMin(), anchorMax = handle->AnchorMax();
        // Both anchors meet at one point, so the handle moves along the axis without stretching.
        On(anchorMin, axis) = On(anchorMax, axis) = Reversed() ? 1 - t : t;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

void Slider::SetFromPointer(Point pixel) {
    // The fill and the handle move within their parent: that is the slider's track.
    RectTransform* moving = handleRect_ ? handleRect_.Get() : fillRect_.Get();
    Node* trackNode =
        moving && moving->GetNode()->Parent() ? moving->GetNode()->Parent() : GetNode();
    const RectTransform* track = trackNode->GetRectTransform();
    const auto local = PixelToLocal(*trackNode, pixel);
    if (!track || !local) return;
    const Rect r = track->GetRect();
    const float length = Axis() == 0 ? r.width : r.height;
    if (length <= 0) return;
    // The rect's origin need not be 0: with x = -100 and a width of 200, a local x of 50 gives
    // 0.75, which a reversed slider turns into 0.25.
    float t = Axis() == 0 ? (local->x - r.x) / r.width : (local->y - r.y) / r.height;
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    // The base records the press even on an unusable control, so the value needs its own check.
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace Engine
