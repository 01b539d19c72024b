/*
 * Turns the image's settings into mesh parts each time PopulateMesh is called. ActiveSprite picks
 * the override or the sprite, ShownFrame may swap in the grey texture, DrawRect fits the rect to
 * the sprite's shape, and type_ picks the UiMesh call. Without a sprite the frame stays default
 * and the node's full rect is used.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/ui/SpriteLookup.h"

namespace Engine {
namespace {

bool HasBorder(const Sprite& sprite) {
    const Borders& b = sprite.frame.border;
    return b.left > 0 || b.top > 0 || b.right > 0 || b.bottom > 0;
}

}  // namespace

void UiImage::SetSpriteName(const std::string& name) { sprite_ = SpriteLookup::Find(name); }

void UiImage::SetFillAmount(float amount) { fill_.amount = std::clamp(amount, 0.0f, 1.0f); }

void UiImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    const Sprite* sprite = ActiveSprite();
    if (!rect || !sprite) return;
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({sprite->Width(), sprite->Height()});
}

Rect UiImage::DrawRect(const Sprite* sprite) const {
    Rect r = GetRectTransform()->GetRect();
    // Sliced images take the full rect even when their sprite has no border and is drawn simple.
    if (!preserveAspect_ || !sprite || type_ == ImageType::Sliced) return r;
    if (sprite->Width() <= 0 || sprite->Height() <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteRatio = sprite->Width() / sprite->Height();
    const Vector2 pivot = GetRectTransform()->Pivot();
    // A 200x100 sprite (ratio 2) in a 100x100 rect is the wider one: the height becomes 50, and
    // with pivot.y 0.5 y rises by 25.
    if (spriteRatio > r.width / r.height) {
        const float height = r.width / spriteRatio;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        const float width = r.height * spriteRatio;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

SpriteFrame UiImage::ShownFrame(MeshContext& context) const {
    const Sprite* sprite = ActiveSprite();
    SpriteFrame frame = sprite ? sprite->frame : SpriteFrame{};
    // Only the texture is swapped; the uv stays, so the copy must have the same layout. Without a
    // copy the coloured texture remains.
    if (sprite && IsGrey() && context.grey)
        if (const TextureId copy = context.grey->For(*sprite)) frame.texture = copy;
    return frame;
}

void UiImage::PopulateMesh(UiMesh& mesh, MeshContext& context) {
    const Sprite* sprite = ActiveSprite();
    const SpriteFrame frame = ShownFrame(context);
    const Rect rect = DrawRect(sprite);
    const Color32 color = VertexColor();
    switch (type_) {
        case ImageType::Simple:
            mesh.AddSimple(frame, rect, color);
            break;
        case ImageType::Sliced:
            if (sprite && HasBorder(*sprite))
                mesh.AddSliced(frame, rect, color, fillCenter_);
            else
                mesh.AddSimple(frame, rect, color);
            break;
        case ImageType::Filled:
            mesh.AddFilled(frame, rect, color, fill_);
            break;
    }
}

}  // namespace Engine
