#include "foundation/engine/SecurePrefs.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/Log.h"
#include "engine/settings/StoredSettings.h"
#include "foundation/culture/NumberFormat.h"
#include "foundation/culture/NumberParse.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/KeyAssets.h"
#include "foundation/security/MD5Util.h"
#include "foundation/security/SecurityErrors.h"

namespace KPlugin {
namespace {

Engine::StoredSettings& Store() { return Engine::StoredSettings::Shared(); }

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

void WarnUndecipherable(std::string_view key, const std::exception& failure) {
    Engine::Log::Warning("[SecurePrefs] the stored value of \"" + std::string(key) +
                         "\" cannot be deciphered (" + failure.what() + "); it reads as unset");
}

// The last successful deciphering of one entry, with what it was made from.
struct Deciphered {
    std::string storedKey;
    std::string stored;
    Security::KeyPair pair;
    std::string value;
};

std::map<std::string, Deciphered, std::less<>>& LastDeciphered() {
    static std::map<std::string, Deciphered, std::less<>> entries;
    return entries;
}

}  // namespace

std::string SecurePrefs::StoredKey(std::string_view key) { return Security::MD5Util::GetMD5(key); }

void SecurePrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(StoredKey(key), Security::AESUtil::DefaultEncrypt(value));
}

void SecurePrefs::SetInt(std::string_view key, std::int32_t value) {
    SetString(key, Culture::FormatInteger(value));
}

void SecurePrefs::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, Culture::FormatInteger(value));
}

void SecurePrefs::SetFloat(std::string_view key, float value) {
    SetString(key, Culture::FormatFloat(value));
}

void SecurePrefs::SetDouble(std::string_view key, double value) {
    SetString(key, Culture::FormatDouble(value));
}

void SecurePrefs::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "True" : "False");
}

std::optional<std::string> SecurePrefs::Read(std::string_view key) {
    auto last = LastDeciphered().find(key);
    if (last == LastDeciphered().end())
        last = LastDeciphered()
                   .emplace(std::string(key), Deciphered{StoredKey(key), {}, {}, {}})
                   .first;
    Deciphered& entry = last->second;
    std::string stored = Store().GetString(entry.storedKey);
    if (stored.empty()) return std::nullopt;
    Security::KeyPair pair = Security::AESKey::Default();
    if (stored == entry.stored && pair == entry.pair) return entry.value;
    std::optional<std::string> value = Decipher(key, stored, pair);
    if (value) {
        entry.stored = std::move(stored);
        entry.pair = std::move(pair);
        entry.value = *value;
    }
    return value;
}

std::optional<std::string> SecurePrefs::Decipher(std::string_view key, const std::string& stored,
                                                 const Security::KeyPair& pair) {
    try {
        // Deciphering to nothing (blanks, a cipher of NUL bytes) is the empty text, which reads
        // as nothing stored, as the empty text set does.
        std::string value = Security::AESUtil::Decrypt(stored, pair.key, pair.iv);
        if (value.empty()) return std::nullopt;
        return value;
    } catch (const Security::FormatError& failure) {
        WarnUndecipherable(key, failure);
    } catch (const Security::CryptographicError& failure) {
        WarnUndecipherable(key, failure);
    }
    return std::nullopt;
}

std::string SecurePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read(key).value_or(std::string(defaultValue));
}

std::int32_t SecurePrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    const auto text = Read(key);
    return text ? Culture::ParseInt(*text).value_or(defaultValue) : defaultValue;
}

std::int64_t SecurePrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
    const auto text = Read(key);
    return text ? Culture::ParseLong(*text).value_or(defaultValue) : defaultValue;
}

float SecurePrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto text = Read(key);
    return text ? Culture::ParseFloat(*text).value_or(defaultValue) : defaultValue;
}

double SecurePrefs::GetDouble(std::string_view key, double defaultValue) {
    const auto text = Read(key);
    return text ? Culture::ParseDouble(*text).value_or(defaultValue) : defaultValue;
}

bool SecurePrefs::GetBool(std::string_view key, bool defaultValue) {
    const auto text = Read(key);
    if (!text) return defaultValue;
    const std::string_view value = Trimmed(*text);
    if (EqualsIgnoringCase(value, "true")) return true;
    if (EqualsIgnoringCase(value, "false")) return false;
    return defaultValue;
}

}  // namespace KPlugin
