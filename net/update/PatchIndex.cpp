#include "net/update/PatchIndex.h"

#include "foundation/json/JNumber.h"

namespace KPlugin::Update {
namespace {

// One pass, so a name holding "{1}" stays as it is.
std::string FormatAddress(std::string_view format, std::string_view name, int version) {
    const std::string versionText = std::to_string(version);
    std::string url;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        if (rest.starts_with("{0}")) {
            url += name;
            i += 2;
        } else if (rest.starts_with("{1}")) {
            url += versionText;
            i += 2;
        } else {
            url += format[i];
        }
    }
    return url;
}

}  // namespace

PatchIndex PatchIndex::FromJson(const JObject& json, int defaultVersion) {
    PatchIndex index;
    index.Version = json["Version"]->OptInt(defaultVersion);
    index.PatchVersion = json["PatchVersion"]->OptInt(0);
    index.PatchInfo = json["Info"]->OptString();
    index.PatchBaseURL = json["URL"]->OptString();
    const JRef<JObject> patches = json["Patches"]->GetObject();
    index.SetNewPatches(patches ? CreateDicFromJObj(*patches) : PatchMap{});
    return index;
}

JRef<JObject> PatchIndex::ToIndexJson() const {
    JRef<JObject> json = JObject::New();
    json->Add("Version", Data::Json::JInt::New(Version));
    json->Add("PatchVersion", Data::Json::JInt::New(PatchVersion));
    json->Add("PatchBaseURL", PatchBaseURL);
    json->Add("Patches", DicToJObj(patches_));
    return json;
}

void PatchIndex::SetNewPatches(PatchMap patches) {
    patches_ = std::move(patches);
    CalcTotalSize();
}

void PatchIndex::UpdatePatch(std::string_view name, const Patch& patch) {
    patches_.Set(name, patch);
    CalcTotalSize();
}

void PatchIndex::CalcTotalSize() {
    totalPatchSize_ = 0;
    for (const auto& [name, patch] : patches_)
        if (!patch.NeedDelete()) totalPatchSize_ += patch.Size;
}

std::string PatchIndex::DownloadUrl(std::string_view name, const Patch& patch) const {
    return FormatAddress(PatchBaseURL, name, patch.Version);
}

MainPakIndex MainPakIndex::FromJson(const JObject& json, int defaultVersion) {
    MainPakIndex index;
    index.Version = json["Version"]->OptInt(defaultVersion);
    index.URL = json["URL"]->OptString();
    index.Info = json["Info"]->OptString();
    return index;
}

}  // namespace KPlugin::Update
