#pragma once
// Small typed values kept in the stored settings so that neither key nor value reads in plain
// text: the key is stored as its MD5 digest, the value as its text enciphered with the packaged
// "AESKey". Every call goes to the shared store. Only the last deciphering of each entry is
// remembered, and used while the stored text and the key are the ones it was made from, so a
// value read every frame is not deciphered every frame, and any write (ours, another writer's, a
// new key asset) is seen at the next read.
//
// A stored text that cannot be deciphered (damaged, or written by another tool or under another
// key) reads as missing, with a warning, so one bad entry never breaks every later read. A missing
// key asset is a broken installation and still raises.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/security/KeyPair.h"

namespace KPlugin {

class SecurePrefs {
public:
    SecurePrefs() = delete;

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetLong(std::string_view key, std::int64_t value);
    // In the current culture's general format, which the language choice sets.
    static void SetFloat(std::string_view key, float value);
    static void SetDouble(std::string_view key, double value);
    static void SetBool(std::string_view key, bool value);

    // The default when nothing (or the empty text) is stored.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // The default also when the stored text does not parse as the type.
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static double GetDouble(std::string_view key, double defaultValue = 0);
    // "true" or "false" in any letter case.
    static bool GetBool(std::string_view key, bool defaultValue = false);

    // The key an entry is stored under.
    static std::string StoredKey(std::string_view key);

private:
    static std::optional<std::string> Read(std::string_view key);
    static std::optional<std::string> Decipher(std::string_view key, const std::string& stored,
                                               const Security::KeyPair& pair);
};

}  // namespace KPlugin
