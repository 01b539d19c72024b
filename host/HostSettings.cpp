/*
 * Turns a JSON object into HostSettings, starting from a base and overwriting just the members
 * present. FromJson walks the keys and matches each against a table of outcome fields, a table of
 * text fields, then the branches for the rest. The small helpers read one value of the expected
 * kind or throw through Refuse. LoadFile puts file reading in front and keeps two cases apart: no
 * file gives nullopt, bad content throws.
 */
#include "host/HostSettings.h"

#include <array>
#include <stdexcept>

#include "engine/files/AppFolders.h"
#include "foundation/files/FileRead.h"
#include "foundation/json/JToken.h"

namespace Host {
namespace {

// Serves both directions, so a name from OutcomeName parses back to the same value. An Outcome
// without a row here prints as "?" and cannot be written in a settings file.
constexpr std::array<std::pair<Outcome, std::string_view>, 4> OutcomeNames{{
    {Outcome::Succeed, "succeed"},
    {Outcome::Fail, "fail"},
    {Outcome::Cancel, "cancel"},
    {Outcome::Never, "never"},
}};

// Inclusive. The refusal text in FromJson spells the number out, so the two change together.
constexpr double MAX_SECONDS = 600;

[[noreturn]] void Refuse(std::string_view member, std::string_view why) {
    throw std::invalid_argument("[DesktopHost] setting \"" + std::string(member) + "\" " +
                                std::string(why));
}

// The member comes from json.Keys(), so the lookup has a value to ask.
std::string TextOf(const JObject& json, std::string_view member) {
    const auto text = json[member]->GetString();
    if (!text) Refuse(member, "must be text");
    return *text;
}

bool TruthOf(const JObject& json, std::string_view member) {
    const auto truth = json[member]->GetBool();
    if (!truth) Refuse(member, "must be true or false");
    return *truth;
}

// Refuses in two steps: "order": 1 fails in TextOf as not being text, while "order": "Fail" is
// text but matches no name, since the comparison is case-sensitive.
Outcome OutcomeOf(const JObject& json, std::string_view member) {
    const auto outcome = ParseOutcome(TextOf(json, member));
    if (!outcome) Refuse(member, "must be succeed, fail, cancel or never");
    return *outcome;
}

JRef<JObject> ObjectOf(const JObject& json, std::string_view member) {
    JRef<JObject> object = json[member]->GetObject();
    if (!object) Refuse(member, "must be an object");
    return object;
}

template <typename Field, std::size_t N>
Field* FieldNamed(const std::array<std::pair<std::string_view, Field*>, N>& fields,
                  std::string_view member) {
    for (const auto& [name, field] : fields) {
        if (name == member) return field;
    }
    // Null means "not in this table", which lets FromJson go on to the next kind of member.
    return nullptr;
}

}  // namespace

std::string_view OutcomeName(Outcome outcome) {
    for (const auto& [value, name] : OutcomeNames) {
        if (value == outcome) return name;
    }
    return "?";
}

std::optional<Outcome> ParseOutcome(std::string_view name) {
    for (const auto& [value, known] : OutcomeNames) {
        if (known == name) return value;
    }
    return std::nullopt;
}

HostSettings HostSettings::FromJson(const JObject& json) { return FromJson(json, {}); }

HostSettings HostSettings::FromJson(const JObject& json, HostSettings base) {
    // The tables below hold pointers into this local, so it has to be filled first and the tables
    // must not outlive the call. A throw part-way discards it, and the caller never sees
    // half-applied settings.
    HostSettings settings = std::move(base);
    const std::array<std::pair<std::string_view, Outcome*>, 6> outcomes{{
        {"order", &settings.order},
        {"restore", &settings.restore},
        {"login", &settings.login},
        {"video", &settings.video},
        {"interstitial", &settings.interstitial},
        {"scan", &settings.scan},
    }};
    const std::array<std::pair<std::string_view, std::string*>, 7> texts{{
        {"packageType", &settings.packageType},
        {"channelName", &settings.channelName},
        {"deviceId", &settings.deviceId},
        {"scanCode", &settings.scanCode},
        {"gameCentre", &settings.gameCentre},
        {"accountService", &settings.accountService},
        {"accountWeb", &settings.accountWeb},
    }};
    for (const std::string& member : json.Keys()) {
        if (Outcome* outcome = FieldNamed(outcomes, member)) {
            *outcome = OutcomeOf(json, member);
        } else if (std::string* text = FieldNamed(texts, member)) {
            *text = TextOf(json, member);
        } else if (member == "videoReady") {
            settings.videoReady = TruthOf(json, member);
        } else if (member == "contentUpdates") {
            settings.contentUpdates = TruthOf(json, member);
        } else if (member == "answerSeconds" || member == "advertSeconds") {
            const auto seconds = json[member]->GetDouble();
            // Written as a negated range so that NaN is refused too, because its comparisons are
            // false. 0 and 600 pass; -1 and 600.5 do not.
            if (!seconds || !(*seconds >= 0 && *seconds <= MAX_SECONDS))
                Refuse(member, "must be a number of seconds from 0 to 600");
            (member == "answerSeconds" ? settings.answerSeconds : settings.advertSeconds) =
                *seconds;
        } else if (member == "Config") {
            settings.config = ObjectOf(json, member);
        } else if (member == "LoginData") {
            settings.loginData = ObjectOf(json, member);
        } else if (member == "photoFolder") {
            settings.photoFolder = TextOf(json, member);
        } else {
            Refuse(member, "is not a setting of the desktop host");
        }
    }
    return settings;
}

std::optional<HostSettings> HostSettings::LoadFile(const std::filesystem::path& file) {
    return LoadFile(file, {});
}

std::optional<HostSettings> HostSettings::LoadFile(const std::filesystem::path& file,
                                                   HostSettings base) {
    // The error_code form does not throw on a path that cannot be examined; such a path, like a
    // folder, counts as no file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const JRef<JObject> json = JObject::Parse(KPlugin::Files::ReadFileText(file));
    if (!json)
        throw std::invalid_argument("[DesktopHost] " + file.string() +
                                    " does not hold a JSON object");
    return FromJson(*json, std::move(base));
}

// Can serve as the base of LoadFile: a file holding only "answerSeconds": 2 then still leaves
// adverts at 5 seconds.
HostSettings HostSettings::Windowed() {
    HostSettings settings;
    settings.answerSeconds = 0.5;
    settings.advertSeconds = 5;
    return settings;
}

std::filesystem::path HostSettings::DefaultFile() {
    return Engine::AppFolders::PersistentDataPath() / "desktop-host.json";
}

}  // namespace Host
