// The packaged configuration "ClientConfig" as a download would replace it: Base64 DES text that
// the client deciphers when it is created. The first byte chooses whether the rest is written
// enciphered (so the fuzzer explores the document inside) or as it is. Loading never raises; a
// document that deciphers to a JSON object gives exactly its fields; the configuration's own
// JSON form reads back as the same fields; and the same object as a remote layer is taken in.
#include <cstdint>
#include <string>

#include "client/ClientConfig.h"
#include "engine/core/World.h"
#include "foundation/json/JToken.h"
#include "foundation/security/DESUtil.h"
#include "fuzz/support/FuzzCheck.h"
#include "tests/client/support/ScopedContentFolder.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"

namespace {

using FuzzSupport::Require;
using GameClient::ClientConfig;
using KPlugin::Data::Json::JObject;

bool SameFields(const ClientConfig& a, const ClientConfig& b) {
    return a.ToJson()->ToString() == b.ToJson()->ToString() && a.Version == b.Version &&
           a.VersionCode == b.VersionCode;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string document(FuzzSupport::Text(data + 1, size - 1));
    const bool enciphered = data[0] % 2 == 0;
    // The resource lookup these files are read through lives in a world.
    Engine::World world;
    TestSupport::ScopedDataFolder keys;
    TestSupport::ScopedContentFolder content;
    content.Write("ClientConfig.txt",
                  enciphered ? KPlugin::Security::DESUtil::DefaultEncrypt(document) : document);

    ClientConfig config = ClientConfig::Load();
    if (enciphered) {
        ClientConfig expected;
        if (const auto object = JObject::OptParse(document)) expected.Set(*object);
        Require(SameFields(config, expected), "a deciphered document gives exactly its fields");
    }
    ClientConfig again;
    again.Set(*config.ToJson());
    again.Version = config.Version;
    again.VersionCode = config.VersionCode;
    Require(SameFields(config, again), "the configuration's JSON form reads back the same");

    bool told = false;
    config.OnChange = [&told] { told = true; };
    config.UpdateThirdConfig(JObject::OptParse(document));
    Require(told, "a layer update is told");
    return 0;
}
