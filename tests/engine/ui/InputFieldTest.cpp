// Input fields: what each content type lets in, the character limit, masking, the placeholder,
// and when editing starts and ends.
#include <gtest/gtest.h>

#include <vector>

#include "engine/events/EventSystem.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/ui/support/UiStage.h"

namespace {

using namespace Engine;
using EngineTest::UiStage;
using Lines = std::vector<std::string>;

// A stage with one input field, its text and placeholder, and a second picture to press instead.
// The members build on one another (canvas, box, field), so their order of declaration matters.
struct FieldStage : UiStage {
    EventSystem events;
    Node* canvas = RootCanvas("Canvas")->GetNode();
    Node* box = Picture(canvas, "UserName", {0, 0, 300, 60})->GetNode();
    InputField* field = box->AddComponent<InputField>();
    Text* shown = Panel(box, "Text", {0, 0, 300, 60})->AddComponent<Text>();
    Text* placeholder = Panel(box, "Placeholder", {0, 0, 300, 60})->AddComponent<Text>();
    Node* elsewhere = Picture(canvas, "Elsewhere", {0, 500, 100, 100})->GetNode();
    Lines ended;

    FieldStage() {
        field->SetTextComponent(shown);
        field->SetPlaceholder(placeholder);
        field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
    }
    // A field still being edited ends its edit when the world closes it, after this stage's own
    // members are gone: it must hear nothing by then.
    ~FieldStage() { field->onEndEdit.RemoveAllListeners(); }
    // The tap starts the edit and the text then goes to whatever is being edited. Text already in
    // the field is kept and the new text is added at its end.
    void Type(std::string_view text) {
        events.Tap(*box);
        events.SendText(text);
    }
};

TEST(InputField, EachContentTypeKeepsWhatItAllows) {
    struct Case {
        ContentType type;
        // Zero means no limit.
        int limit;
        const char* typed;
        const char* kept;
    };
    // Characters that are not allowed drop out one by one and the rest is kept. In "-12-3a4" the
    // second minus and the letter go, leaving "-1234". For the pin, the dropped letter does not
    // use up the limit: "12a345" becomes "12345" and is then cut to "1234".
    const Case cases[] = {
        {ContentType::Standard, 0, "Hi there!\n", "Hi there!"},
        {ContentType::Standard, 4, "abcdef", "abcd"},
        {ContentType::Standard, 3, "你好世界", "你好世"},  // the limit counts characters, not bytes
        {ContentType::IntegerNumber, 0, "-12-3a4", "-1234"},
        {ContentType::DecimalNumber, 0, "3.14.15", "3.1415"},
        {ContentType::Alphanumeric, 0, "user_01 é", "user01"},
        {ContentType::EmailAddress, 0, "me@x@y.cn", "me@xy.cn"},
        {ContentType::Pin, 4, "12a345", "1234"},
        {ContentType::Password, 0, "p@ss w0rd", "p@ss w0rd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FieldStage s;
        // The type and the limit are set before typing, so that they are in force when the text
        // arrives.
        s.field->SetContentType(c.type);
        s.field->SetCharacterLimit(c.limit);
        s.Type(c.typed);
        EXPECT_EQ(s.field->GetText(), c.kept);
        // Code that sets the text is held to the same rules.
        s.field->SetText(c.typed);
        EXPECT_EQ(s.field->GetText(), c.kept);
    }
}

TEST(InputField, PasswordsAreShownAndDumpedMasked) {
    // The type must be registered before it can be found by name further down.
    RegisterUiTypes();
    FieldStage s;
    s.field->SetContentType(ContentType::Password);
    s.Type("秘密pw");
    EXPECT_EQ(s.field->GetText(), "秘密pw");
    // The mask has one star for each character: the four characters here take eight bytes in
    // UTF-8.
    EXPECT_EQ(s.shown->GetText(), "****");
    const FieldInfo* text = TypeRegistry::Find("InputField")->FindField("text");
    // Reading the field through reflection gives the mask too, so a dump does not reveal the
    // password, while GetText still returns the real text.
    EXPECT_EQ(text->get(*s.field).As<std::string>(), "****");
    // Back to plain text shows it again.
    s.field->SetContentType(ContentType::Standard);
    EXPECT_EQ(s.shown->GetText(), "秘密pw");
}

TEST(InputField, ThePlaceholderShowsWhileEmpty) {
    FieldStage s;
    EXPECT_TRUE(s.placeholder->Enabled());
    s.Type("a");
    EXPECT_FALSE(s.placeholder->Enabled());
    // Deleting the only character empties the field, which must bring the placeholder back.
    s.events.SendTextDelete();
    EXPECT_EQ(s.field->GetText(), "");
    EXPECT_TRUE(s.placeholder->Enabled());
}

TEST(InputField, EditingEndsOnConfirmOrWhenSomethingElseIsPressed) {
    FieldStage s;
    s.Type("zhang");
    s.events.Dispatch(KeyEvent{Key::Confirm, true});
    EXPECT_EQ(s.ended, Lines{"zhang"});
    EXPECT_FALSE(s.field->IsFocused());
    s.events.SendText("san");  // not editing any more: nothing arrives
    EXPECT_EQ(s.field->GetText(), "zhang");

    // The tap starts a second edit on the text left by the first, so its end reports "zhangsan"
    // and not just "san".
    s.Type("san");
    // The point lies in the "Elsewhere" picture, which covers y from 500 to 600, far below the
    // field. The press ends the edit although no key confirmed it.
    s.events.Dispatch(PointerEvent{PointerPhase::Down, 1, {50, 550}, PointerSource::Touch});
    EXPECT_EQ(s.ended, (Lines{"zhang", "zhangsan"}));
    EXPECT_EQ(s.events.Selected(), nullptr);
}

TEST(InputField, TypedTextAndBackspaceFromTheKeyboardReachTheFieldBeingEdited) {
    FieldStage s;
    s.events.Tap(*s.box);
    s.events.Feed(TextInput{"li"});
    s.events.Feed(TextInput{"雷"});
    // A backspace removes a whole character, not a byte. The text goes from "li雷" to "li", then to
    // "l" with the held key, and becomes "lu" with the last input.
    s.events.Feed(KeyEvent{Key::Backspace, true});
    s.events.Feed(KeyEvent{Key::Backspace, true, true});  // held: it goes on deleting
    s.events.Feed(TextInput{"u"});
    // The step comes before the text is read, so the inputs fed above have a frame in which to
    // arrive.
    s.world.Step(0.016f);
    EXPECT_EQ(s.field->GetText(), "lu");
}

TEST(InputField, AFieldThatCannotBeUsedTakesNoText) {
    FieldStage s;
    s.field->SetInteractable(false);
    s.Type("abc");
    EXPECT_EQ(s.field->GetText(), "");
    // No edit was started by the tap, so there is none to report as ended.
    EXPECT_TRUE(s.ended.empty());
}

TEST(InputField, ValueChangesAreHeardOnlyWhenTheTextChanges) {
    FieldStage s;
    Lines changes;
    s.field->onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });
    s.field->SetContentType(ContentType::IntegerNumber);
    // The letter is filtered out before the change is told, so listeners hear "12" once.
    s.Type("1x2");
    // The text is already "12", so setting it again is no change.
    s.field->SetText("12");
    // This replaces the text and updates what is shown, but leaves the listeners out.
    s.field->SetTextWithoutNotify("5");
    EXPECT_EQ(changes, (Lines{"12"}));
    EXPECT_EQ(s.shown->GetText(), "5");
}

}  // namespace
