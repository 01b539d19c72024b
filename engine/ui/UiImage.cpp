#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/ui/SpriteLookup.h"

namespace Engine {

void UiImage::SetSpriteName(const std::string& name) { sprite_ = SpriteLookup::Find(name); }

void UiImage::SetFillAmount(float amount) { fill_.amount = std::clamp(amount, 0.0f, 1.0f); }

void UiImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    const Sprite* sprite = ActiveSprite();
    if (!rect || !sprite) return;
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite->Size());
}

Rect UiImage::DrawRect(const Sprite* sprite) const {
    Rect r = GetRectTransform()->GetRect();
    if (!preserveAspect_ || !sprite || type_ == ImageType::Sliced) return r;
    const Vector2 size = sprite->Size();
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteRatio = size.x / size.y;
    const Vector2 pivot = GetRectTransform()->Pivot();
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

void UiImage::PopulateMesh(UiMesh& mesh, MeshContext&) {
    const Sprite* sprite = ActiveSprite();
    const SpriteFrame frame = sprite ? sprite->Frame(IsGrey()) : SpriteFrame{};
    const Rect rect = DrawRect(sprite);
    const Color32 color = VertexColor();
    switch (type_) {
        case ImageType::Simple: mesh.AddSimple(frame, rect, color); break;
        case ImageType::Sliced:
            if (sprite && sprite->HasBorder()) mesh.AddSliced(frame, rect, color, fillCenter_);
            else mesh.AddSimple(frame, rect, color);
            break;
        case ImageType::Filled: mesh.AddFilled(frame, rect, color, fill_); break;
    }
}

}  // namespace Engine
