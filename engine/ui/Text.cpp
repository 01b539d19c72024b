/*
 * Turns the label into a single textured quad: Style describes the layout, the text cache returns
 * a texture with its metrics, and PopulateMesh cuts and places it in the rect.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/GreyLook.h"

namespace Engine {
namespace {

// Both rely on TextAnchor listing three columns per row: MiddleRight is 5, so column 2 and row 1.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

}  // namespace

Text::Text() : Graphic(Color{0.196f, 0.196f, 0.196f, 1}) {}

TextStyle Text::Style(float rectWidth) const {
    // The colour is baked into the rasterised text (markup colours replace it, as they should);
    // alpha and the transition tint stay on the vertices, so a fade does not rasterise again.
    Color base = GetColor();
    if (IsGrey()) base = GreyColor(base);
    TextStyle style;
    style.size = fontSize_;
    style.color = Color32::FromFloats(base.r, base.g, base.b, 1);
    style.align = static_cast<TextAlign>(Column(alignment_));
    // A wrap width of 0 stands for no wrapping, so a wrapping label in an empty rect asks for at
    // least 1.
    style.wrapWidth = horizontal_ == HorizontalWrapMode::Wrap ? std::max(rectWidth, 1.0f) : 0;
    style.markup = richText_;
    style.lineSpacing = lineSpacing_;
    return style;
}

void Text::PopulateMesh(UiMesh& mesh, MeshContext& context) {
    if (!context.text || text_.empty()) return;
    const Rect r = GetRectTransform()->GetRect();
    const TextTextureCache::Entry& entry = context.text->Get(text_, Style(r.width));
    if (!entry.texture || entry.metrics.lines <= 0) return;

    const float width = std::ceil(entry.metrics.width);
    const float height = std::ceil(entry.metrics.height);
    float shown = height;
    if (vertical_ == VerticalWrapMode::Truncate && height > r.height) {
        const float lineHeight = height / entry.metrics.lines;
        shown = std::floor(r.height / lineHeight + 1e-4f) * lineHeight;
        if (shown <= 0) return;
    }

    float left = r.x;
    if (horizontal_ == HorizontalWrapMode::Overflow) {
        // Overflowing text may be wider than the rect: 140 centred in 100 starts 20 left of it.
        if (Column(alignment_) == 1) left = r.x + (r.width - width) / 2;
        if (Column(alignment_) == 2) left = r.x + r.width - width;
    }
    // The y axis points up here, so the top edge is r.y plus the height.
    float top = r.y + r.height;
    if (Row(alignment_) == 1) top = r.y + (r.height + shown) / 2;
    if (Row(alignment_) == 2) top = r.y + shown;

    const Color tint = TransitionTint();
    const Color32 vertex = Color32::FromFloats(tint.r, tint.g, tint.b, GetColor().a * tint.a);
    mesh.AddQuad(entry.texture, {left, top - shown, width, shown}, {0, 0, 1, shown / height},
                 vertex);
}

}  // namespace Engine
