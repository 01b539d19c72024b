/*
 * Moves a content rect under a viewport by changing its anchored position. Drag events move it
 * directly and record where the drag began; LateUpdate measures the drag speed, then glides with
 * it after release. All limits are worked out in the viewport's local space from the two bounds,
 * and dragging and gliding share the same clamp. Each path ends in a comparison with the last
 * reported position, which decides whether listeners are told.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/CanvasSpace.h"

namespace Engine {
namespace {

// Differences up to this size count as rounding error, not as movement past an edge.
constexpr float SLACK = 0.001f;

float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    return viewport_ ? viewport_.Get() : GetNode()->GetRectTransform();
}

bool ScrollRect::CanScroll() const { return content_ && Viewport() && IsActiveAndEnabled(); }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = Viewport()->GetRect();
    return {r.Min(), r.Max()};
}

// The content's corners are taken through world space into the view's, so its own scale and
// rotation count. For short content, a view 100 high, content 60 high and a pivot y of 1 leave an
// excess of 40, all added below the content.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const Node* view = Viewport()->GetNode();
    Bounds bounds{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vector3& corner : content_->WorldCorners()) {
        const Vector2 p = view->InverseTransformPoint(corner).XY();
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, grown around its pivot: a short
    // list stays where its pivot puts it (a list pinned at the top stays at the top).
    const Vector2 viewSize = ViewBounds().Size();
    const Vector2 pivot = content_->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(viewSize, axis) - (At(bounds.max, axis) - At(bounds.min, axis));
        if (excess <= 0) continue;
        On(bounds.min, axis) -= excess * At(pivot, axis);
        On(bounds.max, axis) += excess * (1 - At(pivot, axis));
    }
    return bounds;
}

// Example: a view from 0 to 100 and content from -50 to 150, moved by 60, would start at 10; the
// offset is -10, which puts its low edge back on the view's. An axis that does not scroll gets no
// correction.
Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const bool scrolls[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis]) continue;
        const float min = At(content.min, axis) + At(delta, axis);
        const float max = At(content.max, axis) + At(delta, axis);
        const float pastMin = At(view.min, axis) - min;  // < 0: the content's low edge came inside
        const float pastMax = At(view.max, axis) - max;  // > 0: the content's high edge came inside
        if (pastMin < -SLACK)
            On(offset, axis) = pastMin;
        else if (pastMax > SLACK)
            On(offset, axis) = pastMax;
    }
    return offset;
}

// An axis that is switched off keeps its present coordinate, whatever was asked for.
void ScrollRect::SetContentPosition(Vector2 position) {
    Vector2 current = content_->AnchoredPosition();
    if (horizontal_) current.x = position.x;
    if (vertical_) current.y = position.y;
    content_->SetAnchoredPosition(current);
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!content_ || !Viewport()) return {};
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    Vector2 position;
    for (int axis = 0; axis < 2; ++axis) {
        // The length that does not fit in the view. With a view from 0 to 100 and content from -50
        // to 250, 200 is hidden and the position is 50 / 200 = 0.25.
        const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
        if (hidden <= SLACK)
            On(position, axis) = At(view.min, axis) > At(content.min, axis) + SLACK ? 1 : 0;
        else
            On(position, axis) = (At(view.min, axis) - At(content.min, axis)) / hidden;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

// The inverse of NormalizedPosition: it finds where the content's low edge must lie and shifts the
// content by the difference. When nothing is hidden, every value leads to the same place.
void ScrollRect::SetNormalized(int axis, float value) {
    if (!content_ || !Viewport()) return;
    if (movementType_ == MovementType::Clamped) value = std::clamp(value, 0.0f, 1.0f);
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
    const float wantedMin = At(view.min, axis) - value * hidden;
    Vector2 position = content_->AnchoredPosition();
    On(position, axis) += wantedMin - At(content.min, axis);
    content_->SetAnchoredPosition(position);
    // Leftover glide would carry the content away from the position just set.
    velocity_ = {};
    TellListenersIfMoved();
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!CanScroll()) return;
    // From where the finger went down, so the content follows it from the first pixel and does
    // not jump by the drag threshold.
    const auto local = PixelToLocal(*Viewport()->GetNode(), data.pressPosition);
    // A press that cannot be mapped into the viewport starts no drag, and later drag events are
    // then ignored.
    if (!local) return;
    pointerStart_ = *local;
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_ || !CanScroll()) return;
    const auto local = PixelToLocal(*Viewport()->GetNode(), data.position);
    if (!local) return;
    // Measured from the drag's start, not added up per event, so after pulling past an edge the
    // content waits until the pointer has come back.
    Vector2 position = contentStart_ + (*local - pointerStart_);
    // The clamp measures the content where it stands now, so it needs the step from there, not the
    // whole drag.
    position += ClampOffset(position - content_->AnchoredPosition());
    SetContentPosition(position);
}

// The velocity is left alone, for LateUpdate to glide on with.
void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnEnabled() {
    // Changes are told from here on.
    if (content_ && Viewport()) reported_ = NormalizedPosition();
}

void ScrollRect::OnDisabled() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (!CanScroll()) return;
    const float dt = GetNode()->GetWorld().Time().UnscaledDeltaTime();
    const Vector2 now = content_->AnchoredPosition();
    if (!dragging_ && dt > 0) {
        Vector2 position = now;
        if (inertia_) {
            // The power makes slowing independent of frame rate: at 0.135, two frames of half a
            // second each keep about 0.367, together 0.135.
            velocity_ = velocity_ * std::pow(decelerationRate_, dt);
            // Decay alone never reaches zero, so an axis slower than one unit a second is stopped.
            if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
            if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
            position += velocity_ * dt;
        } else {
            velocity_ = {};
        }
        // Runs even at rest, so content left outside by a change of size or viewport is brought
        // back.
        const Vector2 offset = ClampOffset(position - now);
        // Gliding into an edge stops there.
        if (offset.x != 0) velocity_.x = 0;
        if (offset.y != 0) velocity_.y = 0;
        position += offset;
        if (position != now) SetContentPosition(position);
    } else if (dragging_ && inertia_ && dt > 0) {
        // The speed the content was last dragged at, smoothed over a few frames.
        const Vector2 dragged = (now - previousPosition_) / dt;
        // The weight grows with frame time: a frame of 0.02 moves the speed a fifth of the way to
        // the latest one, and frames of 0.1 or longer take it whole.
        velocity_ = Vector2::Lerp(velocity_, dragged, std::min(1.0f, dt * 10));
    }
    // Stored while idle too, so the first frame of a drag measures that frame's movement only.
    previousPosition_ = content_->AnchoredPosition();
    TellListenersIfMoved();
}

void ScrollRect::TellListenersIfMoved() {
    const Vector2 position = NormalizedPosition();
    // Compares normalised positions, so a change in content or view size can also reach the
    // listeners.
    if (reported_ && *reported_ == position) return;
    const bool first = !reported_;
    // Stored before the listeners run, so one that sets the position again is compared with the
    // new value. The first position ever seen is only recorded.
    reported_ = position;
    if (!first) onValueChanged.Invoke([this] { return "scroll of " + Describe(); }, position);
}

}  // namespace Engine
