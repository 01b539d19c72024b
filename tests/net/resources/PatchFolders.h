#pragma once
// The two folders the lookup reads, both real: the packaged content and the persistent data
// folder with its download folder "Update". The engine's resources and folders are pointed at them
// for one test and put back after it.
#include <filesystem>
#include <string>

#include "engine/files/AppFolders.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ContentFixture.h"
#include "tests/engine/support/ScratchFolder.h"

namespace NetTest {

class PatchFolders {
public:
    PatchFolders() {
        Engine::AppFolders::SetContentPath(packaged.Root());
        Engine::AppFolders::SetPersistentDataPath(data.Path());
        Engine::Resources::Shared().Clear();
    }
    ~PatchFolders() {
        Engine::AppFolders::SetContentPath({});
        Engine::AppFolders::SetPersistentDataPath({});
        Engine::Resources::Shared().Clear();
    }

    std::filesystem::path Download(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(data.Path() / "Update");
        const std::filesystem::path file = data.Path() / "Update" / name;
        Engine::Testing::WriteFileForTest(file, bytes);
        return file;
    }

    Engine::Testing::ContentFixture packaged;
    Engine::Testing::ScratchFolder data;
};

}  // namespace NetTest
