/*
 * Checks that ShowByLang switches its targets on or off according to the current language, its
 * language list and its show flag. The decision is made when the holder becomes active, so each
 * test sets the language first and then calls Place.
 */
#include "client/localization/ShowByLang.h"

#include <gtest/gtest.h>

#include "client/localization/Localization.h"
#include "engine/core/World.h"

namespace KPlugin::Localization {
namespace {

class ShowByLangTest : public ::testing::Test {
protected:
    ~ShowByLangTest() override { Localization::SetLanguage(previous); }

    // A new object holding a ShowByLang that lists English, with `show` as given.
    ShowByLang* Place(bool show, Engine::Node* target) {
        Engine::Node* holder = Engine::Node::Create("Holder");
        holder->SetActive(false);  // so the fields are set before it is created
        auto* behaviour = holder->AddComponent<ShowByLang>();
        behaviour->langs = {LanguageEnum::en};
        behaviour->show = show;
        // With no target the list stays as created, and the behaviour then acts on its own node.
        if (target) behaviour->Targets = {target};
        holder->SetActive(true);
        return behaviour;
    }

    LanguageEnum previous = Localization::Language();
    Engine::World world;
};

TEST_F(ShowByLangTest, TargetsAreShownWhenTheLanguageMatchesShow) {
    struct Case {
        LanguageEnum language;
        bool show;
        bool active;
    };
    // A target ends up active exactly when being listed equals show. English is listed, so en with
    // show false hides it, while zh with show false leaves it visible.
    for (const Case& c :
         {Case{LanguageEnum::en, false, false}, Case{LanguageEnum::zh, false, true},
          Case{LanguageEnum::en, true, true}, Case{LanguageEnum::zh, true, false}}) {
        Localization::SetLanguage(c.language);
        Engine::Node* target = Engine::Node::Create("Art");
        Place(c.show, target);
        EXPECT_EQ(target->ActiveSelf(), c.active)
            << LanguageName(c.language) << (c.show ? " show" : " hide");
    }
}

TEST_F(ShowByLangTest, WithoutTargetsItsOwnObject) {
    Localization::SetLanguage(LanguageEnum::en);
    ShowByLang* behaviour = Place(false, nullptr);
    // Place activated the holder last, so finding it inactive means the behaviour switched it off
    // again.
    EXPECT_FALSE(behaviour->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace KPlugin::Localization
