#pragma once
// Everything the update manager reports, to the one listener given with the last check.
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace KPlugin::Update {

class IUpdateListener {
public:
    virtual ~IUpdateListener() = default;
    virtual void OnPassUpdate() = 0;
    virtual void OnFindMainUpdate(const std::string& info) = 0;
    virtual void OnFindPatchUpdate(const std::string& info, float size) = 0;
    virtual void OnPatchDownloadProgress(const std::string& patchName, float progress,
                                         int currentPatch, int totalPatches) = 0;
    virtual void OnPatchDownloadFail(const std::string& error) = 0;
    virtual void OnPatchDownloadFinish() = 0;
    virtual void OnVerifyStart() = 0;
    virtual void OnVerifyFail() = 0;
    virtual void OnVerifySuccess() = 0;
    virtual void OnError(const std::string& error) = 0;
};

// The listener as a handle that reads empty once the scene object behind it is destroyed: the
// launcher that listens is destroyed by the very restart its callback asks for, and answers
// still arriving afterwards must not reach it.
class UpdateListenerRef {
public:
    UpdateListenerRef() = default;
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Engine::Object, T> &&
                                                      std::is_base_of_v<IUpdateListener, T>>>
    UpdateListenerRef(T* listener)  // NOLINT: a listener converts where a handle is asked for
        : owner_(listener), listener_(listener) {}

    IUpdateListener* Get() const { return owner_ ? listener_ : nullptr; }

private:
    Engine::Ref<Engine::Object> owner_;
    IUpdateListener* listener_ = nullptr;
};

}  // namespace KPlugin::Update
