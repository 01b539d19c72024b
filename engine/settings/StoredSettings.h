#pragma once
// The stored settings: small values under text keys that outlive the process (volumes, counters,
// the device id, and the enciphered settings built on top). Values are text; the typed accessors
// write and read invariant text forms, whatever the process locale.
//
// Entries live in memory; `Save` writes them to the settings file atomically when something
// changed. The shared store also writes every change from a thread of its own within a second,
// so a kill or a crash loses nothing older, and saves at once when the application is paused or
// quits. The file is the player's only: it holds the login credentials, enciphered.
//
// A missing or unreadable file starts an empty store with a warning; a damaged one (cut off, a
// broken line) keeps every entry that is whole, with a warning. A file that exists is first set
// aside beside itself (name.damaged, name.damaged.1, ...) so no save overwrites it; if it cannot
// be set aside the store still works but refuses to save.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/settings/SettingsFile.h"
#include "foundation/files/CoalescedWriter.h"

namespace Engine {

class StoredSettings {
public:
    // Loads the file at once.
    explicit StoredSettings(std::filesystem::path file);
    // Writes what is still waiting for the background writer.
    ~StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    // From now on every change is handed to a writer thread, which writes it within `gap` and
    // the time of a write or two (several changes in that time make one write).
    void WriteInBackground(std::chrono::milliseconds gap);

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

    // Writes the file when anything changed since it was loaded or last saved, and waits for the
    // background writer. Throws on failure (std::system_error from the disk, std::runtime_error
    // from the background writer or when the damaged file could not be set aside); the entries
    // stay in memory and the next save tries again.
    void Save();

    const std::filesystem::path& File() const { return file_; }

    // The store of this process: the file "settings.txt" in the persistent data folder, opened on
    // first use, written in the background and saved on application pause and quit.
    static StoredSettings& Shared();
    // Forgets the shared store without saving it; the next `Shared` opens the file again from
    // the persistent data folder chosen then.
    static void CloseShared();

private:
    void Load();
    void SetAside(const std::string& reason);
    // After every change: hands the entries to the background writer, when there is one.
    void Changed();
    void Write();

    std::filesystem::path file_;
    SettingsEntries entries_;
    bool changed_ = false;
    bool saveRefused_ = false;
    std::unique_ptr<KPlugin::Files::CoalescedWriter> writer_;
};

}  // namespace Engine
