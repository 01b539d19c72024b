// The plain settings file as the stored settings open it. Whatever the file holds: every intact
// entry is in the store; a whole file stays as it is, and one not read whole is kept byte for
// byte beside itself; and what the store saves reads back whole, with nothing added or lost.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/settings/SettingsFile.h"
#include "engine/settings/StoredSettings.h"
#include "fuzz/support/FuzzCheck.h"
#include "tests/foundation/support/TempFolder.h"

namespace {

using namespace std::string_literals;
using FuzzSupport::Require;

const std::string NEW_KEY = "fuzz\tkey\n";
const std::string NEW_VALUE = "value\\\r\0"s;

// The store's entries, read through its own accessors.
bool StoreHolds(const Engine::StoredSettings& store, const Engine::SettingsEntries& entries) {
    for (const auto& [key, value] : entries) {
        if (!store.HasKey(key) || store.GetString(key, "\x01 absent") != value) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string original(FuzzSupport::Text(data, size));
    const Engine::ParsedSettings parsed = Engine::ParseSettingsFile(original);
    const bool whole = parsed.problem.empty();
    if (whole) {
        const Engine::ParsedSettings again =
            Engine::ParseSettingsFile(Engine::FormatSettingsFile(parsed.entries));
        Require(again.problem.empty() && again.entries == parsed.entries,
                "a formatted file reads back as the same entries");
    }

    TestSupport::TempFolder folder;
    folder.Write("settings.txt", original);
    Engine::StoredSettings store(folder / "settings.txt");
    Require(StoreHolds(store, parsed.entries), "every intact entry of the file is in the store");
    if (whole) {
        Require(folder.Read("settings.txt") == original, "a whole file stays as it is");
    } else {
        Require(std::filesystem::exists(folder / "settings.txt.damaged") &&
                    folder.Read("settings.txt.damaged") == original,
                "a file not read whole is set aside byte for byte");
    }

    store.SetString(NEW_KEY, NEW_VALUE);
    store.Save();
    const Engine::ParsedSettings saved = Engine::ParseSettingsFile(folder.Read("settings.txt"));
    Require(saved.problem.empty(), "the saved file reads whole");
    Engine::SettingsEntries expected = parsed.entries;
    expected[NEW_KEY] = NEW_VALUE;
    Require(saved.entries == expected,
            "the saved file holds the entries kept and the new one, nothing else");
    Require(Engine::StoredSettings(folder / "settings.txt").GetString(NEW_KEY) == NEW_VALUE,
            "a value set and saved reads back in the next run");
    return 0;
}
