// The enciphered settings values. Any text stored under an enciphered key reads without raising:
// as a value, or as unset (the default) when it does not decipher; a value that reads is set
// again and reads back the same. Any text set as a value reads back the same after a restart,
// and a number read from it, once stored, reads back the same. (Trailing NUL bytes are the
// exception: the stored format pads the cipher with zeros and drops them when it reads.)
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/settings/StoredSettings.h"
#include "foundation/engine/SecurePrefs.h"
#include "fuzz/support/FuzzCheck.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"

namespace {

using FuzzSupport::Require;
using KPlugin::SecurePrefs;

constexpr const char* KEY = "GameModule.UnlockedLevel";
constexpr const char* UNSET = "\x01unset";

void ReadEveryType() {
    SecurePrefs::GetInt(KEY);
    SecurePrefs::GetLong(KEY);
    SecurePrefs::GetFloat(KEY);
    SecurePrefs::GetDouble(KEY);
    SecurePrefs::GetBool(KEY);
}

void NumbersRoundTrip() {
    const std::int64_t whole = SecurePrefs::GetLong(KEY, 7);
    SecurePrefs::SetLong(KEY, whole);
    Require(SecurePrefs::GetLong(KEY) == whole, "a whole number reads back the same");
    // Numbers are stored in the general format (15 significant digits), so a number read back
    // is the one its stored text says: setting that again keeps it.
    const double real = SecurePrefs::GetDouble(KEY, 0.5);
    if (std::isfinite(real)) {
        SecurePrefs::SetDouble(KEY, real);
        const double stored = SecurePrefs::GetDouble(KEY);
        SecurePrefs::SetDouble(KEY, stored);
        Require(SecurePrefs::GetDouble(KEY) == stored, "a number read back stays the same");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(FuzzSupport::Text(data, size));
    TestSupport::ScopedDataFolder folder;

    Engine::StoredSettings::Shared().SetString(SecurePrefs::StoredKey(KEY), text);
    ReadEveryType();
    if (const std::string value = SecurePrefs::GetString(KEY, UNSET); value != UNSET) {
        SecurePrefs::SetString(KEY, value);
        Require(SecurePrefs::GetString(KEY, UNSET) == value, "a value that reads is kept");
    }

    SecurePrefs::SetString(KEY, text);
    TestSupport::ScopedDataFolder::ReopenSettings();
    const std::string kept = text.substr(0, text.find_last_not_of('\0') + 1);
    Require(SecurePrefs::GetString(KEY, UNSET) == (kept.empty() ? UNSET : kept),
            "a value set reads back the same after a restart");
    ReadEveryType();
    NumbersRoundTrip();
    return 0;
}
