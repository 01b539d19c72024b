#pragma once
// Every resource load of the game goes through here: a file of the same name in the download
// folder wins over the packaged resource (ResManager). Resources are typed by what the caller
// asks for: UResources::Load<Engine::Template>("UI/MainBoard"), Load<Engine::TextAsset>("Data"),
// Load<KUI::Atlas>("UI").
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/web/WebRequest.h"
#include "net/resources/AddressCache.h"
#include "net/resources/ResManager.h"

namespace KPlugin::Update {

class UResources {
public:
    UResources() = delete;

    static std::optional<std::filesystem::path> ReqFile(std::string_view name) {
        return ResManager::Ins().ReqFile(name);
    }

    template <typename T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return ResManager::Ins().Load<T>(path);
    }
    template <typename T>
    static void LoadAsync(std::string path, LoadCallback<T> callback) {
        ResManager::Ins().LoadAsync<T>(std::move(path), std::move(callback));
    }
    // The text of a text resource ("Data", "ClientConfig", "zh/ScriptText"), or nothing.
    static std::optional<std::string> LoadText(std::string_view path);

    static bool ReqScene(std::string_view name) { return ResManager::Ins().ReqScene(name); }
    static void ReqSceneAsync(std::string name, std::function<void(bool)> callback) {
        ResManager::Ins().ReqSceneAsync(std::move(name), std::move(callback));
    }

    // Blocking until the request has finished or failed.
    static std::shared_ptr<Engine::WebRequest> LoadStreamingAsset(std::string_view path);
    static void LoadStreamingAssetAsync(std::string_view path, FetchCallback callback);

    static std::shared_ptr<Engine::WebRequest> LoadAsset(std::string_view dir,
                                                         std::string_view url) {
        return AddressCache::LoadAsset(dir, url);
    }
    static void LoadAssetAsync(std::string_view dir, std::string_view url, FetchCallback callback) {
        AddressCache::LoadAssetAsync(dir, url, std::move(callback));
    }
    static bool SaveAsset(std::string_view dir, std::string_view url,
                          const Engine::WebRequest& request) {
        return AddressCache::SaveAsset(dir, url, request);
    }
    static bool RemoveAsset(std::string_view dir, std::string_view url) {
        return AddressCache::RemoveAsset(dir, url);
    }

    // Makes the ciphers' key assets ("AESKey", "DESKey") come through this lookup, so a patched
    // key asset takes effect. The application calls it once at start-up.
    static void InstallKeyAssetResolver();
};

}  // namespace KPlugin::Update
