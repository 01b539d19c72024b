/*
 * Feeds literal scripts and clock texts to the parsers and checks what comes back. A well-formed
 * script turns into steps, each with a number, a name and an action held in a variant, while a bad
 * one throws ScenarioError and yields no steps. The window size goes into each parse because tap
 * points are checked against it before anything is played. Error cases compare a piece of the
 * message, so its wording and its line and column are part of what is tested. Clock texts give an
 * optional, empty when the text is refused.
 */
#include "app/script/ScenarioSteps.h"

#include <gtest/gtest.h>

namespace App::Script {
namespace {

// The far edges are outside: below, x = 540 is refused and the point (539, 959) is accepted.
// Changing this size means changing those cases and the message with "540x960".
constexpr Engine::TextureSize WINDOW{540, 960};

TEST(ScenarioStepsTest, ReadsEveryActionWithItsMembers) {
    const std::vector<Step> steps = ParseScenario(
        R"([
        {"do": "wait", "seconds": 1.5},
        {"do": "wait", "frames": 3},
        {"do": "setClock", "time": "2026-03-14T09:30:00+08:00"},
        {"do": "screenshot", "file": "shot.png"},
        {"do": "dump", "what": "node", "node": "Showcase/Panel", "file": "tree.json"},
        {"do": "dump", "what": "save", "file": "-"},
        {"do": "dump", "what": "screens"},
        {"do": "quit"}
    ])",
        WINDOW);
    // Stops the test here on a wrong count, since the lines below index up to steps[7].
    ASSERT_EQ(steps.size(), 8u);
    // Steps count from 1, the same number the error messages use.
    EXPECT_EQ(steps[0].number, 1);
    EXPECT_EQ(steps[0].name, "wait");
    EXPECT_EQ(std::get<Wait>(steps[0].action).seconds, 1.5);
    // A wait holds either seconds or frames; the one the script left out stays empty.
    EXPECT_FALSE(std::get<Wait>(steps[0].action).frames);
    EXPECT_EQ(std::get<Wait>(steps[1].action).frames, 3);
    EXPECT_EQ(std::get<SetClock>(steps[2].action).utcOffset, std::chrono::hours(8));
    EXPECT_EQ(std::get<Screenshot>(steps[3].action).file, std::filesystem::path("shot.png"));
    const Dump& node = std::get<Dump>(steps[4].action);
    EXPECT_EQ(node.subject, DumpSubject::Node);
    EXPECT_EQ(node.path, "Showcase/Panel");
    EXPECT_EQ(node.file, std::filesystem::path("tree.json"));
    EXPECT_EQ(std::get<Dump>(steps[5].action).subject, DumpSubject::Save);
    EXPECT_FALSE(std::get<Dump>(steps[5].action).file) << "\"-\" is standard output";
    EXPECT_EQ(std::get<Dump>(steps[6].action).subject, DumpSubject::Screens);
    EXPECT_TRUE(std::holds_alternative<Quit>(steps[7].action));
    // An empty list is a valid script without steps, not an error.
    EXPECT_TRUE(ParseScenario("[]", WINDOW).empty());
}

