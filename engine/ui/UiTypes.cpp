/*
 * Tells the TypeRegistry the names, bases and properties of the UI components, so that they can be
 * reached by string. RegisterUiTypes is the way in and runs the helpers once, after the engine's
 * own types. A property is a getter and a setter, often plain member functions; ColorOf,
 * StateSpriteOf and SettingOf build the pair where the value sits inside a struct or needs a
 * lookup, and AddProperty passes it on. The strings are separate from the C++ names: renaming a
 * method leaves them as they are.
 */
#include "engine/ui/UiTypes.h"

#include <mutex>

#include "engine/reflection/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"

namespace Engine {
namespace {

// Builds the accessors for one colour of a ColorBlock. The member pointer is captured by value, so
// the lambdas stay valid after this function returns: ColorOf(&ColorBlock::pressed) gives a pair
// that reads and replaces only pressed.
auto ColorOf(Color ColorBlock::*member) {
    return std::pair{[member](const Selectable& s) { return s.Colors().*member; },
                     [member](Selectable& s, Color color) {
                         // The block is read whole, one colour is replaced and the result goes
                         // back through SetColors, so the other colours keep their values and the
                         // control's own setter sees the change.
                         ColorBlock colors = s.Colors();
                         colors.*member = color;
                         s.SetColors(colors);
                     }};
}

// A state's sprite crosses the registry as its name, not as a pointer. Reading gives the empty
// string when the state has no sprite; writing looks the name up and hands the result to
// SetStateSprite.
auto StateSpriteOf(SelectionState state) {
    return std::pair{[state](const Selectable& s) {
                         const auto& sprite = s.StateSprite(state);
                         return sprite ? sprite->name : std::string();
                     },
                     [state](Selectable& s, const std::string& name) {
                         s.SetStateSprite(state, SpriteLookup::Find(name));
                     }};
}

// A field of the emitter's settings.
template <typename V>
auto SettingOf(V ParticleSettings::*member) {
    // Unlike ColorOf this writes straight into the emitter's settings: no setter runs and the
    // value is stored as given. V is deduced from the member pointer, so one template serves
    // fields of different types.
    return std::pair{[member](const ParticleEmitter& e) { return e.Settings().*member; },
                     [member](ParticleEmitter& e, V value) { e.Settings().*member = value; }};
}

// Splits a pair into the two arguments Property takes. As a free function it cannot continue a
// chain of Property calls, so its callers keep the registration in a variable.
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
        .Property("referenceResolution", &CanvasScaler::ReferenceResolution,
                  &CanvasScaler::SetReferenceResolution)
        .Property("screenMatchMode", &CanvasScaler::MatchMode, &CanvasScaler::SetMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight,
                  &CanvasScaler::SetMatchWidthOrHeight);
    // Registered by name alone, with no properties, as is RectMask2D below.
    TypeRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    TypeRegistry::Register<CanvasGroup>("CanvasGroup")
        .Property("alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    TypeRegistry::Register<RectMask2D>("RectMask2D");
}

void RegisterGraphics() {
    // The base of Image, RawImage, Text and ParticleEmitter, so it comes first. Each Base call in
    // these helpers names a type registered before it; keep that order when adding types or moving
    // helpers.
    TypeRegistry::Register<Graphic>("Graphic")
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget)
        .Property("grey", &Graphic::IsGrey, &Graphic::SetGrey);
    // The registered name is Image although the class is UiImage. Reading sprite gives the name of
    // the image's own sprite, even while an override is drawn. The setter of fillAmount clamps, so
    // writing 1.5 reads back as 1.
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
    // References cross the registry as Ref: the getter wraps the raw pointer and the setter
    // unwraps it with Get, which can give null. A setter behind such a property must therefore
    // accept null, as Toggle::SetGroup does by leaving the old group and joining none.
    selectable.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::GetTransition, &Selectable::SetTransition)
        .Property(
            "targetGraphic", [](const Selectable& s) { return Ref<Graphic>(s.TargetGraphic()); },
            [](Selectable& s, const Ref<Graphic>& graphic) { s.SetTargetGraphic(graphic.Get()); });
    AddProperty(selectable, "normalColor", ColorOf(&ColorBlock::normal));
    AddProperty(selectable, "highlightedColor", ColorOf(&ColorBlock::highlighted));
    AddProperty(selectable, "pressedColor", ColorOf(&ColorBlock::pressed));
    AddProperty(selectable, "disabledColor", ColorOf(&ColorBlock::disabled));
    // Three sprites against four colours: the normal state has no sprite property here.
    AddProperty(selectable, "highlightedSprite", StateSpriteOf(SelectionState::Highlighted));
    AddProperty(selectable, "pressedSprite", StateSpriteOf(SelectionState::Pressed));
    AddProperty(selectable, "disabledSprite", StateSpriteOf(SelectionState::Disabled));
    TypeRegistry::Register<Button>("Button").Base<Selectable>();
    // isOn is written without notice, so restoring a toggle calls no onValueChanged listener. The
    // group rules still hold: writing true in a live group turns the others off, also silently,
    // and writing false to the only one on is undone unless the group allows it. Writing group is
    // not silent: a toggle that is on and joins a live group turns the others off with notice.
    // graphic is the checkmark, distinct from the targetGraphic of Selectable.
    TypeRegistry::Register<Toggle>("Toggle")
        .Base<Selectable>()
        .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
        .Property(
            "group", [](const Toggle& t) { return Ref<ToggleGroup>(t.Group()); },
            [](Toggle& t, const Ref<ToggleGroup>& group) { t.SetGroup(group.Get()); })
        .Property(
            "graphic", [](const Toggle& t) { return Ref<Graphic>(t.Checkmark()); },
            [](Toggle& t, const Ref<Graphic>& graphic) { t.SetCheckmark(graphic.Get()); });
    // The setter only stores the flag. Writing false to a set with none on turns nothing on by
    // itself; Start does that.
    TypeRegistry::Register<ToggleGroup>("ToggleGroup")
        .Property("allowSwitchOff", &ToggleGroup::AllowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
    // Like isOn, value is written through the setter that does not notify.
    TypeRegistry::Register<Slider>("Slider")
        .Base<Selectable>()
        .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::Value, &Slider::SetValueWithoutNotify)
        .Property("direction", &Slider::Direction, &Slider::SetDirection)
        .Property(
            "fillRect", [](const Slider& s) { return Ref<RectTransform>(s.FillRect()); },
            [](Slider& s, const Ref<RectTransform>& rect) { s.SetFillRect(rect.Get()); })
        .Property(
            "handleRect", [](const Slider& s) { return Ref<RectTransform>(s.HandleRect()); },
            [](Slider& s, const Ref<RectTransform>& rect) { s.SetHandleRect(rect.Get()); });
    // text pairs DisplayedText for reading with SetTextWithoutNotify for writing; do not take for
    // granted that a read gives back what was written.
    TypeRegistry::Register<InputField>("InputField")
        .Base<Selectable>()
        .Property("text", &InputField::DisplayedText, &InputField::SetTextWithoutNotify)
        .Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit)
        .Property("contentType", &InputField::GetContentType, &InputField::SetContentType)
        .Property("asteriskChar", &InputField::AsteriskChar, &InputField::SetAsteriskChar)
        .Property(
            "textComponent", [](const InputField& f) { return Ref<Text>(f.TextComponent()); },
            [](InputField& f, const Ref<Text>& text) { f.SetTextComponent(text.Get()); })
        .Property(
            "placeholder", [](const InputField& f) { return Ref<Graphic>(f.Placeholder()); },
            [](InputField& f, const Ref<Graphic>& graphic) { f.SetPlaceholder(graphic.Get()); });
}

