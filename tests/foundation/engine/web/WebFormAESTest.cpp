// Enciphered form fields: what the service deciphers with the default key is what was added, and
// the Base64 text survives the form's escaping.
#include "foundation/engine/web/WebFormAES.h"

#include <gtest/gtest.h>

#include "foundation/security/AESUtil.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"

namespace KPlugin::Security {
namespace {

TEST(WebFormAESTest, EnciphersTheValueOrTheNameAndTheValueWithTheDefaultKey) {
    TestSupport::ScopedDataFolder data;
    Engine::WebForm form;
    form.AddField("plain", "as is");
    AddFieldAES(form, "uid", "玩家 42");
    AddFieldAESAll(form, "password", "p&ss=word+");

    const auto& fields = form.Fields();
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].second, "as is");
    EXPECT_EQ(fields[1].first, "uid");
    EXPECT_NE(fields[1].second, "玩家 42");
    EXPECT_EQ(AESUtil::DefaultDecrypt(fields[1].second), "玩家 42");
    EXPECT_EQ(AESUtil::DefaultDecrypt(fields[2].first), "password");
    EXPECT_EQ(AESUtil::DefaultDecrypt(fields[2].second), "p&ss=word+");

    // "+", "/" and "=" of the Base64 text are escaped, so the receiver reads the text unchanged.
    const std::string encoded = form.Encode();
    EXPECT_NE(encoded.find("uid=" + Engine::FormEscape(fields[1].second)), std::string::npos);
    EXPECT_EQ(encoded.find('+', encoded.find("uid=")), std::string::npos);
}

}  // namespace
}  // namespace KPlugin::Security
