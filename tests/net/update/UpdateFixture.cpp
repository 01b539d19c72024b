/*
 * Lets a test play both ends of an update: it writes patch sets and files where the service reads
 * them, starts a check, steps the world until the listener has heard the answer, and reads back
 * what the service logged. The listener keeps its calls as text lines in order, and waiting works
 * by searching those lines, so a test that waits twice for the same line clears them in between.
 * The key resolver is process-wide and is swapped for the lifetime of the fixture.
 */
#include "tests/net/update/UpdateFixture.h"

#include <fstream>

#include "foundation/culture/NumberFormat.h"
#include "foundation/files/FileRead.h"
#include "foundation/json/JString.h"
#include "net/http/HttpManager.h"

namespace KPlugin::Update {
namespace {

// A file that does not exist gives an empty list, so a service that was never called reads as no
// calls.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Binary mode keeps the bytes exact, which sizes and MD5s depend on. The temporary stream closes
// at the end of its statement, so the content is written out before the function returns.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

void RecordingListener::OnFindPatchUpdate(const std::string& info, float size) {
    calls.push_back("FindPatch " + info + " " + Culture::FormatFloat(size));
    // Called after the line is recorded, so whatever the manager reports from within this call
    // lands behind "FindPatch".
    if (followPatches) UpdateManager::Ins().GotoPatchUpdate();
}

void RecordingListener::OnPatchDownloadProgress(const std::string& patchName, float progress,
                                                int currentPatch, int totalPatches) {
    if (progress < 1) {
        ++partialProgress;
    } else {
        calls.push_back("Progress " + patchName + " " + std::to_string(currentPatch) + "/" +
                        std::to_string(totalPatches));
    }
    // The hook runs for partial progress as well as for finished files.
    if (onProgress) onProgress(patchName);
}

void RecordingListener::OnPatchDownloadFinish() {
    calls.push_back("DownloadFinish");
    if (onDownloadFinish) onDownloadFinish();
}

bool RecordingListener::Saw(const std::string& prefix) const {
    for (const std::string& call : calls)
        if (call.starts_with(prefix)) return true;
    return false;
}

UpdateFixture::UpdateFixture() {
    previousKeys_ =
        Security::KeyAssetResolver::Install(std::make_shared<Security::FolderKeyAssetResolver>(
            std::filesystem::path(BALLSORT_SOURCE_DIR) / "content/keys"));
    Engine::Node* node = Engine::Node::Create("Listener");
    listener = node->AddComponent<RecordingListener>();
}

// Puts back the resolver that was installed before, so that later tests in the process do not
// inherit this one's keys.
UpdateFixture::~UpdateFixture() { Security::KeyAssetResolver::Install(previousKeys_); }

void UpdateFixture::Check() {
    auto data = JObject::New();
    data->Add("appId", Data::Json::JString::New("app"));
    Manager().CheckUpdate(service.Url() + "/api/update/check", data, listener);
}

bool UpdateFixture::RunUntil(const std::string& call) {
    return loop.StepUntil([&] {
        // Waiting for the pump as well keeps a test from going on while a request is still open.
        return listener && listener->Saw(call) && Http::HttpManager::ins().OpenCount() == 0;
    });
}

bool UpdateFixture::RunUntilIdle() {
    return loop.StepUntil([] { return Http::HttpManager::ins().OpenCount() == 0; });
}

void UpdateFixture::Publish(const std::string& patchSet) const {
    WriteFile(serviceData.Path() / "patches" / "patches.json", patchSet);
}

void UpdateFixture::PublishFile(const std::string& name, const std::string& bytes) const {
    WriteFile(serviceData.Path() / "patches" / name, bytes);
}

std::string UpdateFixture::ReadDownloaded(const std::string& name) const {
    return Files::ReadFileText(DownloadDir() / name);
}

std::vector<std::string> UpdateFixture::Checks() const {
    return LinesOf(serviceData.Path() / "calls.jsonl");
}

std::vector<std::string> UpdateFixture::Downloads() const {
    return LinesOf(serviceData.Path() / "downloads.txt");
}

}  // namespace KPlugin::Update
