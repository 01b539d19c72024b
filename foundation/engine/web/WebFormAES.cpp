#include "foundation/engine/web/WebFormAES.h"

#include <string>

#include "foundation/security/AESUtil.h"

namespace KPlugin::Security {

void AddFieldAES(Engine::WebForm& form, std::string_view name, std::string_view value) {
    form.AddField(std::string(name), AESUtil::DefaultEncrypt(value));
}

void AddFieldAESAll(Engine::WebForm& form, std::string_view name, std::string_view value) {
    form.AddField(AESUtil::DefaultEncrypt(name), AESUtil::DefaultEncrypt(value));
}

}  // namespace KPlugin::Security
