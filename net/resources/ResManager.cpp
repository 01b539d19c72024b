/*
 * Keeps an index of the files in the download folder and answers template, scene and streaming
 * asset lookups from it before the packaged data. On creation the manager puts a
 * PatchedTemplateSource in front of the world's templates, which calls back into
 * PatchedTemplatePath, and then lists the folder. Scenes take two steps: OpenDownloadedScene
 * checks a file and records it, and only recorded scenes resolve to their download. Deferred work
 * carries the generation it started with, so results from before a re-read are recognised as
 * stale.
 */
#include "net/resources/ResManager.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/AppFolders.h"
#include "engine/resources/TemplateAsset.h"
#include "foundation/files/FileRead.h"
#include "foundation/json/JToken.h"
#include "net/resources/FileUrl.h"
#include "net/resources/PatchedTemplateSource.h"

namespace KPlugin::Update {
namespace {

constexpr std::string_view SCENES_FOLDER = "Scenes/";

// A downloaded scene is usable when it reads as a scene document; anything else leaves the
// packaged scene in charge.
bool IsSceneDocument(const std::filesystem::path& file) {
    try {
        const auto document =
            KPlugin::Data::Json::JToken::Parse(KPlugin::Files::ReadFileText(file));
        return document && document->IsObject() && (*document)["roots"]->IsArray();
    } catch (const std::exception& e) {
        Engine::Log::Warning("[ResManager] the downloaded scene " + file.string() +
                             " cannot be read: " + e.what());
        return false;
    }
}

}  // namespace

Engine::SingleInstance<ResManager> ResManager::instance_;

ResManager& ResManager::Ins() { return instance_.GetOrMake(OBJECT_NAME); }

std::filesystem::path ResManager::FullDownloadDir() {
    return Engine::AppFolders::PersistentDataPath() / "Update";
}

std::string ResManager::DownloadedName(std::string_view path) {
    std::string name;
    for (char c : path) {
        if (c == '/') {
            name += DIR_SPLIT;
        } else {
            name += c;
        }
    }
    return name;
}

void ResManager::OnCreated() {
    instance_.Become(this);
    Engine::World& world = Engine::World::Current();
    world.Templates().SetSource(std::make_shared<PatchedTemplateSource>(
        Engine::Ref<ResManager>(this),
        std::make_shared<Engine::ResourceTemplateSource>(Engine::Resources::Shared())));
    sceneLoaded_ =
        world.Scenes().AddLoadedHandler([this](const std::string&) { ForgetSceneObjects(); });
    ReadDownloadDir();
}

void ResManager::OnDestroyed() {
    // The handler captures this, so it has to go while the world is still there; once the world is
    // gone there is nothing to remove it from.
    if (Engine::World::Exists())
        Engine::World::Current().Scenes().RemoveLoadedHandler(sceneLoaded_);
}

// The file list stays, but a downloaded scene has to be opened again through ReqScene before it
// resolves. Waiting a frame keeps the caches usable for lookups made while the loaded notice is
// still going round.
void ResManager::ForgetSceneObjects() {
    // Objects already made from this scene's downloads stay; the next scene reads them afresh.
    CallNextFrame([this] {
        CachedObjects.clear();
        CachedSceneBundles.clear();
    });
}

void ResManager::ReadDownloadDir() {
    DownloadedFiles.clear();
    CachedObjects.clear();
    CachedSceneBundles.clear();
    // Only the map entries go. A running load holds its queue by shared pointer and still answers
    // the callers waiting in it.
    AsyncLoadingQueue.clear();
    AsyncLoadingSceneQueue.clear();
    // A load started at generation 3 finds 4 when it finishes and so stores nothing read from the
    // old files.
    ++generation_;
    // Templates read from the old downloads must not outlive them.
    if (Engine::World::Exists()) Engine::World::Current().Templates().Clear();

    const std::filesystem::path folder = FullDownloadDir();
    std::error_code error;
    // The error code overload reports a missing folder as false instead of throwing. A folder just
    // made is empty, so there is nothing to list.
    if (!std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder);
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The key is the whole file name, extension included, and files in subfolders are not
        // listed.
        if (entry.is_regular_file())
            DownloadedFiles.emplace(entry.path().filename().string(), entry.path());
    }
}

void ResManager::ForgetFile(std::string_view name) {
    const auto found = DownloadedFiles.find(name);
    if (found == DownloadedFiles.end()) return;
    DownloadedFiles.erase(found);
    // The cache is keyed by resource path and the name is in download form, so each key is
    // converted before comparing: "UI/MainBoard" matches "UI_!_MainBoard".
    std::erase_if(CachedObjects,
                  [&](const auto& cached) { return DownloadedName(cached.first) == name; });
    CachedSceneBundles.erase(std::string(name));
    if (Engine::World::Exists()) Engine::World::Current().Templates().Clear();
}

