/*
 * Passes int and float settings to the engine's one shared store and caches nothing itself.
 */
#include "client/modules/PlainPrefs.h"

#include "engine/settings/StoredSettings.h"

namespace GameClient::PlainPrefs {
namespace {

Engine::StoredSettings& Store() { return Engine::StoredSettings::Shared(); }

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    // The first default sticks: reading a missing key with 3 stores 3, and a later read with
    // default 5 still returns 3.
    if (!Store().HasKey(key)) Store().SetInt(key, defaultValue);
    return Store().GetInt(key, defaultValue);
}

void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

float GetFloat(std::string_view key, float defaultValue) {
    if (!Store().HasKey(key)) Store().SetFloat(key, defaultValue);
    return Store().GetFloat(key, defaultValue);
}

void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

}  // namespace GameClient::PlainPrefs
