#pragma once
// The stored settings: small values under text keys that outlive the process (volumes, counters,
// the device id, and the enciphered settings built on top). Values are text; the typed accessors
// write and read invariant text forms, whatever the process locale.
//
// Entries live in memory; `Save` writes them to the settings file atomically when something
// changed. The shared store is also saved whenever the application is paused or quits.
//
// A missing, unreadable or damaged file starts an empty store with a warning. A file that exists
// is first set aside beside itself (name.damaged, name.damaged.1, ...) so no save overwrites it;
// if it cannot be set aside the store still works but refuses to save.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/settings/SettingsFile.h"

namespace Engine {

class StoredSettings {
public:
    // Loads the file at once.
    explicit StoredSettings(std::filesystem::path file);

    bool HasKey(std::string_view key) const;

    // The default when the key is absent or its text is not a whole number of that type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    // The shortest text that reads back as the same float.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when anything changed since it was loaded or last saved. Throws on failure
    // (std::system_error from the disk, std::runtime_error when the damaged file could not be set
    // aside); the entries stay in memory and the next save tries again.
    void Save();

    const std::filesystem::path& File() const { return file_; }

    // The store of this process: the file "settings.txt" in the persistent data folder, opened on
    // first use and saved on application pause and quit.
    static StoredSettings& Shared();
    // Forgets the shared store without saving it; the next `Shared` opens the file again from
    // the persistent data folder chosen then.
    static void CloseShared();

private:
    void Load();
    void SetAside(const std::string& reason);

    std::filesystem::path file_;
    SettingsEntries entries_;
    bool changed_ = false;
    bool saveRefused_ = false;
};

}  // namespace Engine
