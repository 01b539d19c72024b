// A text dictionary as a download would replace it, loaded the way the launcher loads it. A
// resource is either taken whole or refused with a JsonException; every text taken is what the
// player sees for its key ("$$$" as line breaks, the key itself when the text is empty), and
// filling in arguments never raises.
#include <cstdint>
#include <string>
#include <vector>

#include "client/localization/LString.h"
#include "client/localization/Localization.h"
#include "client/localization/LocalizedDict.h"
#include "client/localization/LocalizedUtil.h"
#include "client/localization/TextScan.h"
#include "engine/core/World.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JsonException.h"
#include "fuzz/support/FuzzCheck.h"
#include "tests/client/support/ScopedContentFolder.h"

namespace {

using FuzzSupport::Require;
using namespace KPlugin::Localization;

const std::vector<std::string> ARGUMENTS{"12", "{1}", "$$$", ""};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    Localization::SetLanguage(LanguageEnum::en);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(FuzzSupport::Text(data, size));
    // The resource lookup these files are read through lives in a world.
    Engine::World world;
    TestSupport::ScopedContentFolder content;
    content.Write("en/" + std::string(LString::Load_ScriptText) + ".json", text);
    LocalizedDict& dictionary = LocalizedDict::Ins();
    dictionary.UnLoad();
    try {
        dictionary.Load(LString::Load_ScriptText);
    } catch (const KPlugin::Data::Json::JsonException&) {
        return 0;
    }

    const auto document = KPlugin::Data::Json::JObject::Parse(text);
    Require(document && dictionary.Dict.size() == document->Keys().size(),
            "a dictionary taken has every key of the resource");
    for (const auto& [key, value] : dictionary.Dict) {
        Require(dictionary.Localized(key) == (value.empty() ? key : RecoverNewLine(value)),
                "a key shows its text");
        dictionary.Localized(key, ARGUMENTS);
        LocalizedUtil::T(key, {7, "x", 2.5});
    }
    return 0;
}
