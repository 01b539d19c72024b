#pragma once
// What a patch set holds (the service's answer, or the index of the download folder) and what a
// full application update offers.
#include <string>
#include <string_view>

#include "net/update/Patch.h"

namespace KPlugin::Update {

// The hosts of the defaults are on the publisher's private network: a build that was never given
// a service address cannot reach anything with them.
inline constexpr std::string_view DEFAULT_PATCH_BASE_URL =
    "http://192.168.1.10/PatchDownload/{0}-{1}";
inline constexpr std::string_view DEFAULT_MAIN_PAK_URL = "http://192.168.1.10/MainDownload/110.apk";

class PatchIndex {
public:
    int Version = -1;
    // The version of the whole set; sent back with every check.
    int PatchVersion = 0;
    // {0}: the file name, {1}: its Version in decimal.
    std::string PatchBaseURL{DEFAULT_PATCH_BASE_URL};
    std::string PatchInfo = "默认补丁包更新公告";

    // "Version" (default: defaultVersion), "PatchVersion" (0), "Info", "URL" (absent: empty),
    // "Patches" (absent: none).
    static PatchIndex FromJson(const JObject& json, int defaultVersion);
    // The local index file's JSON: {"Version", "PatchVersion", "PatchBaseURL", "Patches"}.
    JRef<JObject> ToIndexJson() const;

    const PatchMap& Patches() const { return patches_; }
    float TotalPatchSize() const { return totalPatchSize_; }
    void SetNewPatches(PatchMap patches);
    void UpdatePatch(std::string_view name, const Patch& patch);

    std::string DownloadUrl(std::string_view name, const Patch& patch) const;

private:
    void CalcTotalSize();

    PatchMap patches_;
    float totalPatchSize_ = 0;
};

struct MainPakIndex {
    int Version = 10000;
    std::string URL{DEFAULT_MAIN_PAK_URL};
    std::string Info = "默认整包更新公告";

    // "Version" (default: defaultVersion), "URL" and "Info" (absent: empty).
    static MainPakIndex FromJson(const JObject& json, int defaultVersion);
};

}  // namespace KPlugin::Update
