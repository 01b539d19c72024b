#include "engine/ui/UiTypes.h"

#include <mutex>

#include "engine/reflection/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Engine {
namespace {

auto ColorOf(Color ColorBlock::*member) {
    return std::pair{[member](const Selectable& s) { return s.Colors().*member; },
                     [member](Selectable& s, Color color) {
                         ColorBlock colors = s.Colors();
                         colors.*member = color;
                         s.SetColors(colors);
                     }};
}

auto StateSpriteOf(SelectionState state) {
    return std::pair{[state](const Selectable& s) {
                         const auto& sprite = s.StateSprite(state);
                         return sprite ? sprite->Name() : std::string();
                     },
                     [state](Selectable& s, const std::string& name) { s.SetStateSprite(state, SpriteLookup::Find(name)); }};
}

template <typename T, typename Accessors>
void AddProperty(TypeRegistration<T>& type, std::string name, Accessors accessors) {
    type.Property(std::move(name), accessors.first, accessors.second);
}

void RegisterCanvases() {
    TypeRegistry::Register<Canvas>("Canvas")
        .Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder)
        .Property("sortingLayerName", &Canvas::SortingLayerName, &Canvas::SetSortingLayerName)
        .Property("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting);
    TypeRegistry::Register<CanvasScaler>("CanvasScaler")
        .Property("uiScaleMode", &CanvasScaler::UiScaleMode, &CanvasScaler::SetUiScaleMode)
        .Property("scaleFactor", &CanvasScaler::ScaleFactorSetting, &CanvasScaler::SetScaleFactor)
        .Property("referenceResolution", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution)
        .Property("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight);
    TypeRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    TypeRegistry::Register<CanvasGroup>("CanvasGroup")
        .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    TypeRegistry::Register<RectMask2D>("RectMask2D");
}

void RegisterGraphics() {
    TypeRegistry::Register<Graphic>("Graphic")
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget)
        .Property("grey", &Graphic::IsGrey, &Graphic::SetGrey);
    TypeRegistry::Register<UiImage>("Image")
        .Base<Graphic>()
        .Property("sprite", &UiImage::SpriteName, &UiImage::SetSpriteName)
        .Property("type", &UiImage::Type, &UiImage::SetType)
        .Property("fillMethod", &UiImage::GetFillMethod, &UiImage::SetFillMethod)
        .Property("fillOrigin", &UiImage::GetFillOrigin, &UiImage::SetFillOrigin)
        .Property("fillAmount", &UiImage::FillAmount, &UiImage::SetFillAmount)
        .Property("fillClockwise", &UiImage::FillClockwise, &UiImage::SetFillClockwise)
        .Property("preserveAspect", &UiImage::PreserveAspect, &UiImage::SetPreserveAspect)
        .Property("fillCenter", &UiImage::FillCenter, &UiImage::SetFillCenter);
    TypeRegistry::Register<RawImage>("RawImage").Base<Graphic>();
    TypeRegistry::Register<Text>("Text")
        .Base<Graphic>()
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("font", &Text::Font, &Text::SetFont)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Property("alignment", &Text::Alignment, &Text::SetAlignment)
        .Property("horizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::VerticalOverflow, &Text::SetVerticalOverflow)
        .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
        .Property("supportRichText", &Text::SupportRichText, &Text::SetSupportRichText);
}

void RegisterControls() {
    auto selectable = TypeRegistry::Register<Selectable>("Selectable");
    selectable.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::GetTransition, &Selectable::SetTransition)
        .Property("targetGraphic", [](const Selectable& s) { return Ref<Graphic>(s.TargetGraphic()); },
                  [](Selectable& s, const Ref<Graphic>& graphic) { s.SetTargetGraphic(graphic.Get()); });
    AddProperty(selectable, "normalColor", ColorOf(&ColorBlock::normal));
    AddProperty(selectable, "highlightedColor", ColorOf(&ColorBlock::highlighted));
    AddProperty(selectable, "pressedColor", ColorOf(&ColorBlock::pressed));
    AddProperty(selectable, "disabledColor", ColorOf(&ColorBlock::disabled));
    AddProperty(selectable, "highlightedSprite", StateSpriteOf(SelectionState::Highlighted));
    AddProperty(selectable, "pressedSprite", StateSpriteOf(SelectionState::Pressed));
    AddProperty(selectable, "disabledSprite", StateSpriteOf(SelectionState::Disabled));
    TypeRegistry::Register<Button>("Button").Base<Selectable>();
}

}  // namespace

void RegisterUiTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterEngineTypes();
        RegisterCanvases();
        RegisterGraphics();
        RegisterControls();
    });
}

}  // namespace Engine
