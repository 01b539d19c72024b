#include "net/update/UpdateManager.h"

#include <exception>
#include <system_error>

#include "engine/application/Application.h"
#include "engine/web/WebForm.h"
#include "foundation/json/JNumber.h"
#include "foundation/security/MD5Util.h"
#include "net/http/HttpManager.h"
#include "net/resources/ResManager.h"
#include "net/update/PatchFolder.h"
#include "net/update/UpdaterLog.h"

namespace KPlugin::Update {
namespace {

using Http::HttpManager;

// The request pump also reads file addresses; an answer must not make it copy a local file in.
bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::span<const std::uint8_t> BytesOf(const std::string& body) {
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

}  // namespace

Engine::SingleInstance<UpdateManager> UpdateManager::instance_;

UpdateManager& UpdateManager::Ins() { return instance_.GetOrMake(OBJECT_NAME); }

void UpdateManager::OnCreated() { instance_.Become(this); }

void UpdateManager::OnDestroyed() { instance_.Leave(*this); }

std::filesystem::path UpdateManager::Full_Index_File_Path() {
    return ResManager::FullDownloadDir() / PatchFolder::INDEX_FILE_NAME;
}

void UpdateManager::Init(int versionCode, bool enable) {
    isEnable = enable;
    if (!isEnable) return;
    VersionCode = versionCode;
    ResManager& resources = ResManager::Ins();
    const std::optional<std::filesystem::path> file =
        resources.ReqFile(PatchFolder::INDEX_FILE_NAME);
    if (!file) {
        ResetLocalIndex();
        return;
    }
    try {
        _patchIndexLocal = PatchFolder::ReadIndex(*file, versionCode);
        if (_patchIndexLocal->Version == versionCode) return;
        UpdaterLog::Log("the download folder belongs to version " +
                        std::to_string(_patchIndexLocal->Version) + ", not " +
                        std::to_string(versionCode) + "; emptying it");
    } catch (const std::exception& e) {
        // A torn or foreign index cannot say what the folder holds, so nothing in it is trusted.
        UpdaterLog::LogWaring(std::string("the patch index cannot be read (") + e.what() +
                              "); emptying the download folder");
    }
    try {
        PatchFolder::Empty(ResManager::FullDownloadDir());
    } catch (const std::exception& e) {
        UpdaterLog::LogException(e);
    }
    resources.ReadDownloadDir();
    ResetLocalIndex();
}

void UpdateManager::ResetLocalIndex() { _patchIndexLocal = PatchIndex{}; }

int UpdateManager::PatchVersionCode() const {
    return _patchIndexLocal ? _patchIndexLocal->PatchVersion : -1;
}

void UpdateManager::CheckUpdate(std::string url, JRef<JObject> customData,
                                UpdateListenerRef listener) {
    if (!isEnable) return;
    CheckUpdateUrl = std::move(url);
    CustomData = std::move(customData);
    Listener = listener;
    retries_ = 0;
    CheckUpdate();
}

void UpdateManager::CheckUpdate() {
    if (!isEnable) return;
    JRef<JObject> request = JObject::New();
    request->Add("version", Data::Json::JInt::New(VersionCode));
    request->Add("patchVersion",
                 Data::Json::JInt::New(_patchIndexLocal ? _patchIndexLocal->PatchVersion : 0));
    if (CustomData)
        for (const std::string& name : CustomData->Keys())
            request->Set(name, (*CustomData)[name]->Copy());
    Engine::WebForm form;
    form.AddField("P", request->ToString());
    HttpManager::Post(
        CheckUpdateUrl, form,
        [self = Engine::Ref<UpdateManager>(this)](const std::optional<std::string>& error,
                                                  Engine::WebRequest& www) {
            if (self) self->OnCheckAnswer(error, www);
        },
        {}, HttpManager::DEFAUT_TIMEOUT);
}

void UpdateManager::OnCheckAnswer(const std::optional<std::string>& error,
                                  const Engine::WebRequest& www) {
    if (error) {
        Notify([&](IUpdateListener& listener) { listener.OnError(*error); });
        return;
    }
    JRef<JObject> answer;
    try {
        answer = JObject::Parse(www.Body());
    } catch (const std::exception&) {
        // Not JSON at all: ignored like any answer that is no object.
    }
    if (!answer) {
        UpdaterLog::LogWaring("the update answer is not a JSON object; ignored");
        return;
    }
    if (const std::optional<std::string> refusal = (*answer)["E"]->GetString()) {
        Notify([&](IUpdateListener& listener) { listener.OnError(*refusal); });
        return;
    }
    JRef<JObject> payload = (*answer)["P"]->GetObject();
    if (!payload) payload = JObject::New();
    const int type = (*payload)["Type"]->OptInt(0);
    _updateType = static_cast<UpdateType>(type);
    switch (_updateType) {
        case UpdateType::Patch:
            _patchIndexNew = PatchIndex::FromJson(*payload, VersionCode);
            Notify([&](IUpdateListener& listener) {
                listener.OnFindPatchUpdate(_patchIndexNew->PatchInfo,
                                           _patchIndexNew->TotalPatchSize());
            });
            return;
        case UpdateType::MainPak:
            _mainPakIndexFromServer = MainPakIndex::FromJson(*payload, VersionCode);
            Notify([&](IUpdateListener& listener) {
                listener.OnFindMainUpdate(_mainPakIndexFromServer->Info);
            });
            return;
        case UpdateType::NoUpdate:
            OnNoUpdate(*payload);
            return;
    }
    // A type this game does not know: nothing to do.
}

void UpdateManager::OnNoUpdate(const JObject& payload) {
    _patchIndexNew = PatchIndex::FromJson(payload, VersionCode);
    Notify([](IUpdateListener& listener) { listener.OnVerifyStart(); });
    if (retries_ >= MAX_VERIFY_RETRIES && !FailedPatches().Empty()) {
        Notify([](IUpdateListener& listener) { listener.OnVerifyFail(); });
        const std::string error = "the patches still fail verification after " +
                                  std::to_string(retries_) + " downloads; giving up";
        UpdaterLog::LogError(error);
        Notify([&](IUpdateListener& listener) { listener.OnError(error); });
        return;
    }
    if (VerifyPatches()) {
        Notify([](IUpdateListener& listener) { listener.OnVerifySuccess(); });
        Notify([](IUpdateListener& listener) { listener.OnPassUpdate(); });
    } else {
        Notify([](IUpdateListener& listener) { listener.OnVerifyFail(); });
    }
}

PatchMap UpdateManager::FailedPatches() const {
    PatchMap failed;
    if (!_patchIndexLocal) return failed;
    const ResManager& resources = ResManager::Ins();
    for (const auto& [name, patch] : _patchIndexLocal->Patches()) {
        const std::optional<std::filesystem::path> file = resources.ReqFile(name);
        bool ok = false;
        if (patch.NeedDelete()) {
            ok = !file;
        } else if (file) {
            try {
                ok = Security::MD5Util::EqualIgnoreCase(Security::MD5Util::GetMD5ForFile(*file),
                                                        patch.MD5);
            } catch (const std::exception& e) {
                UpdaterLog::LogException(e);
            }
        }
        if (!ok) failed.Set(name, patch);
    }
    return failed;
}

bool UpdateManager::VerifyPatches() {
    PatchMap failed = FailedPatches();
    if (failed.Empty()) return true;
    if (!_patchIndexNew) _patchIndexNew = PatchIndex{};
    _patchIndexNew->SetNewPatches(std::move(failed));
    Notify([&](IUpdateListener& listener) {
        listener.OnFindPatchUpdate(_patchIndexNew->PatchInfo, _patchIndexNew->TotalPatchSize());
    });
    return false;
}

void UpdateManager::GoToMainUpdate() {
    if (!isEnable || !_mainPakIndexFromServer) return;
    Engine::Application::OpenURL(_mainPakIndexFromServer->URL);
}

PatchMap UpdateManager::FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server) const {
    PatchMap list;
    for (const auto& [name, patch] : server.Patches()) {
        const Patch* have = local.Patches().Find(name);
        if (!have || patch.NeedDelete() || have->Version < patch.Version) list.Set(name, patch);
    }
    return list;
}

void UpdateManager::GotoPatchUpdate() {
    if (!isEnable || !_patchIndexNew || !_patchIndexLocal) return;
    if (downloading_) {
        UpdaterLog::Log("a patch download is running already; this one is not started");
        return;
    }
    const PatchMap list = _updateType != UpdateType::NoUpdate
                              ? FilterUpdatePatch(*_patchIndexLocal, *_patchIndexNew)
                              : _patchIndexNew->Patches();
    downloading_ = true;
    downloadSet_ = *_patchIndexNew;
    downloadList_.assign(list.begin(), list.end());
    downloadNext_ = 0;
    DownloadPatch();
}

void UpdateManager::DownloadPatch() {
    const int total = static_cast<int>(downloadList_.size());
    while (downloadNext_ < downloadList_.size()) {
        // Copies, not a structured binding: the lambdas below capture them.
        const std::string name = downloadList_[downloadNext_].first;
        const Patch patch = downloadList_[downloadNext_].second;
        ++downloadNext_;
        const int counter = static_cast<int>(downloadNext_);
        if (!PatchFolder::IsPlainPatchName(name)) {
            FailDownload("refused the patch name \"" + name +
                         "\": only plain file names inside the download folder are taken");
            return;
        }
        if (patch.NeedDelete()) {
            try {
                std::filesystem::remove(ResManager::FullDownloadDir() / name);
            } catch (const std::exception& e) {
                FailDownload(e.what());
                return;
            }
            // Gone from the lookup now, so no load in between reads a file that is not there.
            ResManager::Ins().ForgetFile(name);
            Notify([&](IUpdateListener& listener) {
                listener.OnPatchDownloadProgress(name, 1.0f, counter, total);
            });
            RecordPatch(name, patch);
            if (!downloading_) return;
            continue;
        }
        if (downloadSet_.PatchBaseURL.empty()) {
            FailDownload("the update answer gave no download address (\"URL\") for " + name);
            return;
        }
        const std::string url = downloadSet_.DownloadUrl(name, patch);
        if (!IsWebAddress(url)) {
            FailDownload("refused the download address \"" + url + "\": only http and https");
            return;
        }
        const Engine::Ref<UpdateManager> self(this);
        HttpManager::Get(
            url,
            [self, name, patch](const std::optional<std::string>& error, Engine::WebRequest& www) {
                if (self) self->OnPatchArrived(name, patch, error, www);
            },
            [self, name, counter, total](float progress) {
                if (self)
                    self->Notify([&](IUpdateListener& listener) {
                        listener.OnPatchDownloadProgress(name, progress, counter, total);
                    });
            },
            HttpManager::DEFAUT_TIMEOUT);
        return;
    }
    FinishDownload();
}

void UpdateManager::OnPatchArrived(const std::string& name, const Patch& patch,
                                   const std::optional<std::string>& error,
                                   const Engine::WebRequest& www) {
    if (error) {
        FailDownload(*error);
        return;
    }
    try {
        const std::optional<std::string> wrong = PatchFolder::PlaceVerified(
            ResManager::FullDownloadDir(), name, BytesOf(www.Body()), patch.MD5);
        if (wrong) {
            FailDownload("the download of " + name + " has the digest " + *wrong + ", not " +
                         patch.MD5 + "; the file was not taken");
            return;
        }
    } catch (const std::exception& e) {
        FailDownload(e.what());
        return;
    }
    RecordPatch(name, patch);
    if (downloading_) DownloadPatch();
}

void UpdateManager::RecordPatch(const std::string& name, const Patch& patch) {
    _patchIndexLocal->UpdatePatch(name, patch);
    try {
        PatchFolder::WriteIndex(Full_Index_File_Path(), *_patchIndexLocal);
    } catch (const std::exception& e) {
        FailDownload(std::string("the patch index cannot be written: ") + e.what());
    }
}

void UpdateManager::FinishDownload() {
    _patchIndexLocal->Version = VersionCode;
    _patchIndexLocal->PatchVersion = downloadSet_.PatchVersion;
    try {
        PatchFolder::WriteIndex(Full_Index_File_Path(), *_patchIndexLocal);
    } catch (const std::exception& e) {
        FailDownload(std::string("the patch index cannot be written: ") + e.what());
        return;
    }
    downloading_ = false;
    ++retries_;
    ResManager::Ins().ReadDownloadDir();
    Notify([](IUpdateListener& listener) { listener.OnPatchDownloadFinish(); });
    CheckUpdate();
}

void UpdateManager::FailDownload(const std::string& error) {
    downloading_ = false;
    UpdaterLog::LogError("patch download failed: " + error);
    Notify([&](IUpdateListener& listener) { listener.OnPatchDownloadFail(error); });
}

}  // namespace KPlugin::Update
