#pragma once
// How many canvas pixels a canvas unit is worth, for the root canvas on the same node. With
// ScaleWithScreenSize the layout is made for `referenceResolution` and scaled to the surface:
// matching width (0) keeps the reference width across the surface, matching height (1) keeps the
// reference height, and values between blend the two on a logarithmic scale, so a surface twice
// as wide and half as tall as the reference keeps scale 1 at 0.5. Expand instead keeps the whole
// reference in view whatever the surface's shape: the canvas is the reference widened or heightened
// to the surface's shape, which is what screen fitting lays its game area into.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class CanvasScaler : public Behaviour {
public:
    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    // Used by ConstantPixelSize.
    float ScaleFactorSetting() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    ScreenMatchMode MatchMode() const { return matchMode_; }
    void SetMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    // The factor for a surface of this size; never 0 or negative (1 then).
    float ScaleFor(TextureSize surface) const;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{1080, 1920};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
};

}  // namespace Engine
