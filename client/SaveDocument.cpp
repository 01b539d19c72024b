/*
 * Reads the save file into a JSON object and falls back to a new empty one when the text is
 * missing or unusable. A file that is unusable as a whole is renamed by SetAside; one with only
 * some bad members is copied by DropDamagedMembers and the rest is used.
 */
#include "client/SaveDocument.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/json/JsonException.h"
#include "foundation/save/CacheFile.h"

namespace GameClient {
namespace {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;

// Tries name.damaged, then name.damaged.1, name.damaged.2 and so on, so earlier copies are kept.
// symlink_status makes a dangling link count as taken too.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".damaged";
    for (int attempt = 1; std::filesystem::exists(std::filesystem::symlink_status(aside));
         ++attempt) {
        aside = file;
        aside += ".damaged." + std::to_string(attempt);
    }
    return aside;
}

void SetAside(const std::string& reason) {
    const std::filesystem::path file = SaveDocumentPath();
    const std::filesystem::path aside = FreeAsideName(file);
    std::error_code error;
    // The error_code form does not throw on a failed rename; the file then stays where it was and
    // reading goes on with an empty save.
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

// Drops the members that are not a module's value, keeping a copy of the file as it was.
void DropDamagedMembers(JObject& document) {
    std::string damaged;
    // Loops over a copy of the names because Remove changes the document meanwhile.
    for (const std::string& name : std::vector<std::string>(document.Keys())) {
        if (document[name]->IsObject()) continue;
        document.Remove(name);
        damaged += (damaged.empty() ? "\"" : ", \"") + name + "\"";
    }
    if (damaged.empty()) return;
    const std::filesystem::path file = SaveDocumentPath();
    const std::filesystem::path aside = FreeAsideName(file);
    std::error_code error;
    // Copied, not renamed, since the good members stay in use. Members are dropped in memory only,
    // so reading the unchanged file again makes another copy.
    std::filesystem::copy_file(file, aside, error);
    Engine::Log::Warning("[Save Data] the save file holds no module's value under " + damaged +
                         (error ? "; it could not be copied aside (" + error.message() + ")"
                                : "; copied it aside as " + aside.string()) +
                         " and starting those from their defaults");
}

}  // namespace

JRef<JObject> ReadSaveDocument() {
    // Tells a first start, which is silent, from a file that exists but cannot be read.
    const bool present = CacheFile::IsFileExist(SAVE_FILE);
    const auto text = CacheFile::Read(SAVE_FILE);
    if (!text) {
        if (present) SetAside("it cannot be read");
        return JObject::New();
    }
    try {
        // Valid JSON such as [1] parses without an exception but is no object, so it falls through
        // to SetAside below.
        if (JRef<JToken> parsed = JToken::Parse(*text); parsed && parsed->IsObject()) {
            JRef<JObject> document = parsed->AsObject();
            DropDamagedMembers(*document);
            return document;
        }
        SetAside("it does not hold a JSON object");
    } catch (const KPlugin::Data::Json::JsonException& failure) {
        SetAside(std::string("it is not JSON: ") + failure.what());
    }
    return JObject::New();
}

// Has to name the same file that CacheFile::Read opens, because the renaming and copying above
// work on this path.
std::filesystem::path SaveDocumentPath() { return CacheFile::RootDir() + SAVE_FILE; }

}  // namespace GameClient