std::optional<std::filesystem::path> ResManager::ReqFile(std::string_view name) const {
    if (auto found = DownloadedFiles.find(name); found != DownloadedFiles.end())
        return found->second;
    return std::nullopt;
}

void ResManager::FinishLoad(const std::string& path, const LoadQueue& queue,
                            std::uint64_t generation, ErasedAsset asset) {
    // Packaged resources arrive here as an empty asset and are not cached. A blocking Load may
    // have cached the path meanwhile; that object is kept.
    if (generation == generation_ && asset && !IsCached(path))
        CachedObjects.emplace(path, std::move(asset));
    // After a re-read the same path may have a newer queue. Comparing the queue itself leaves that
    // one in place, so later callers can still join it.
    if (auto running = AsyncLoadingQueue.find(path);
        running != AsyncLoadingQueue.end() && running->second.get() == &queue)
        AsyncLoadingQueue.erase(running);
}

void ResManager::LogDownloadedFailure(std::string_view path, const std::exception& failure) {
    Engine::Log::Error("[ResManager] the downloaded \"" + std::string(path) +
                       "\" cannot be read: " + failure.what());
}

void ResManager::OpenDownloadedScene(const std::string& name) {
    if (CachedSceneBundles.find(name) != CachedSceneBundles.end()) return;
    const std::optional<std::filesystem::path> file = ReqFile(name);
    // A file that fails the check is not recorded, so the next request reads it again.
    if (file && IsSceneDocument(*file)) CachedSceneBundles.emplace(name, *file);
}

bool ResManager::CanLoadScene(const std::string& name) const {
    // Asking the template source covers both origins: "Menu" is resolved as "Scenes/Menu", first
    // among the opened downloads, then among the packaged documents.
    const Engine::TemplateSource* source = Engine::World::Current().Templates().Source();
    return source && source->Resolve(std::string(SCENES_FOLDER) + name).has_value();
}

bool ResManager::ReqScene(std::string_view name) {
    const std::string scene(name);
    OpenDownloadedScene(scene);
    return CanLoadScene(scene);
}

void ResManager::ReqSceneAsync(std::string name, std::function<void(bool)> callback) {
    const bool nothingToOpen =
        CachedSceneBundles.find(name) != CachedSceneBundles.end() || !ReqFile(name);
    if (nothingToOpen) {
        if (callback) callback(CanLoadScene(name));
        return;
    }
    if (auto waiting = AsyncLoadingSceneQueue.find(name); waiting != AsyncLoadingSceneQueue.end()) {
        waiting->second->Add(std::move(callback));
        return;
    }
    auto queue = std::make_shared<SceneQueue>();
    queue->Add(std::move(callback));
    AsyncLoadingSceneQueue.emplace(name, queue);
    const std::uint64_t generation = generation_;
    CallNextFrame([this, name, queue, generation] {
        // After a re-read nothing is opened, but the callers are still answered with what can be
        // loaded by then.
        if (generation == generation_) OpenDownloadedScene(name);
        // The queue leaves the map before it answers, so a callback asking for the same scene does
        // not join a queue already being answered.
        if (auto waiting = AsyncLoadingSceneQueue.find(name);
            waiting != AsyncLoadingSceneQueue.end() && waiting->second == queue)
            AsyncLoadingSceneQueue.erase(waiting);
        queue->Answer(CanLoadScene(name));
    });
}

std::optional<std::string> ResManager::PatchedTemplatePath(std::string_view name) const {
    // "Scenes/Menu" looks for "Menu" among the opened scenes only; a downloaded scene not yet
    // opened leaves the packaged one in use.
    if (name.starts_with(SCENES_FOLDER)) {
        if (auto scene = CachedSceneBundles.find(name.substr(SCENES_FOLDER.size()));
            scene != CachedSceneBundles.end())
            return scene->second.string();
        return std::nullopt;
    }
    if (auto file = ReqFile(DownloadedName(name))) return file->string();
    return std::nullopt;
}

std::string ResManager::GetUpdatedStreamingAssetPath(std::string_view path) const {
    const std::filesystem::path relative(path);
    // The stem drops folders as well as the extension: "zh/language.txt" and "language.txt" both
    // ask for "language".
    if (auto downloaded = ReqFile(relative.stem().string())) return FileUrl(*downloaded);
    const std::string packaged = (Engine::AppFolders::StreamingAssetsPath() / relative).string();
    // A packaged location that is already an address is passed on unchanged; a plain path becomes
    // a file URL.
    if (packaged.find("://") != std::string::npos) return packaged;
    return FileUrl(packaged);
}

}  // namespace KPlugin::Update
