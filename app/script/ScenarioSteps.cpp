/*
 * Turns the text of a scenario into a checked list of steps, so that mistakes in the script
 * surface before the first step is played. ParseScenario gets the document and its repeated
 * members from ReadScenarioJson, then ReadStep picks a reader by the "do" member, and that reader
 * takes what it needs through StepMembers. Readers report trouble by throwing BadStep, which knows
 * only the reason; ReadStep adds the step's number and name and rethrows it as ScenarioError. The
 * first bad step ends the parse.
 */
#include "app/script/ScenarioSteps.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "app/script/ScenarioJson.h"
#include "foundation/json/Json.h"

namespace App::Script {
namespace {

using namespace KPlugin::Data::Json;

// Thrown while one step is read; the parser adds which step it was.
struct BadStep {
    std::string why;
};

// The members of one step, each taken at most once; whatever is left over is a mistake.
class StepMembers {
public:
    // Keeps a reference, so the object must outlive this; ReadStep holds it in a local for that
    // long.
    explicit StepMembers(const JObject& object) : object_(object) {}

    JRef<JToken> Take(std::string_view name) {
        // Noted even when the member is absent: RefuseTheRest complains about names no reader
        // asked for, so an optional member has to be taken to be allowed.
        taken_.insert(std::string(name));
        JRef<JToken> value = object_[name];
        return value && value->IsValid() ? value : JRef<JToken>();
    }
    JRef<JToken> Require(std::string_view name) {
        JRef<JToken> value = Take(name);
        if (!value) throw BadStep{"needs \"" + std::string(name) + "\""};
        return value;
    }
    std::string RequireText(std::string_view name) {
        const std::optional<std::string> text = Require(name)->GetString();
        if (!text || text->empty())
            throw BadStep{"\"" + std::string(name) + "\" must be a text that is not empty"};
        return *text;
    }
    std::optional<std::string> TakeText(std::string_view name) {
        JRef<JToken> value = Take(name);
        if (!value) return std::nullopt;
        const std::optional<std::string> text =
            value->IsString() ? value->GetString() : std::nullopt;
        if (!text || text->empty())
            throw BadStep{"\"" + std::string(name) + "\" must be a text that is not empty"};
        return text;
    }
    // Call this after the reader has taken its members, or valid ones would be refused as unknown.
    void RefuseTheRest() const {
        for (const std::string& key : object_.Keys()) {
            if (!taken_.contains(key)) throw BadStep{"unknown member \"" + key + "\""};
        }
    }

private:
    const JObject& object_;
    std::set<std::string> taken_;
};

double Number(const JRef<JToken>& token, std::string_view name) {
    const std::optional<double> number = token->IsNumber() ? token->GetDouble() : std::nullopt;
    if (!number || !std::isfinite(*number))
        throw BadStep{"\"" + std::string(name) + "\" must be a number"};
    return *number;
}

Action ReadWait(StepMembers& members) {
    JRef<JToken> seconds = members.Take("seconds");
    JRef<JToken> frames = members.Take("frames");
    // Equal means both or neither was given, and either case is refused.
    if (bool(seconds) == bool(frames)) throw BadStep{"needs either \"seconds\" or \"frames\""};
    Wait wait;
    wait.node = members.TakeText("node");
    // With a node, "seconds" is the time limit of the wait, which a frame count cannot stand in
    // for.
    if (wait.node && frames) throw BadStep{"waits for a \"node\" at most \"seconds\", not frames"};
    if (JRef<JToken> shown = members.Take("shown")) {
        if (!wait.node || !shown->IsBool())
            throw BadStep{"\"shown\" is true or false, beside a \"node\""};
        wait.shown = shown->AsBool();
    }
    if (seconds) {
        wait.seconds = Number(seconds, "seconds");
        if (*wait.seconds < 0) throw BadStep{"\"seconds\" must not be negative"};
    } else {
        const double count = Number(frames, "frames");
        // Refuses fractions such as 2.5, whose floor is 2. The upper limit keeps the count within
        // the range where a double holds whole numbers exactly and the cast to 64 bits cannot
        // overflow.
        if (count < 0 || count != std::floor(count) || count > 1e15)
            throw BadStep{"\"frames\" must be a whole number, 0 or more"};
        wait.frames = static_cast<std::int64_t>(count);
    }
    return wait;
}

Action ReadTap(StepMembers& members) {
    const std::optional<std::string> node = members.TakeText("node");
    JRef<JToken> point = members.Take("point");
    if (bool(node) == bool(point))
        throw BadStep{"needs either \"node\" (a path) or \"point\" ([x, y] in canvas pixels)"};
    if (node) return TapNode{*node};
    const JRef<JArray> pair = point->GetArray();
    // A point that is not an array gives a null pair, so it gets the same message as one of the
    // wrong length.
    if (!pair || pair->Count() != 2) throw BadStep{"\"point\" must be [x, y] in canvas pixels"};
    return TapPoint{{static_cast<float>(Number((*pair)[0], "point")),
                     static_cast<float>(Number((*pair)[1], "point"))}};
}

Engine::Key KeyNamed(const std::string& name) {
    // The message below lists these names by hand, so a new key has to be added in both places.
    static const std::map<std::string, Engine::Key, std::less<>> keys{
        {"Back", Engine::Key::Back},
        {"Up", Engine::Key::Up},
        {"Down", Engine::Key::Down},
        {"Left", Engine::Key::Left},
        {"Right", Engine::Key::Right},
        {"Confirm", Engine::Key::Confirm},
        {"Home", Engine::Key::Home},
        {"Menu", Engine::Key::Menu},
        {"F12", Engine::Key::F12},
        {"Pause", Engine::Key::Pause},
        {"RightControl", Engine::Key::RightControl},
    };
    const auto found = keys.find(name);
    if (found == keys.end())
        throw BadStep{
            "unknown key \"" + name +
            "\" (Back, Up, Down, Left, Right, Confirm, Home, Menu, F12, Pause or RightControl)"};
    return found->second;
}

Action ReadKey(StepMembers& members, bool down) {
    return KeyChange{KeyNamed(members.RequireText("key")), down};
}

Action ReadSetClock(StepMembers& members) {
    const std::string text = members.RequireText("time");
    const std::optional<SetClock> clock = ParseClockTime(text);
    if (!clock)
        throw BadStep{"\"time\" must look like 2026-03-14T09:30:00+08:00; got \"" + text + "\""};
    return *clock;
}

Action ReadScreenshot(StepMembers& members) { return Screenshot{members.RequireText("file")}; }

Action ReadDump(StepMembers& members) {
    static const std::map<std::string, DumpSubject, std::less<>> subjects{
        {"screens", DumpSubject::Screens},
        {"node", DumpSubject::Node},
        {"save", DumpSubject::Save}};
    const std::string what = members.RequireText("what");
    const auto subject = subjects.find(what);
    if (subject == subjects.end())
        throw BadStep{"\"what\" must be \"screens\", \"node\" or \"save\"; got \"" + what + "\""};
    Dump dump{subject->second, {}, {}};
    // Taken only for this subject, so a "node" beside "screens" or "save" is later refused as an
    // unknown member.
    if (dump.subject == DumpSubject::Node) dump.path = members.RequireText("node");
    // "-" is treated like no file at all: the dump then goes to the context's output.
    if (std::optional<std::string> file = members.TakeText("file"); file && *file != "-")
        dump.file = *file;
    return dump;
}

using ActionReader = std::function<Action(StepMembers&)>;

// Built once, on the first call. ReadStep compares an iterator from one call with the end from
// another, which works because both calls return this same map.
const std::map<std::string, ActionReader, std::less<>>& Readers() {
    static const std::map<std::string, ActionReader, std::less<>> readers{
        {"wait", ReadWait},
        {"tap", ReadTap},
        {"type",
         [](StepMembers& m) {
             // Braces evaluate from left to right, so when both members are missing it is "node"
             // that is reported.
             return Action(TypeText{m.RequireText("node"), m.RequireText("text")});
         }},
        {"press", [](StepMembers& m) { return ReadKey(m, true); }},
        {"release", [](StepMembers& m) { return ReadKey(m, false); }},
        {"setClock", ReadSetClock},
        {"screenshot", ReadScreenshot},
        {"dump", ReadDump},
        {"quit", [](StepMembers&) { return Action(Quit{}); }},
    };
    return readers;
}

// As the script would write it: 600, 12.5.
std::string PixelText(float pixel) {
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float. It
    // adds no terminating zero, so the returned end marks the length.
    const auto end = std::to_chars(std::begin(text), std::end(text), pixel).ptr;
    return std::string(std::begin(text), end);
}

void RefuseTapsOutside(const Action& action, Engine::TextureSize canvas) {
    const auto* tap = std::get_if<TapPoint>(&action);
    if (!tap) return;
    const Engine::Point at = tap->pixel;
    // The far edges are outside: on a canvas 720 wide, x = 719.5 passes and x = 720 is refused.
    if (at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(canvas.width) &&
        at.y < static_cast<float>(canvas.height))
        return;
    throw BadStep{"\"point\" [" + PixelText(at.x) + ", " + PixelText(at.y) + "] is outside the " +
                  std::to_string(canvas.width) + "x" + std::to_string(canvas.height) + " window"};
}

Step ReadStep(const JRef<JToken>& token, int number, const std::string* repeatedMember,
              Engine::TextureSize canvas) {
    // Placeholders until the members are read. A step whose "do" is missing is therefore reported
    // as, for example, "step 3 (?): needs "do"".
    Step step{number, "?", Quit{}};
    try {
        const JRef<JObject> object = token->GetObject();
        if (!object) throw BadStep{"must be an object such as {\"do\": \"wait\", \"frames\": 1}"};
        StepMembers members(*object);
        step.name = members.RequireText("do");
        // Checked after the name is known, so the message can carry it, and before the reader
        // runs, since the tree holds just one of the two values.
        if (repeatedMember) throw BadStep{*repeatedMember};
        const auto reader = Readers().find(step.name);
        if (reader == Readers().end())
            throw BadStep{
                "unknown action (wait, tap, type, press, release, setClock, screenshot, dump or "
                "quit)"};
        step.action = reader->second(members);
        members.RefuseTheRest();
        // Needs the finished action, and does nothing unless it is a tap on a point.
        RefuseTapsOutside(step.action, canvas);
    } catch (const BadStep& bad) {
        throw ScenarioError(DescribeFailure(step, bad.why));
    }
    return step;
}

// Reads exactly `count` digits from `at`: "09" gives 9, while a sign, a blank or text that ends
// too soon gives nothing. Callers ask for at most four digits, so the int cannot overflow.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string DescribeFailure(const Step& step, std::string_view why) {
    return "step " + std::to_string(step.number) + " (" + step.name + "): " + std::string(why);
}

std::vector<Step> ParseScenario(std::string_view json, Engine::TextureSize canvas) {
    const ScenarioJson read = ReadScenarioJson(json);
    const JRef<JArray> list = read.document ? read.document->GetArray() : JRef<JArray>();
    if (!list) throw ScenarioError("the script must be a JSON list of steps");
    std::vector<Step> steps;
    // The index from 0 matches the keys of repeatedMembers, while the number shown to people
    // starts at 1.
    for (int i = 0; i < list->Count(); ++i) {
        const auto repeated = read.repeatedMembers.find(i);
        steps.push_back(
            ReadStep((*list)[i], i + 1,
                     repeated == read.repeatedMembers.end() ? nullptr : &repeated->second, canvas));
    }
    return steps;
}

std::optional<SetClock> ParseClockTime(std::string_view text) {
    // yyyy-MM-ddTHH:mm:ss
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2),
               second = Digits(text, 17, 2);
    // The digit checks come first on purpose: once the seconds at 17 and 18 were read, the text
    // has at least 19 characters, so the separators can be indexed.
    if (!year || !month || !day || !hour || !minute || !second || text[4] != '-' ||
        text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(*month),
                                           std::chrono::day(*day)};
    // date.ok() knows month lengths and leap years, so 2026-02-30 is refused. So are hour 24 and
    // second 60.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    std::size_t at = 19;
    int milliseconds = 0;
    if (at < text.size() && text[at] == '.') {
        // A fraction has exactly three digits: ".250" is 250 milliseconds and ".5" is refused. A
        // fourth digit would stand where the zone must begin and is refused there.
        const auto fraction = Digits(text, at + 1, 3);
        if (!fraction) return std::nullopt;
        milliseconds = *fraction;
        at += 4;
    }
    std::chrono::seconds offset{0};
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const auto hours = Digits(text, at + 1, 2), minutes = Digits(text, at + 4, 2);
        // The minutes are tested before text[at + 3] is read, since finding them proves the text
        // reaches that far.
        if (!hours || !minutes || text[at + 3] != ':' || *hours > 23 || *minutes > 59)
            return std::nullopt;
        offset = std::chrono::hours(*hours) + std::chrono::minutes(*minutes);
        // The sign covers hours and minutes together: -03:30 is minus 210 minutes.
        if (text[at] == '-') offset = -offset;
        at += 6;
    } else {
        // A time without a zone is refused instead of being taken as UTC or local time.
        return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    const auto local = std::chrono::sys_days(date) + std::chrono::hours(*hour) +
                       std::chrono::minutes(*minute) + std::chrono::seconds(*second) +
                       std::chrono::milliseconds(milliseconds);
    // The local time was counted as if it were UTC, so taking the offset away gives the real
    // instant: 09:30 at +08:00 becomes 01:30 UTC. The offset is kept as well, for the clock's
    // local zone.
    return SetClock{KPlugin::Time::UtcMilliseconds(local - offset), offset};
}

}  // namespace App::Script
