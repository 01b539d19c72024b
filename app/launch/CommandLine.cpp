/*
 * Turns the argument list into the options to run with, or into a help, version or mistake result.
 * ParseCommandLine walks the arguments from left to right, sets the plain switches itself and
 * looks other flags up in the ValueFlags table, whose handlers convert the text and store it. A
 * converter that cannot use its text throws Mistake, which the parser catches and returns as a
 * message, dropping the options gathered so far. The first help request, version request or
 * mistake met ends the walk, so the order of the arguments can decide the outcome.
 */
#include "app/launch/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <map>
#include <set>

namespace App {
namespace {

using KPlugin::Localization::LanguageEnum;

// Inclusive: 16384 is accepted as a side, 16385 is refused.
constexpr int MAXIMUM_WINDOW_SIDE = 16384;

// Thrown inside the parser only; turned into a mistake at its end.
struct Mistake {
    std::string text;
};

// Gives a number only when the whole text is one. from_chars skips no spaces, takes no plus sign
// and takes a minus sign only for signed types. "12px" stops at the p, short of end, so the result
// is empty; a number too large for Integer comes back as an error and is refused too.
template <typename Integer>
std::optional<Integer> WholeNumber(std::string_view text) {
    Integer value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::pair<int, int> WindowSize(std::string_view text) {
    // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" as the
    // height, which WholeNumber refuses. Text without a small x goes straight to the throw.
    const std::size_t x = text.find('x');
    if (x != std::string_view::npos) {
        const auto width = WholeNumber<int>(text.substr(0, x));
        const auto height = WholeNumber<int>(text.substr(x + 1));
        if (width && height && *width > 0 && *height > 0 && *width <= MAXIMUM_WINDOW_SIDE &&
            *height <= MAXIMUM_WINDOW_SIDE)
            return {*width, *height};
    }
    throw Mistake{"--window wants WIDTHxHEIGHT in pixels, each 1 to " +
                  std::to_string(MAXIMUM_WINDOW_SIDE) + ", such as 540x960; got \"" +
                  std::string(text) + "\""};
}

// Only the languages the game ships texts for: names as the game writes them, in any case, or
// their numbers.
LanguageEnum Language(std::string_view text) {
    // Lowers a copy, so the message below can still quote the text as it was typed.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::optional<LanguageEnum> language = KPlugin::Localization::ParseLanguage(lower);
    // An empty result equals none of the three, so the value is read only when there is one. A
    // language outside the three is refused like an unknown name.
    if (language == LanguageEnum::zh || language == LanguageEnum::zht ||
        language == LanguageEnum::en)
        return *language;
    throw Mistake{"--lang wants zh (Simplified Chinese), zht (Traditional Chinese) or en; got \"" +
                  std::string(text) + "\""};
}

std::int64_t FrameCount(std::string_view text) {
    const auto frames = WholeNumber<std::int64_t>(text);
    // FrameLoop checks its limit after running a frame, so a limit of 0 would still run one.
    if (!frames || *frames < 1)
        throw Mistake{"--frames wants a whole number of at least 1; got \"" + std::string(text) +
                      "\""};
    return *frames;
}

std::uint64_t Seed(std::string_view text) {
    // Zero is a valid seed. "-1" is refused because unsigned parsing takes no sign, and
    // 18446744073709551616 because it overflows.
    const auto seed = WholeNumber<std::uint64_t>(text);
    if (!seed)
        throw Mistake{"--seed wants a whole number from 0 to 18446744073709551615; got \"" +
                      std::string(text) + "\""};
    return *seed;
}

std::filesystem::path Path(std::string_view flag, std::string_view text) {
    // "--data-dir=" arrives here with an empty value. Whether the place exists or can be written
    // is not asked here; CheckWritablePaths does that for the data folder and the screenshot.
    if (text.empty()) throw Mistake{std::string(flag) + " wants a path; got an empty one"};
    return std::filesystem::path(text);
}

std::string ServiceAddress(std::string_view flag, std::string_view text) {
    // The prefix must be in small letters; whatever follows it is kept as given.
    if (!text.starts_with("http://") && !text.starts_with("https://"))
        throw Mistake{std::string(flag) + " wants an http:// or https:// address; got \"" +
                      std::string(text) + "\""};
    return std::string(text);
}

using ValueFlag = std::function<void(Options&, std::string_view flag, std::string_view value)>;

// A new flag with a value needs just an entry here, plus its line in HelpText. Handlers get the
// flag's name so that a converter shared by several flags can name the right one in its message.
const std::map<std::string_view, ValueFlag>& ValueFlags() {
    static const std::map<std::string_view, ValueFlag> flags{
        {"--window",
         [](Options& o, auto, auto v) { std::tie(o.windowWidth, o.windowHeight) = WindowSize(v); }},
        {"--data-dir", [](Options& o, auto f, auto v) { o.dataDir = Path(f, v); }},
        {"--content-dir", [](Options& o, auto f, auto v) { o.contentDir = Path(f, v); }},
        {"--seed", [](Options& o, auto, auto v) { o.seed = Seed(v); }},
        {"--lang", [](Options& o, auto, auto v) { o.language = Language(v); }},
        {"--frames", [](Options& o, auto, auto v) { o.frames = FrameCount(v); }},
        {"--screenshot", [](Options& o, auto f, auto v) { o.screenshot = Path(f, v); }},
        {"--script", [](Options& o, auto f, auto v) { o.script = Path(f, v); }},
        {"--game-centre", [](Options& o, auto f, auto v) { o.gameCentre = ServiceAddress(f, v); }},
        {"--account-service",
         [](Options& o, auto f, auto v) { o.accountService = ServiceAddress(f, v); }},
    };
    return flags;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine result;
    // A flag given twice is a mistake, not "the last one wins": a script that sets one and a
    // person who adds another would never know which the game took.
    std::set<std::string_view> given;
    try {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            // Holds the name alone once an inline value is cut off: "--seed=7" becomes "--seed"
            // and "7". The cut is at the first equals sign, so "--data-dir=a=b" keeps "a=b" as its
            // value.
            std::string_view flag = arguments[i];
            // Unset means no equals sign was given; "--seed=" sets it to empty text, so the next
            // argument is not taken as the value.
            std::optional<std::string_view> inlineValue;
            if (const std::size_t equals = flag.find('=');
                flag.starts_with("--") && equals != std::string_view::npos) {
                inlineValue = flag.substr(equals + 1);
                flag = flag.substr(0, equals);
            }
            // Returns at once, so later arguments are not looked at, while a mistake before it has
            // already won. "--help=x" is not a help request and ends as an unknown option.
            if ((flag == "--help" || flag == "-h") && !inlineValue)
                return {CommandLine::Action::Help, {}, {}};
            if (flag == "--version" && !inlineValue) return {CommandLine::Action::Version, {}, {}};
            // The name is recorded without its value, so "--seed 1 --seed=2" counts as a repeat.
            if (flag.starts_with("--") && !given.insert(flag).second)
                throw Mistake{std::string(flag) + " is given more than once"};
            // The switches take no value: "--headless=1" passes these tests, is not in the table
            // and is reported as unknown.
            if (flag == "--headless" && !inlineValue) {
                result.options.headless = true;
                continue;
            }
            if (flag == "--showcase" && !inlineValue) {
                result.options.showcase = true;
                continue;
            }
            if (flag == "--debug-tools" && !inlineValue) {
                result.options.debugTools = true;
                continue;
            }
            const auto valueFlag = ValueFlags().find(flag);
            if (valueFlag == ValueFlags().end())
                throw Mistake{"unknown option \"" + std::string(arguments[i]) + "\" (see --help)"};
            if (!inlineValue) {
                // The next argument is taken whatever it looks like, so "--seed --headless" fails
                // in Seed. Moving i on keeps the loop from reading the value as a flag.
                if (i + 1 == arguments.size())
                    throw Mistake{std::string(flag) + " wants a value (see --help)"};
                inlineValue = arguments[++i];
            }
            valueFlag->second(result.options, flag, *inlineValue);
        }
    } catch (const Mistake& mistake) {
        return {CommandLine::Action::Mistake, {}, mistake.text};
    }
    return result;
}

// Kept in step by hand: the flags repeat those ParseCommandLine knows, and 540x960 repeats the
// defaults in Options.
std::string HelpText() {
    return R"(Usage: ballsort [OPTION]...
Sort the balls: move the top ball of one bottle onto another until every bottle holds one colour.

  --help                 show this help and exit
  --version              show the version and exit
  --headless             no window: frames are drawn offscreen, as fast as they can be, each
                         1/60 s of game time
  --showcase             open the engine showcase (widgets, text, tweens) instead of the game
  --debug-tools          make the debug console available: F12 opens and closes its tool menu
  --window WxH           window size in pixels (default 540x960); headless, the frame's size
  --data-dir DIR         where settings and saves live (default $XDG_DATA_HOME/ballsort, else
                         ~/.local/share/ballsort)
  --content-dir DIR      the packaged content folder (default: "content" beside the executable,
                         else the one the build assembled)
  --seed N               seed of the random source, for repeatable runs
  --lang CODE            language to start in instead of the system's: zh, zht or en
  --frames N             run N frames, then quit
  --screenshot FILE      write the last frame to FILE as PNG when the game ends
  --script FILE          play the JSON list of steps in FILE (see docs/architecture/app.md)
  --game-centre URL      the game-centre service to report to, such as the local one at
                         http://127.0.0.1:8642 (default: "gameCentre" in desktop-host.json)
  --account-service URL  the account service to log in with, such as the local one at
                         http://127.0.0.1:8642 (default: "accountService" in desktop-host.json)

Exit status: 0 when the game ended normally, 1 when a script step failed or the game could not
start, 2 for a mistake on the command line.
)";
}

std::string VersionText() { return std::string("ballsort ") + BALLSORT_VERSION + "\n"; }

}  // namespace App
