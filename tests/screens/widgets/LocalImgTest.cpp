// The Chinese picture is for Simplified Chinese only; every other language gets the other one.
#include <gtest/gtest.h>

#include "client/localization/Localization.h"
#include "engine/core/World.h"
#include "screens/widgets/LanguagePictures.h"

namespace {

using KPlugin::Localization::LanguageEnum;
using KPlugin::Localization::Localization;

TEST(LocalImg, ShowsThePictureOfTheLanguageWhenCreated) {
    // The language is shared by the whole process, so it is put back at the end. The checks in the
    // loop are EXPECTs, which do not leave the test, so a failed one cannot skip that.
    const LanguageEnum previous = Localization::Language();
    for (const auto& [language, chinese] :
         {std::pair{LanguageEnum::zh, true}, std::pair{LanguageEnum::zht, false},
          std::pair{LanguageEnum::en, false}, std::pair{LanguageEnum::jp, false}}) {
        Localization::SetLanguage(language);
        Engine::World world;
        Engine::Node* title = Engine::Node::Create("Title");
        // Kept inactive until both pictures are assigned, because the widget chooses between them
        // when it is created, on the SetActive(true) below. The pictures are siblings under title,
        // and exactly one must be active.
        title->SetActive(false);
        auto* pictures = title->AddComponent<UI::LocalImg>();
        pictures->imgZH = Engine::Node::Create("ZH", title)->AddComponent<Engine::UiImage>();
        pictures->imgEN = Engine::Node::Create("EN", title)->AddComponent<Engine::UiImage>();
        title->SetActive(true);
        EXPECT_EQ(title->Find("ZH")->ActiveSelf(), chinese) << LanguageName(language);
        EXPECT_EQ(title->Find("EN")->ActiveSelf(), !chinese) << LanguageName(language);
    }
    Localization::SetLanguage(previous);
}

}  // namespace
