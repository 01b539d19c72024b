#include "client/SaveDocument.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "foundation/json/JsonException.h"
#include "foundation/save/CacheFile.h"

namespace GameClient {
namespace {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;

void SetAside(const std::string& reason) {
    const std::filesystem::path file = CacheFile::RootDir() + SAVE_FILE;
    std::filesystem::path aside = file;
    aside += ".damaged";
    for (int attempt = 1; std::filesystem::exists(std::filesystem::symlink_status(aside));
         ++attempt) {
        aside = file;
        aside += ".damaged." + std::to_string(attempt);
    }
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        Engine::Log::Error("[Save Data] the save file cannot be used (" + reason +
                           ") nor set aside (" + error.message() +
                           "); starting from an empty save");
        return;
    }
    Engine::Log::Warning("[Save Data] the save file cannot be used (" + reason +
                         "); set it aside as " + aside.string() +
                         " and starting from an empty save");
}

}  // namespace

JRef<JObject> ReadSaveDocument() {
    const bool present = CacheFile::IsFileExist(SAVE_FILE);
    const auto text = CacheFile::Read(SAVE_FILE);
    if (!text) {
        if (present) SetAside("it cannot be read");
        return JObject::New();
    }
    try {
        if (JRef<JToken> parsed = JToken::Parse(*text); parsed && parsed->IsObject())
            return parsed->AsObject();
        SetAside("it does not hold a JSON object");
    } catch (const KPlugin::Data::Json::JsonException& failure) {
        SetAside(std::string("it is not JSON: ") + failure.what());
    }
    return JObject::New();
}

void WriteSaveDocument(const JObject& document) {
    if (!CacheFile::Save(SAVE_FILE, document.ToString())) {
        throw std::runtime_error("[Save Data] the save file could not be written");
    }
}

}  // namespace GameClient
