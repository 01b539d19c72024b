#pragma once
// Asks the update service whether a newer application or a newer patch set exists, downloads patch
// files one after another into the download folder (where the resource lookup prefers them to the
// packaged content), keeps the folder's enciphered index and verifies the folder against it by
// MD5. Every step is reported to the listener of the last check. While switched off (the switch
// is set only by Init) nothing is sent and nothing reported.
//
// A downloaded file goes into the folder only once its digest matches; the index is replaced
// atomically after every file; a deleted file leaves the lookup at once, new files become visible
// together when the list is done. One download list runs at a time, every request has the request
// pump's time-out, and a check whose downloads keep failing verification gives up after
// MAX_VERIFY_RETRIES downloads.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SingleInstance.h"
#include "engine/web/WebRequest.h"
#include "net/update/IUpdateListener.h"
#include "net/update/PatchIndex.h"
#include "net/update/UpdateType.h"

namespace KPlugin::Update {

class UpdateManager final : public Engine::Behaviour {
public:
    static constexpr std::string_view OBJECT_NAME = "UpdateManager(AUTO)";
    static constexpr int MAX_VERIFY_RETRIES = 3;

    // The manager of the current world, made on first use as a persistent object.
    static UpdateManager& Ins();
    // The download folder's ".patchIndex".
    static std::filesystem::path Full_Index_File_Path();

    // Sets the switch; when on, keeps the version code and loads the local index. An index of
    // another version, or one that cannot be read, empties the download folder.
    void Init(int versionCode, bool enable);
    // When on: keeps the three and sends a check.
    void CheckUpdate(std::string url, JRef<JObject> customData, UpdateListenerRef listener);
    // A check with the kept address and data.
    void CheckUpdate();
    // Opens the full update's address (http or https only) when one was offered.
    void GoToMainUpdate();
    // Downloads what the last answer listed, unless a download list is running already.
    void GotoPatchUpdate();
    // True when every entry of the local index is in the folder as recorded. Otherwise the failed
    // entries become the new patch set, offered with OnFindPatchUpdate.
    bool VerifyPatches();
    // The local index's patch version, -1 without one.
    int PatchVersionCode() const;

    bool isEnable = false;
    int VersionCode = 0;
    std::string CheckUpdateUrl;
    JRef<JObject> CustomData;
    UpdateListenerRef Listener;

    UpdateType LastUpdateType() const { return _updateType; }
    bool IsDownloading() const { return downloading_; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnCheckAnswer(const std::optional<std::string>& error, const Engine::WebRequest& www);
    void OnNoUpdate(const JObject& payload);
    PatchMap FailedPatches() const;
    PatchMap FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server) const;
    // Goes on with the next entry of the running list.
    void DownloadPatch();
    void OnPatchArrived(const std::string& name, const Patch& patch,
                        const std::optional<std::string>& error, const Engine::WebRequest& www);
    void RecordPatch(const std::string& name, const Patch& patch);
    void FinishDownload();
    void FailDownload(const std::string& error);
    void ResetLocalIndex();

    template <typename Call>
    void Notify(Call&& call) const {
        if (IUpdateListener* listener = Listener.Get()) call(*listener);
    }

    static Engine::SingleInstance<UpdateManager> instance_;

    std::optional<MainPakIndex> _mainPakIndexFromServer;
    std::optional<PatchIndex> _patchIndexNew;
    std::optional<PatchIndex> _patchIndexLocal;
    UpdateType _updateType = UpdateType::NoUpdate;

    // The running download list, the set it came from, the next entry and the count so far.
    bool downloading_ = false;
    PatchIndex downloadSet_;
    std::vector<PatchMap::Entry> downloadList_;
    std::size_t downloadNext_ = 0;
    // Download lists finished since the last check asked for from outside.
    int retries_ = 0;
};

}  // namespace KPlugin::Update
