// The plain settings file as the stored settings open it. Whatever the file holds: a file read
// whole gives every entry and stays as it is; a file not read whole is kept byte for byte beside
// itself; and what the store saves reads back whole as the store, with nothing added or lost.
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
    std::string problem;
    const auto whole = Engine::ParseSettingsFile(original, problem);
    if (whole) {
        std::string again;
        Require(Engine::ParseSettingsFile(Engine::FormatSettingsFile(*whole), again) == whole,
                "a formatted file reads back as the same entries");
    }

    TestSupport::TempFolder folder;
    folder.Write("settings.txt", original);
    Engine::StoredSettings store(folder / "settings.txt");
    if (whole) {
        Require(StoreHolds(store, *whole), "every entry of a whole file is in the store");
        Require(folder.Read("settings.txt") == original, "a whole file stays as it is");
    } else {
        Require(std::filesystem::exists(folder / "settings.txt.damaged") &&
                    folder.Read("settings.txt.damaged") == original,
                "a file not read whole is set aside byte for byte");
    }

    store.SetString(NEW_KEY, NEW_VALUE);
    store.Save();
    std::string problemAfterSave;
    const auto saved = Engine::ParseSettingsFile(folder.Read("settings.txt"), problemAfterSave);
    Require(saved.has_value(), "the saved file reads whole");
    Require(StoreHolds(store, *saved), "the saved file reads back as the store");
    Require(Engine::StoredSettings(folder / "settings.txt").GetString(NEW_KEY) == NEW_VALUE,
            "a value set and saved reads back in the next run");
    if (whole) {
        Engine::SettingsEntries expected = *whole;
        expected[NEW_KEY] = NEW_VALUE;
        Require(*saved == expected, "saving a whole file adds the new entry and nothing else");
    }
    return 0;
}
