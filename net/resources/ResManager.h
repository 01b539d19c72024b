#pragma once
// The resource lookup that prefers downloaded patch files: a file in the download folder named
// after a resource replaces the packaged resource of that name. Resource "UI/MainBoard" is the
// file UI_!_MainBoard, scene "Menu" the file Menu, streaming asset "language.txt" the file
// language. A downloaded file holds the resource in the form it is packaged in (a template's JSON,
// a PNG, a text).
//
// Objects read from downloaded files are cached per path until the next scene change or re-read
// of the folder; packaged ones come from the engine's resources (which keep their own cache).
// Concurrent asynchronous loads of one path share one load.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"
#include "engine/resources/Resources.h"
#include "engine/templates/SceneLoader.h"
#include "net/resources/LoadQueue.h"

namespace KPlugin::Update {

class ResManager final : public Engine::Behaviour {
public:
    static constexpr std::string_view DOWNLOAD_DIR_NAME = "/Update/";
    static constexpr std::string_view DIR_SPLIT = "_!_";
    static constexpr std::string_view OBJECT_NAME = "ResManager(AUTO)";

    // The manager of the current world, made on first use as a persistent object; it reads the
    // download folder then.
    static ResManager& Ins();
    // The persistent data folder's "Update" folder.
    static std::filesystem::path FullDownloadDir();
    // The downloaded file's name for a resource path: "UI/MainBoard" gives "UI_!_MainBoard".
    static std::string DownloadedName(std::string_view path);

    // Forgets every cache and waiting queue and lists the folder again (making it when missing).
    // Loads still running answer their callers but cache nothing.
    void ReadDownloadDir();
    // Drops one downloaded file from the lookup (it was deleted), with what was read from it.
    void ForgetFile(std::string_view name);
    // The downloaded file of that name, or nothing.
    std::optional<std::filesystem::path> ReqFile(std::string_view name) const;

    // The downloaded or packaged resource, or null. A downloaded file that cannot be read gives
    // null (logged); a malformed packaged one throws Engine::ResourceError. A cached object of
    // another type is an error: logged, and null.
    template <typename T>
    std::shared_ptr<const T> Load(std::string_view path) {
        if (auto cached = CachedObjects.find(path); cached != CachedObjects.end())
            return cached->second.As<T>(path);
        const std::optional<std::filesystem::path> file = ReqFile(DownloadedName(path));
        if (!file) return Engine::Resources::Shared().Load<T>(path);
        std::shared_ptr<const T> loaded;
        try {
            loaded = Engine::Resources::Shared().LoadFile<T>(*file);
        } catch (const std::exception& e) {
            LogDownloadedFailure(path, e);
        }
        if (loaded) CachedObjects.insert_or_assign(std::string(path), ErasedAsset::Of(loaded));
        return loaded;
    }

    // Answers on a later frame (at once when cached). Callers of a path that is already loading
    // join its queue and are answered together, in the order they asked.
    template <typename T>
    void LoadAsync(std::string path, LoadCallback<T> callback) {
        if (auto cached = CachedObjects.find(path); cached != CachedObjects.end()) {
            if (callback) callback(cached->second.As<T>(path));
            return;
        }
        if (auto running = AsyncLoadingQueue.find(path); running != AsyncLoadingQueue.end()) {
            running->second->Add<T>(path, std::move(callback));
            return;
        }
        auto queue = std::make_shared<LoadQueue>();
        queue->Add<T>(path, std::move(callback));
        AsyncLoadingQueue.emplace(path, queue);
        const std::optional<std::filesystem::path> file = ReqFile(DownloadedName(path));
        // Each load answers the queue it was started for, whatever happened to the map meanwhile.
        auto finish = [manager = Engine::Ref<ResManager>(this), path, queue,
                       generation = generation_,
                       downloaded = file.has_value()](std::shared_ptr<const T> asset) {
            if (manager)
                manager->FinishLoad(path, *queue, generation,
                                    downloaded ? ErasedAsset::Of(asset) : ErasedAsset{});
            queue->Answer(ErasedAsset::Of(asset));
        };
        if (file) {
            Engine::Resources::Shared().LoadFileAsync<T>(*file, std::move(finish));
        } else {
            Engine::Resources::Shared().LoadAsync<T>(path, std::move(finish));
        }
    }

    // Makes a downloaded scene of that name loadable; true when the engine can load the scene
    // (downloaded or packaged).
    bool ReqScene(std::string_view name);
    // The same on a later frame, or at once when there is nothing to open.
    void ReqSceneAsync(std::string name, std::function<void(bool)> callback);

    // The address of a streaming asset: the downloaded file named by its name without extension,
    // else the packaged one.
    std::string GetUpdatedStreamingAssetPath(std::string_view path) const;

    // Where a template or scene document is read from when a downloaded file replaces it; used by
    // the world's template library.
    std::optional<std::string> PatchedTemplatePath(std::string_view name) const;

    bool IsCached(std::string_view path) const {
        return CachedObjects.find(path) != CachedObjects.end();
    }
    bool IsLoading(std::string_view path) const {
        return AsyncLoadingQueue.find(path) != AsyncLoadingQueue.end();
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void FinishLoad(const std::string& path, const LoadQueue& queue, std::uint64_t generation,
                    ErasedAsset asset);
    void OpenDownloadedScene(const std::string& name);
    bool CanLoadScene(const std::string& name) const;
    void ForgetSceneObjects();
    static void LogDownloadedFailure(std::string_view path, const std::exception& failure);

    static Engine::SingleInstance<ResManager> instance_;

    std::map<std::string, std::filesystem::path, std::less<>> DownloadedFiles;
    std::map<std::string, ErasedAsset, std::less<>> CachedObjects;
    std::map<std::string, std::filesystem::path, std::less<>> CachedSceneBundles;
    std::map<std::string, std::shared_ptr<LoadQueue>, std::less<>> AsyncLoadingQueue;
    std::map<std::string, std::shared_ptr<SceneQueue>, std::less<>> AsyncLoadingSceneQueue;
    // Counts re-reads of the folder, so a load started before one caches nothing after it.
    std::uint64_t generation_ = 0;
    Engine::SceneLoader::Token sceneLoaded_ = 0;
};

}  // namespace KPlugin::Update
