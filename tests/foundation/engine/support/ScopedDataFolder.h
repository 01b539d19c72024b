#pragma once
// For one test: a fresh persistent data folder (so the shared stored settings and the save file
// start empty and are thrown away afterwards) and the packaged key assets.
#include <filesystem>
#include <memory>

#include "BuildPaths.h"
#include "engine/files/AppFolders.h"
#include "engine/settings/StoredSettings.h"
#include "foundation/security/KeyAssetResolver.h"
#include "tests/foundation/support/TempFolder.h"

namespace TestSupport {

class ScopedDataFolder {
public:
    ScopedDataFolder() {
        Engine::StoredSettings::CloseShared();
        Engine::AppFolders::SetPersistentDataPath(folder_.Path());
        previousKeys_ = KPlugin::Security::KeyAssetResolver::Install(
            std::make_shared<KPlugin::Security::FolderKeyAssetResolver>(PackagedKeys()));
    }
    ~ScopedDataFolder() {
        Engine::StoredSettings::CloseShared();
        Engine::AppFolders::SetPersistentDataPath({});
        KPlugin::Security::KeyAssetResolver::Install(previousKeys_);
    }
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

    static std::filesystem::path PackagedKeys() {
        return std::filesystem::path(BALLSORT_SOURCE_DIR) / "content/keys";
    }

    const TempFolder& Folder() const { return folder_; }

    // What a later run would find: the shared store saved and opened again from the file.
    static void ReopenSettings() {
        Engine::StoredSettings::Shared().Save();
        Engine::StoredSettings::CloseShared();
    }

private:
    TempFolder folder_;
    std::shared_ptr<const KPlugin::Security::KeyAssetResolver> previousKeys_;
};

}  // namespace TestSupport