void RegisterScrolling() {
    // No Base here, so this registration does not bring in the properties of Selectable, such as
    // interactable.
    TypeRegistry::Register<ScrollRect>("ScrollRect")
        .Property(
            "content", [](const ScrollRect& s) { return Ref<RectTransform>(s.Content()); },
            [](ScrollRect& s, const Ref<RectTransform>& rect) { s.SetContent(rect.Get()); })
        .Property(
            "viewport", [](const ScrollRect& s) { return Ref<RectTransform>(s.Viewport()); },
            [](ScrollRect& s, const Ref<RectTransform>& rect) { s.SetViewport(rect.Get()); })
        .Property("horizontal", &ScrollRect::Horizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::Vertical, &ScrollRect::SetVertical)
        .Property("movementType", &ScrollRect::GetMovementType, &ScrollRect::SetMovementType)
        .Property("inertia", &ScrollRect::Inertia, &ScrollRect::SetInertia)
        .Property("decelerationRate", &ScrollRect::DecelerationRate,
                  &ScrollRect::SetDecelerationRate);
}

void RegisterEffects() {
    TypeRegistry::Register<SpriteAnimation>("SpriteAnimation")
        .Property("frames", &SpriteAnimation::FrameNames, &SpriteAnimation::SetFrameNames)
        .Property("framesPerSecond", &SpriteAnimation::FramesPerSecond,
                  &SpriteAnimation::SetFramesPerSecond)
        .Property("loop", &SpriteAnimation::Loop, &SpriteAnimation::SetLoop)
        .Property("ignoreTimeScale", &SpriteAnimation::IgnoreTimeScale,
                  &SpriteAnimation::SetIgnoreTimeScale)
        .Property("playOnEnable", &SpriteAnimation::PlayOnEnable,
                  &SpriteAnimation::SetPlayOnEnable);
    auto emitter = TypeRegistry::Register<ParticleEmitter>("ParticleEmitter");
    emitter.Base<Graphic>().Property("sprite", &ParticleEmitter::SpriteName,
                                     &ParticleEmitter::SetSpriteName);
    AddProperty(emitter, "maxParticles", SettingOf(&ParticleSettings::maxParticles));
    AddProperty(emitter, "emissionRate", SettingOf(&ParticleSettings::emissionRate));
    AddProperty(emitter, "burst", SettingOf(&ParticleSettings::burst));
    AddProperty(emitter, "duration", SettingOf(&ParticleSettings::duration));
    AddProperty(emitter, "loop", SettingOf(&ParticleSettings::loop));
    AddProperty(emitter, "lifetime", SettingOf(&ParticleSettings::lifetime));
    AddProperty(emitter, "speed", SettingOf(&ParticleSettings::speed));
    AddProperty(emitter, "angle", SettingOf(&ParticleSettings::angle));
    AddProperty(emitter, "startSize", SettingOf(&ParticleSettings::startSize));
    AddProperty(emitter, "endSizeScale", SettingOf(&ParticleSettings::endSizeScale));
    AddProperty(emitter, "angularVelocity", SettingOf(&ParticleSettings::angularVelocity));
    AddProperty(emitter, "startColor", SettingOf(&ParticleSettings::startColor));
    AddProperty(emitter, "endColor", SettingOf(&ParticleSettings::endColor));
    AddProperty(emitter, "gravity", SettingOf(&ParticleSettings::gravity));
    AddProperty(emitter, "ignoreTimeScale", SettingOf(&ParticleSettings::ignoreTimeScale));
    AddProperty(emitter, "playOnEnable", SettingOf(&ParticleSettings::playOnEnable));
}

}  // namespace

void RegisterUiTypes() {
    static std::once_flag once;
    // Later calls return at once, and a call from another thread waits until the first has
    // finished. If a helper throws, the flag stays unset and the next call starts again from
    // RegisterEngineTypes. No helper may call RegisterUiTypes, because call_once cannot be nested
    // on the same flag.
    std::call_once(once, [] {
        RegisterEngineTypes();
        RegisterCanvases();
        RegisterGraphics();
        RegisterControls();
        RegisterScrolling();
        RegisterEffects();
    });
}

}  // namespace Engine
