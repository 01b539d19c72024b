#pragma once
// For one test: an empty packaged content folder that the test fills with the resources it needs.
// The shared resources forget what they cached whenever the folder changes.
#include <filesystem>
#include <string>

#include "engine/files/AppFolders.h"
#include "engine/resources/Resources.h"
#include "tests/foundation/support/TempFolder.h"

namespace TestSupport {

class ScopedContentFolder {
public:
    ScopedContentFolder() {
        Engine::AppFolders::SetContentPath(folder_.Path());
        Engine::Resources::Shared().Clear();
    }
    ~ScopedContentFolder() {
        Engine::AppFolders::SetContentPath({});
        Engine::Resources::Shared().Clear();
    }
    ScopedContentFolder(const ScopedContentFolder&) = delete;
    ScopedContentFolder& operator=(const ScopedContentFolder&) = delete;

    // `relative` with its extension: "Data.json", "zh/ScriptText.json".
    const std::filesystem::path& Path() const { return folder_.Path(); }
    void Write(const std::string& relative, const std::string& content) const {
        folder_.Write(relative, content);
        Engine::Resources::Shared().Clear();
    }
    // What a broken installation lacks: the shared resources look for it afresh.
    void Remove(const std::string& relative) const {
        std::filesystem::remove(folder_.Path() / relative);
        Engine::Resources::Shared().Clear();
    }
    void WriteStreamingAsset(const std::string& relative, const std::string& content) const {
        folder_.Write("streaming-assets/" + relative, content);
    }

private:
    TempFolder folder_;
};

}  // namespace TestSupport
