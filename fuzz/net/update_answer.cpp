// An update answer's payload read as the update manager reads it, then kept as the local patch
// index and read back at the next start-up; and the same bytes found as the index file itself.
// Reading never raises; the total size is the sum over the entries that are not deletions; an
// index written is read back with the same versions and entries; an index file that cannot be
// used leaves an empty download folder and a fresh index.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "engine/core/World.h"
#include "engine/files/AppFolders.h"
#include "foundation/json/JObject.h"
#include "foundation/security/KeyAssetResolver.h"
#include "fuzz/support/FuzzCheck.h"
#include "net/resources/ResManager.h"
#include "net/update/PatchFolder.h"
#include "net/update/UpdateManager.h"

namespace {

using FuzzSupport::Require;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using namespace KPlugin::Update;

constexpr int VERSION = 5;

JRef<JObject> ParsedOrNull(const std::string& text) {
    try {
        return JObject::Parse(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void CheckAnswer(const JObject& payload, const std::filesystem::path& folder) {
    const PatchIndex index = PatchIndex::FromJson(payload, VERSION);
    float total = 0;
    for (const auto& [name, patch] : index.Patches())
        if (!patch.NeedDelete()) total += patch.Size;
    Require(
        std::isnan(total) ? std::isnan(index.TotalPatchSize()) : total == index.TotalPatchSize(),
        "the total size sums the entries that are not deletions");
    (void)MainPakIndex::FromJson(payload, VERSION);

    const std::filesystem::path file = folder / PatchFolder::INDEX_FILE_NAME;
    PatchFolder::WriteIndex(file, index);
    const PatchIndex again = PatchFolder::ReadIndex(file, VERSION);
    Require(again.Version == index.Version && again.PatchVersion == index.PatchVersion,
            "the index reads back with its versions");
    Require(DicToJObj(again.Patches())->ToString() == DicToJObj(index.Patches())->ToString(),
            "the index reads back with its entries");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    KPlugin::Security::KeyAssetResolver::Install(
        std::make_shared<KPlugin::Security::FolderKeyAssetResolver>(
            std::filesystem::path(BALLSORT_SOURCE_DIR) / "content/keys"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(FuzzSupport::Text(data, size));
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("update-answer-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    Engine::AppFolders::SetPersistentDataPath(root);
    const std::filesystem::path folder = ResManager::FullDownloadDir();
    std::filesystem::create_directories(folder);

    if (const JRef<JObject> answer = ParsedOrNull(text)) {
        JRef<JObject> payload = (*answer)["P"]->GetObject();
        CheckAnswer(payload ? *payload : *answer, folder);
    }

    // The same bytes as the index file a start-up finds.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        std::FILE* out = std::fopen((folder / PatchFolder::INDEX_FILE_NAME).c_str(), "wb");
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    {
        Engine::World world;
        UpdateManager& manager = UpdateManager::Ins();
        manager.Init(VERSION, true);
        bool usable = false;
        try {
            usable =
                PatchFolder::ReadIndex(folder / PatchFolder::INDEX_FILE_NAME, VERSION).Version ==
                VERSION;
        } catch (const std::exception&) {}
        if (!usable) {
            Require(std::filesystem::is_empty(folder), "an unusable index empties the folder");
            Require(manager.PatchVersionCode() == 0, "and a fresh index starts");
        }
    }
    std::filesystem::remove_all(root);
    Engine::AppFolders::SetPersistentDataPath({});
    return 0;
}
