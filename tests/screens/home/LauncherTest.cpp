#include <gtest/gtest.h>

#include <chrono>

#include "screens/home/LauncherLanguage.h"
#include "screens/home/ModMenu.h"

namespace {

using KPlugin::Localization::LanguageEnum;

struct LanguageCase {
    const char* stored;
    LanguageEnum system;
    LanguageEnum expected;
};

TEST(LauncherLanguage, StoredChoiceWinsElseSupportedSystemLanguageElseEnglish) {
    const LanguageCase cases[] = {
        {"zht", LanguageEnum::en, LanguageEnum::zht},
        {"ZHT", LanguageEnum::en, LanguageEnum::zht},
        {"En", LanguageEnum::zh, LanguageEnum::en},
        {"1000", LanguageEnum::en, LanguageEnum::zh},
        {"", LanguageEnum::zht, LanguageEnum::zht},
        {"klingon", LanguageEnum::zh, LanguageEnum::zh},
        {"unkonwn", LanguageEnum::zh, LanguageEnum::zh},
        {"0", LanguageEnum::zh, LanguageEnum::zh},
        {"", LanguageEnum::fr, LanguageEnum::en},
        {"", LanguageEnum::unkonwn, LanguageEnum::en},
        // A stored language the game has no texts for is still the player's own choice.
        {"fr", LanguageEnum::zh, LanguageEnum::fr},
    };
    for (const LanguageCase& c : cases) {
        EXPECT_EQ(UI::ChooseLanguage(c.stored, c.system), c.expected)
            << "stored \"" << c.stored << "\"";
    }
}

TEST(LauncherSnow, FallsFromTheSixteenthOfDecemberToTheSixteenthOfJanuaryInclusive) {
    using namespace std::chrono;
    const auto at = [](local_days day, minutes time) {
        return local_time<milliseconds>{day} + time;
    };
    EXPECT_FALSE(UI::ModMenu::IsSnowTime(at(local_days{2020y / December / 15}, 23h + 59min)));
    EXPECT_TRUE(UI::ModMenu::IsSnowTime(at(local_days{2020y / December / 16}, 0min)));
    EXPECT_TRUE(UI::ModMenu::IsSnowTime(at(local_days{2021y / January / 16}, 0min)));
    EXPECT_FALSE(UI::ModMenu::IsSnowTime(at(local_days{2021y / January / 16}, 1min)));
}

}  // namespace
