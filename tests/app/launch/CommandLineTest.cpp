/*
 * Checks how the program's arguments become either options to run with, a request for help or the
 * version, or a mistake with a message. Each test passes a list of arguments through Parse and
 * looks at the action first, because the options matter only when it is Run. Accepted spellings
 * are compared with the typed values they should give, while refused ones are held in a table with
 * the words their message must contain.
 */
#include "app/launch/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace App {
namespace {

using KPlugin::Localization::LanguageEnum;

// Taking a vector lets the tests write their arguments as a braced list. The views point at string
// literals, so they stay valid after the vector is gone.
CommandLine Parse(std::vector<std::string_view> arguments) { return ParseCommandLine(arguments); }

TEST(CommandLineTest, DefaultsWithoutArguments) {
    const CommandLine line = Parse({});
    ASSERT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_FALSE(line.options.headless);
    EXPECT_EQ(line.options.windowWidth, 540);
    EXPECT_EQ(line.options.windowHeight, 960);
    // These options stay unset when not given, so the code that reads them can tell "not given"
    // from a chosen value.
    EXPECT_FALSE(line.options.dataDir || line.options.contentDir || line.options.seed ||
                 line.options.language || line.options.frames || line.options.screenshot ||
                 line.options.script || line.options.gameCentre);
}

TEST(CommandLineTest, EveryFlagTakesItsValueSeparateOrAfterEquals) {
    // Both spellings are mixed in one call: --content-dir and --frames use the equals sign, the
    // others a separate argument. The seed is the largest unsigned 64-bit number, and ZHT shows
    // that capitals are accepted.
    const CommandLine line =
        Parse({"--headless", "--window", "1080x1920", "--data-dir", "d", "--content-dir=c",
               "--seed", "18446744073709551615", "--lang", "ZHT", "--frames=30", "--screenshot",
               "s.png", "--script", "steps.json", "--game-centre", "http://127.0.0.1:8642"});
    ASSERT_EQ(line.action, CommandLine::Action::Run) << line.mistake;
    const Options& o = line.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.windowWidth, 1080);
    EXPECT_EQ(o.windowHeight, 1920);
    EXPECT_EQ(o.dataDir, std::filesystem::path("d"));
    EXPECT_EQ(o.contentDir, std::filesystem::path("c"));
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.language, LanguageEnum::zht);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.screenshot, std::filesystem::path("s.png"));
    EXPECT_EQ(o.script, std::filesystem::path("steps.json"));
    EXPECT_EQ(o.gameCentre, "http://127.0.0.1:8642");
}

TEST(CommandLineTest, LanguagesByNameOrNumber) {
    // Names match whatever their case, and a number chooses the same language as its name: both
    // "En" and "2000" give en.
    const std::vector<std::pair<std::string_view, LanguageEnum>> cases{{"zh", LanguageEnum::zh},
                                                                       {"1001", LanguageEnum::zht},
                                                                       {"En", LanguageEnum::en},
                                                                       {"2000", LanguageEnum::en}};
    for (const auto& [text, language] : cases) {
        const CommandLine line = Parse({"--lang", text});
        ASSERT_EQ(line.action, CommandLine::Action::Run) << text;
        EXPECT_EQ(line.options.language, language) << text;
    }
}

TEST(CommandLineTest, HelpAndVersionWinOverTheRest) {
    // Help wins over a valid flag before it and an unknown one after it, though --bogus by itself
    // is a mistake in the table below.
    EXPECT_EQ(Parse({"--frames", "3", "--help", "--bogus"}).action, CommandLine::Action::Help);
    EXPECT_EQ(Parse({"-h"}).action, CommandLine::Action::Help);
    EXPECT_EQ(Parse({"--version"}).action, CommandLine::Action::Version);
    EXPECT_NE(VersionText().find(BALLSORT_TEST_VERSION), std::string::npos);
}

struct Mistake {
    std::vector<std::string_view> arguments;
    // A part of the expected message, not the whole, so the wording around it can change freely.
    std::string_view says;
};

TEST(CommandLineTest, MistakesNameTheFlagAndTheValue) {
    // Several cases sit just past a limit: 18446744073709551616 is one more than the largest seed,
    // and 0 frames is one less than the fewest. A switch such as --headless takes no value, so
    // with "=yes" the whole argument is unknown. Repeating a flag is refused even when the two
    // spellings differ, as with --seed.
    const std::vector<Mistake> cases{
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--game-centre", "127.0.0.1:8642"}, "got \"127.0.0.1:8642\""},
        {{"--headless=yes"}, "unknown option \"--headless=yes\""},
        {{"game.json"}, "unknown option \"game.json\""},
        {{"--frames"}, "--frames wants a value"},
        {{"--frames", "0"}, "got \"0\""},
        {{"--frames", "-4"}, "got \"-4\""},
        {{"--frames", "3x"}, "got \"3x\""},
        {{"--window", "540"}, "got \"540\""},
        {{"--window", "0x960"}, "got \"0x960\""},
        {{"--window", "540x"}, "got \"540x\""},
        {{"--window", "99999x960"}, "got \"99999x960\""},
        {{"--seed", "-1"}, "--seed wants a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed wants a whole number"},
        {{"--lang", "fr"}, "got \"fr\""},
        {{"--lang", "unkonwn"}, "got \"unkonwn\""},
        {{"--data-dir="}, "--data-dir wants a path"},
        {{"--seed", "1", "--seed=2"}, "--seed is given more than once"},
        {{"--headless", "--frames", "3", "--headless"}, "--headless is given more than once"},
    };
    for (const Mistake& mistake : cases) {
        const CommandLine line = Parse(mistake.arguments);
        // The first argument labels a failing case, so each row needs at least one.
        EXPECT_EQ(line.action, CommandLine::Action::Mistake) << mistake.arguments[0];
        EXPECT_NE(line.mistake.find(mistake.says), std::string::npos) << line.mistake;
    }
}

}  // namespace
}  // namespace App
