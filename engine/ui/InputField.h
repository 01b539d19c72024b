#pragma once
// A single-line text entry. Selecting it (a press on it, or a tap sent to it) starts editing when
// it can be used; typed text, backspace and confirm arrive through the event system while it is
// selected. What it accepts follows its content type and character limit, checked as text arrives
// and when code sets it. Its text component shows the text (masked for passwords and PINs), and
// its placeholder shows while it is empty. Editing ends on confirm or when something else is
// selected, and the end-edit listeners hear the final text.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFilter.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Keeps what the content type and the limit allow.
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    // What the text component shows: the mask for passwords and PINs. Dumps read this, so a
    // password never appears in one.
    std::string DisplayedText() const;

    int CharacterLimit() const { return characterLimit_; }
    // 0 for no limit; a shorter limit cuts the text.
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    const std::string& AsteriskChar() const { return asterisk_; }
    void SetAsteriskChar(std::string mask);

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // A press on a field that is selected but no longer editing edits again.
    void OnPointerClick(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnTextDelete() override;
    void OnTextSubmit() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Set(const std::string& text, bool notify);
    void Show();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    std::string asterisk_ = "*";
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace Engine
