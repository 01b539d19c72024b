#pragma once
// Form fields enciphered with the build's default AES key pair ("AESKey"), for services that take
// their fields that way. The value, or the name and the value, is sent as its Base64 ciphertext.
#include <string_view>

#include "engine/web/WebForm.h"

namespace KPlugin::Security {

void AddFieldAES(Engine::WebForm& form, std::string_view name, std::string_view value);
void AddFieldAESAll(Engine::WebForm& form, std::string_view name, std::string_view value);

}  // namespace KPlugin::Security
