// The update check and the patch files it offers. The patch set lives in the data folder's
// "patches/": "patches.json" describes it and the files sit beside it, read on every call so a
// test or a person can publish a new set while the service runs:
//
//   {"PatchVersion": 2, "Info": "new wallpapers",
//    "Patches": {"UI_!_MainBoard": {"Version": 3}, "Old_Picture": {"Version": 1, "MD5": ""}},
//    "Main": {"Version": 7, "URL": "https://store.example/ballsort", "Info": "new levels"}}
//
// An entry's "Size" and "MD5" come from its file; an entry that states "MD5" publishes it as
// given (empty: the game deletes the file; anything else: a digest to test the game's checks).
// "Main" offers a full application update to versions below its "Version".
#include <filesystem>
#include <system_error>

#include "foundation/files/FileRead.h"
#include "foundation/json/JNumber.h"
#include "foundation/security/MD5Util.h"
#include "service/endpoints/Endpoints.h"

namespace Service {
namespace {

constexpr const char* PATCH_FOLDER = "patches";
constexpr const char* PATCH_SET_FILE = "patches.json";
constexpr const char* DOWNLOAD_ROUTE = "/PatchDownload/";

enum class AnswerType { NoUpdate = 0, MainPak = 1, Patch = 2 };

// Only names of files right inside the patch folder are published or served.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

JRef<JObject> ReadPatchSet(const std::filesystem::path& folder) {
    std::error_code missing;
    const std::filesystem::path file = folder / PATCH_SET_FILE;
    if (!std::filesystem::is_regular_file(file, missing)) return JObject::New();
    return JObject::OptParse(KPlugin::Files::ReadFileText(file), JObject::New());
}

JRef<JObject> PublishedPatches(const std::filesystem::path& folder, const JObject& listed) {
    JRef<JObject> patches = JObject::New();
    for (const std::string& name : listed.Keys()) {
        const JRef<JToken> entry = listed[name];
        JRef<JObject> patch = JObject::New();
        patch->Add("Version", KPlugin::Data::Json::JInt::New((*entry)["Version"]->OptInt(0)));
        std::error_code missing;
        const std::filesystem::path file = folder / name;
        const bool present = IsPlainName(name) && std::filesystem::is_regular_file(file, missing);
        const double size = present ? static_cast<double>(std::filesystem::file_size(file)) : 0;
        patch->Add("Size", KPlugin::Data::Json::JDouble::New(size));
        if ((*entry)["MD5"]->IsString()) {
            patch->Add("MD5", (*entry)["MD5"]->OptString());
        } else {
            patch->Add("MD5", present ? KPlugin::Security::MD5Util::GetMD5ForFile(file) : "");
        }
        patches->Add(name, patch);
    }
    return patches;
}

JRef<JObject> Answer(const httplib::Request& request, const std::filesystem::path& folder,
                     const JObject& asked) {
    const JRef<JObject> set = ReadPatchSet(folder);
    const int version = asked["version"]->OptInt(0);
    JRef<JObject> answer = JObject::New();
    const JRef<JToken> main = (*set)["Main"];
    if (main->IsObject() && (*main)["Version"]->OptInt(0) > version) {
        answer->Add("Type", KPlugin::Data::Json::JInt::New(static_cast<int>(AnswerType::MainPak)));
        answer->Add("Version", KPlugin::Data::Json::JInt::New((*main)["Version"]->OptInt(0)));
        answer->Add("URL", (*main)["URL"]->OptString());
        answer->Add("Info", (*main)["Info"]->OptString());
        return answer;
    }
    const int patchVersion = (*set)["PatchVersion"]->OptInt(0);
    const AnswerType type =
        patchVersion > asked["patchVersion"]->OptInt(0) ? AnswerType::Patch : AnswerType::NoUpdate;
    answer->Add("Type", KPlugin::Data::Json::JInt::New(static_cast<int>(type)));
    answer->Add("Version", KPlugin::Data::Json::JInt::New(version));
    answer->Add("PatchVersion", KPlugin::Data::Json::JInt::New(patchVersion));
    answer->Add("Info", (*set)["Info"]->OptString());
    answer->Add("URL", "http://" + request.get_header_value("Host") + DOWNLOAD_ROUTE + "{0}-{1}");
    const JRef<JObject> listed = (*set)["Patches"]->GetObject();
    answer->Add("Patches", listed ? PublishedPatches(folder, *listed) : JObject::New());
    return answer;
}

}  // namespace

void AddUpdateEndpoints(GameCentreService& service) {
    const std::filesystem::path folder = service.Store().Folder() / PATCH_FOLDER;
    service.AddPost("/api/update/check", [&service, folder](const httplib::Request& request,
                                                            httplib::Response& response) {
        const std::string text = request.get_param_value("P");
        service.Store().AddCall("Update.Check", text);
        const JRef<JObject> asked = JObject::OptParse(text, JRef<JObject>());
        if (!asked) {
            AnswerError(response, "P must be a JSON object");
            return;
        }
        Service::Answer(response, Answer(request, folder, *asked));
    });
    // "/PatchDownload/NAME-VERSION": the file's current bytes, whatever version is asked for.
    service.AddGet(
        std::string(DOWNLOAD_ROUTE) + "(.+)-([0-9]+)",
        [&service, folder](const httplib::Request& request, httplib::Response& response) {
            service.Store().AddDownload(request.path);
            const std::string name = request.matches[1];
            std::error_code missing;
            if (!IsPlainName(name) || !std::filesystem::is_regular_file(folder / name, missing)) {
                response.status = 404;
                return;
            }
            const std::string bytes = KPlugin::Files::ReadFileText(folder / name);
            response.set_content(bytes, "application/octet-stream");
        });
}

}  // namespace Service
