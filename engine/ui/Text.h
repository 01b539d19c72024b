#pragma once
// A UI label: UTF-8 text with `<color=...>` and `<size=N>` markup, laid out and rasterised by the
// render layer (which also finds glyphs the first font lacks in the fallback fonts), placed in the
// rect by its alignment. Sizes are in canvas units. Wrapping breaks lines at the rect's width;
// truncation drops the lines that do not fit the rect's height.
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text final : public Graphic {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The font's resource name. The render layer draws every label with its one chain of fonts,
    // so the name is kept for the resource layer and for dumps.
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontal_ = mode; }
    VerticalWrapMode VerticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { vertical_ = mode; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool rich) { richText_ = rich; }

    // The style the render layer lays the text out with in a rect of this width.
    TextStyle Style(float rectWidth) const;

    void PopulateMesh(UiMesh& mesh, MeshContext& context) override;

private:
    std::string text_;
    std::string font_;
    int fontSize_ = 28;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1;
    bool richText_ = true;
};

}  // namespace Engine
