#pragma once
// The platform's plain stored settings as the game module reads them: a getter whose key is
// missing stores its default first and reads it back, so every counter the game has ever read is
// present in the store afterwards.
#include <string_view>

namespace GameClient::PlainPrefs {

int GetInt(std::string_view key, int defaultValue);
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float defaultValue);
void SetFloat(std::string_view key, float value);

}  // namespace GameClient::PlainPrefs
