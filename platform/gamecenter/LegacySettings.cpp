/*
 * Moves each old plain setting into the client's files: a key is taken out of the store, its text
 * parsed or copied, and the result written. A key that is not there skips its step, so a call that
 * finds none of them writes nothing. The session needs two settings together: one holds the id and
 * start, the other the last alive time.
 */
#include "platform/gamecenter/LegacySettings.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/settings/StoredSettings.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/json/JArray.h"
#include "platform/gamecenter/GameCenterFiles.h"
#include "platform/gamecenter/Journal.h"
#include "platform/gamecenter/SessionRecords.h"

namespace KPlugin::KGameCenter {
namespace {

// Reads the leading number only: "12x" gives 12, while empty, non-numeric or out-of-range text
// gives 0.
std::int64_t ParseSeconds(std::string_view text) {
    std::int64_t seconds = 0;
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return seconds;
}

// Takes a setting out of the store; none when it was not there.
std::optional<std::string> Take(Engine::StoredSettings& settings, std::string_view key) {
    if (!settings.HasKey(key)) return std::nullopt;
    std::string value = settings.GetString(key);
    settings.DeleteKey(key);
    return value;
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
    try {
        KPlugin::Files::WriteFileAtomically(file, text);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[KGameCenter] ") + e.what());
    }
}

}  // namespace

void MigrateLegacySettings(std::int64_t now) {
    Engine::StoredSettings& settings = Engine::StoredSettings::Shared();
    if (std::optional<std::string> interval = Take(settings, "K_HB_INTERVAL")) {
        JRef<JObject> param = JObject::New();
        param->Add("hbInterval", ParseSeconds(*interval));
        Files::Write(Files::ParamFile(), *param);
    }
    if (std::optional<std::string> config = Take(settings, "K_CONFIG"))
        WriteText(Files::ConfigFile(), *config);
    // Taken even when no session is stored, so the key leaves the store either way; a missing one
    // counts as 0.
    const std::int64_t alive = ParseSeconds(Take(settings, "K_ALIVE").value_or(""));
    if (std::optional<std::string> stored = Take(settings, "K_SESSION_NOW")) {
        // "ab,100,7" gives id "ab" and start 100; without a comma the whole text is the id and the
        // start stays 0.
        const std::size_t comma = stored->find(',');
        StoredSession session;
        session.id = stored->substr(0, comma);
        if (comma != std::string::npos) {
            const std::size_t next = stored->find(',', comma + 1);
            session.start =
                ParseSeconds(std::string_view(*stored).substr(comma + 1, next - comma - 1));
        }
        session.last = alive;
        // With start 100, an alive time of 160 is kept as the last time, while 90 or a missing one
        // drops the session.
        if (session.start > 0 && !session.id.empty() && alive >= session.start)
            WriteSession(session);
    }
    if (std::optional<std::string> log = Take(settings, "K_SESSION_LOG"))
        WriteText(Journal::FileOf(Journal::NewFileName(now)), *log);
}

}  // namespace KPlugin::KGameCenter