TEST(ScenarioStepsTest, RefusesTheWholeScriptNamingTheFirstBadStep) {
    // Each pair is a script and a piece of the message it must give. The name in brackets is the
    // step's "do", or "?" while no usable one was read. Columns count characters from 1, not
    // bytes: in the case with two accented letters x is the eighth character, though each of those
    // letters takes two bytes. A byte order mark is not counted. An unfinished text is reported
    // one past its end: 15 characters give column 16. A member given twice is reported where its
    // second name starts.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"do": "quit"})", "must be a JSON list of steps"},
        {R"([{"do": "quit"})", "is not JSON"},
        {R"([{"do": "quit"}, 5])", "step 2 (?): must be an object"},
        {R"([{"wait": 1}])", "step 1 (?): needs \"do\""},
        {R"([{"do": ""}])", "step 1 (?): \"do\" must be a text"},
        {R"([{"do": "jump"}])", "step 1 (jump): unknown action"},
        {R"([{"do": "quit", "now": true}])", "step 1 (quit): unknown member \"now\""},
        {R"([{"do": "wait"}])", "step 1 (wait): needs either \"seconds\" or \"frames\""},
        {R"([{"do": "wait", "seconds": 1, "frames": 2}])", "needs either"},
        {R"([{"do": "wait", "seconds": -1}])", "must not be negative"},
        {R"([{"do": "wait", "seconds": "1"}])", "\"seconds\" must be a number"},
        {R"([{"do": "wait", "frames": 1.5}])", "\"frames\" must be a whole number"},
        {R"([{"do": "setClock", "time": "yesterday"}])", "got \"yesterday\""},
        {R"([{"do": "screenshot"}])", "step 1 (screenshot): needs \"file\""},
        {R"([{"do": "dump", "what": "world"}])", "got \"world\""},
        {R"([{"do": "dump", "what": "node"}])", "needs \"node\""},
        {R"([{"do": "dump", "what": "save", "node": "A"}])", "unknown member \"node\""},
        {R"([{"do": "dump", "what": "save", "file": 3}])", "\"file\" must be a text"},
        {R"([{"do": "quit"}] {"do": "wait"})",
         "the script has more after its list of steps (line 1, column 18)"},
        {"[]\n\n  []", "more after its list of steps (line 3, column 3)"},
        {R"([{"do": "quit"}, {"do": "wait", "frames": 1, "frames": 2}])",
         "step 2 (wait): \"frames\" is given twice (line 1, column 46)"},
        {R"([{"do": "quit", "do": "quit"}])", "step 1 (quit): \"do\" is given twice"},
        {R"([{"do": "tap", "point": [540, 10]}])",
         "step 1 (tap): \"point\" [540, 10] is outside the 540x960 window"},
        {R"([{"do": "quit"}, {"do": "tap", "point": [12.5, -1]}])",
         "step 2 (tap): \"point\" [12.5, -1] is outside"},
        {"[\n  {\"do\": \"quit\"},\n  {\"do\" \"wait\"}\n]",
         "is not JSON: Invalid token '34' in input string (line 3, column 9)"},
        {R"([{"do": "quit"})", "(line 1, column 16)"},
        {"[\"\u00e9\u00e9\", x]", "Invalid character 'x' in input string (line 1, column 8)"},
        {"\xEF\xBB\xBF[x]", "(line 1, column 2)"},
    };
    for (const auto& [script, says] : cases) {
        try {
            // Only a ScenarioError counts as a refusal; another exception leaves the loop and
            // fails the test.
            ParseScenario(script, WINDOW);
            // Reached when nothing was thrown. It records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << script << " was accepted";
        } catch (const ScenarioError& e) {
            // A search for a piece, so a case may leave out the parts of the message that others
            // already cover.
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << script << "\n"
                                                                           << e.what();
        }
    }
}

TEST(ScenarioStepsTest, AByteOrderMarkBeforeTheListIsNotPartOfTheScript) {
    // The script also ends in a newline, which does not count as more after the list, and taps the
    // last pixel of the window.
    const std::vector<Step> steps =
        ParseScenario("\xEF\xBB\xBF[{\"do\": \"tap\", \"point\": [539, 959]}]\n", WINDOW);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(std::get<TapPoint>(steps[0].action).pixel.x, 539.0f);
}

TEST(ScenarioStepsTest, ClockTimesWithTheirOffsets) {
    using std::chrono::seconds;
    // 2026-03-14 01:30:00 UTC
    constexpr std::int64_t utc = 1773451800;
    // Text, milliseconds since the epoch in UTC, and offset in seconds. 09:30 at +08:00 and 21:00
    // of the day before at -04:30 are both 01:30 UTC: 21:00 plus 4:30 passes midnight. The minus
    // sign covers the minutes too, so that offset is -16200.
    const std::vector<std::tuple<std::string_view, std::int64_t, std::int64_t>> cases{
        {"2026-03-14T09:30:00+08:00", utc * 1000, 8 * 3600},
        {"2026-03-14T01:30:00Z", utc * 1000, 0},
        {"2026-03-14 01:30:00.250Z", utc * 1000 + 250, 0},
        {"2026-03-13T21:00:00-04:30", utc * 1000, -(4 * 3600 + 1800)},
        {"2024-02-29T00:00:00Z", 1709164800 * 1000ll, 0},
    };
    for (const auto& [text, milliseconds, offset] : cases) {
        const std::optional<SetClock> clock = ParseClockTime(text);
        // The value is dereferenced next, so an empty one has to end the test.
        ASSERT_TRUE(clock) << text;
        EXPECT_EQ(clock->time.time_since_epoch().count(), milliseconds) << text;
        EXPECT_EQ(clock->utcOffset, seconds(offset)) << text;
    }
    // Nothing is filled in or rounded: a missing offset, missing seconds, 29 February outside a
    // leap year, hour 24, one-digit fields, trailing letters and an empty text are each refused.
    for (std::string_view wrong :
         {"2026-03-14T09:30:00", "2026-03-14T09:30+08:00", "2025-02-29T00:00:00Z",
          "2026-03-14T24:00:00Z", "2026-03-14T09:30:00+8:00", "2026-03-14T09:30:00Zulu",
          "2026-3-14T09:30:00Z", ""}) {
        EXPECT_FALSE(ParseClockTime(wrong)) << wrong;
    }
}

}  // namespace
}  // namespace App::Script
