#pragma once
// The update manager in a stepped world against the built gamecentre-service on loopback, with
// real packaged-content and download folders, the packaged DES key, and a listener that writes
// down every callback. Patch sets are published into the service's "patches/" folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "foundation/security/KeyAssetResolver.h"
#include "net/update/UpdateManager.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/net/resources/PatchFolders.h"
#include "tests/net/support/FrameLoop.h"
#include "tests/service/support/ServiceProcess.h"

namespace KPlugin::Update {

// Each callback as one line: "FindPatch info 12", "Progress name 1/2" (a file done),
// "DownloadFail why", ...; progress of a running download is only counted.
class RecordingListener final : public Engine::Behaviour, public IUpdateListener {
public:
    std::vector<std::string> calls;
    int partialProgress = 0;
    // Answers a found patch with a download, as the launcher does.
    bool followPatches = true;
    std::function<void()> onDownloadFinish;
    std::function<void(const std::string&)> onProgress;

    void OnPassUpdate() override { calls.push_back("Pass"); }
    void OnFindMainUpdate(const std::string& info) override { calls.push_back("FindMain " + info); }
    void OnFindPatchUpdate(const std::string& info, float size) override;
    void OnPatchDownloadProgress(const std::string& patchName, float progress, int currentPatch,
                                 int totalPatches) override;
    void OnPatchDownloadFail(const std::string& error) override {
        calls.push_back("DownloadFail " + error);
    }
    void OnPatchDownloadFinish() override;
    void OnVerifyStart() override { calls.push_back("VerifyStart"); }
    void OnVerifyFail() override { calls.push_back("VerifyFail"); }
    void OnVerifySuccess() override { calls.push_back("VerifySuccess"); }
    void OnError(const std::string& error) override { calls.push_back("Error " + error); }

    bool Saw(const std::string& prefix) const;
};

class UpdateFixture : public ::testing::Test {
protected:
    static constexpr int VERSION = 5;

    UpdateFixture();
    ~UpdateFixture() override;

    UpdateManager& Manager() { return UpdateManager::Ins(); }
    // A check at the service's update address, custom data {"appId": "app"}.
    void Check();
    // Frames until the listener has heard `call` (a prefix) and the pump is idle; false after
    // ten seconds.
    bool RunUntil(const std::string& call);
    // Frames until no request is open.
    bool RunUntilIdle();

    // "patches/patches.json" and the files it lists, read by the service on every check.
    void Publish(const std::string& patchSet) const;
    void PublishFile(const std::string& name, const std::string& bytes) const;
    std::filesystem::path DownloadDir() const { return folders.data.Path() / "Update"; }
    std::string ReadDownloaded(const std::string& name) const;
    // What the service received: the update checks' "P" texts and the patch files asked for.
    std::vector<std::string> Checks() const;
    std::vector<std::string> Downloads() const;

    TestSupport::TempFolder serviceData;
    TestSupport::ServiceProcess service{serviceData.Path()};
    NetTest::PatchFolders folders;
    NetTest::FrameLoop loop;
    RecordingListener* listener = nullptr;

private:
    std::shared_ptr<const Security::KeyAssetResolver> previousKeys_;
};

}  // namespace KPlugin::Update
