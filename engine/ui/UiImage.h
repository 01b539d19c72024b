#pragma once
// The UI image (registered as "Image"): a sprite, or a plain colour without one, drawn over the
// node's rect simple, nine-sliced or partly filled (progress bars, radial timers).
#include <memory>
#include <string>

#include "engine/resources/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };

class UiImage : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    // Drawn instead of the sprite while set, without changing it (sprite-swap transitions).
    const std::shared_ptr<const Sprite>& OverrideSprite() const { return override_; }
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite) { override_ = std::move(sprite); }
    const Sprite* ActiveSprite() const { return override_ ? override_.get() : sprite_.get(); }
    // By name, through SpriteLookup; "" for no sprite.
    std::string SpriteName() const { return sprite_ ? sprite_->name : std::string(); }
    void SetSpriteName(const std::string& name);

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fill_.method; }
    void SetFillMethod(FillMethod method) { fill_.method = method; }
    FillOrigin GetFillOrigin() const { return fill_.origin; }
    void SetFillOrigin(FillOrigin origin) { fill_.origin = origin; }
    float FillAmount() const { return fill_.amount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fill_.clockwise; }
    void SetFillClockwise(bool clockwise) { fill_.clockwise = clockwise; }
    // Simple and filled images keep the sprite's shape inside the rect, placed by the pivot.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }

    // The rect takes the sprite's size in pixels (anchors joined so the size is exactly that).
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh, MeshContext& context) override;

protected:
    // The sprite's frame as it is drawn now: from its grey copy while greyed, when there is one.
    SpriteFrame ShownFrame(MeshContext& context) const;

private:
    Rect DrawRect(const Sprite* sprite) const;

    std::shared_ptr<const Sprite> sprite_;
    std::shared_ptr<const Sprite> override_;
    ImageType type_ = ImageType::Simple;
    Fill fill_;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
};

}  // namespace Engine
