/*
 * Holds an entry's text and passes each change, typed or set by code, through one filter before it
 * is stored, shown and told to listeners. Typing and deleting work only while the field is
 * focused. Selection, clicks, confirm, deselection and disabling all meet in the activate and
 * deactivate pair, so one edit ends once.
 */
#include "engine/ui/InputField.h"

namespace Engine {

std::string InputField::DisplayedText() const { return Displayed(text_, contentType_, asterisk_); }

void InputField::Set(const std::string& text, bool notify) {
    const std::string kept = AppendAllowed({}, text, contentType_, characterLimit_);
    // Text that filters down to what is already held ends here, with no redraw and no event.
    if (kept == text_) return;
    text_ = kept;
    Show();
    if (notify) onValueChanged.Invoke([this] { return "text change of " + Describe(); }, text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit;
    SetText(text_);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    SetText(text_);
    // SetText returns early when the text survives the new type unchanged, yet its masking may
    // differ, so it is shown again.
    Show();
}

void InputField::SetAsteriskChar(std::string mask) {
    asterisk_ = std::move(mask);
    Show();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::Show() {
    if (Text* text = textComponent_.Get()) text->SetText(DisplayedText());
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so a listener that deactivates the field again does not
    // end the edit twice.
    focused_ = false;
    onEndEdit.Invoke([this] { return "end of edit of " + Describe(); }, text_);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnTextInput(std::string_view utf8) {
    if (focused_) SetText(AppendAllowed(text_, utf8, contentType_, characterLimit_));
}

void InputField::OnTextDelete() {
    if (focused_) SetText(WithoutLastCharacter(text_));
}

void InputField::OnTextSubmit() { DeactivateInputField(); }

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    Show();
}

void InputField::OnDisabled() {
    DeactivateInputField();
    Selectable::OnDisabled();
}

}  // namespace Engine
