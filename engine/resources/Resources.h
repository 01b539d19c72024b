#pragma once
// The packaged content folder and its typed loaders: text, JSON, templates, textures and sprites,
// atlases, fonts, audio clips and key assets, named as the game names them ("Data",
// "UI/MainBoard", "Audio/click", "AESKey"). ResourceLoader<T> (one header per type) says where a
// type's files live and how they are read.
//
// Loads by name are cached per resolved file, so one name always gives one object (a template
// loaded twice is the same Template). Where a name was found is remembered too, so a repeated
// load or Find touches no disk: the packaged folder does not change while the game runs (Clear
// forgets both after it did). Loads of a given file (LoadFile, for downloaded patches) are not
// cached: their caller keeps them. Asynchronous loads answer through their callback in a
// later Pump, which the frame loop runs once a frame (ServiceHooks), never inside the call.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/resources/ContentFolder.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/ResourceLoader.h"

namespace Engine {

class Resources {
public:
    template <typename T>
    using Callback = std::function<void(std::shared_ptr<const T>)>;

    // The folder to read; empty follows AppFolders::ContentPath() at every lookup.
    explicit Resources(std::filesystem::path root = {});

    // The process's resources, reading AppFolders::ContentPath().
    static Resources& Shared();

    std::filesystem::path Root() const;
    // Backends for textures and clips; loads already cached keep what they were made with.
    void SetContext(LoadContext context) { context_ = context; }
    const LoadContext& Context() const { return context_; }

    // The file the name resolves to for type T, or nothing.
    template <typename T>
    std::optional<std::filesystem::path> Find(std::string_view name) const {
        return Locate(name, typeid(T), KindOf<T>());
    }

    // The resource, or null when there is none. A file that cannot be read or is malformed
    // throws ResourceError naming the file (the reader's own exception nested inside it).
    template <typename T>
    std::shared_ptr<const T> Load(std::string_view name) {
        const std::optional<std::filesystem::path> file = Find<T>(name);
        if (!file) return nullptr;
        return LoadCached<T>(*file);
    }

    // Reads exactly this file as a T, uncached; throws ResourceError as Load does.
    template <typename T>
    std::shared_ptr<const T> LoadFile(const std::filesystem::path& file) const {
        try {
            return ResourceLoader<T>::Read(file, context_);
        } catch (const std::exception& e) {
            std::throw_with_nested(ResourceError(file.string() + ": " + e.what()));
        }
    }

    // Answered in a later Pump with the resource, or null when it is missing or unreadable (the
    // failure is logged).
    template <typename T>
    void LoadAsync(std::string name, Callback<T> callback) {
        std::string what = "resource \"" + name + "\"";
        Defer([this, name = std::move(name)] { return Load<T>(name); }, std::move(callback),
              std::move(what));
    }
    template <typename T>
    void LoadFileAsync(std::filesystem::path file, Callback<T> callback) {
        Defer([this, file] { return LoadFile<T>(file); }, std::move(callback), file.string());
    }

    // Answers every asynchronous load asked for before this call, in the order asked; loads asked
    // for by a callback wait for the next Pump. A callback that throws is logged.
    void Pump();
    std::size_t PendingCount() const { return pending_.size(); }

    // Forgets every cached resource and found name (after the content folder changed); objects
    // handed out live on.
    void Clear() {
        cache_.clear();
        found_.clear();
    }

private:
    using Key = std::pair<std::type_index, std::string>;
    // A found name, looked up without making a string of it.
    struct NameKey {
        std::type_index type;
        std::string name;
    };
    struct NameView {
        std::type_index type;
        std::string_view name;
    };
    struct NameOrder {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return a.type != b.type ? a.type < b.type
                                    : std::string_view(a.name) < std::string_view(b.name);
        }
    };

    std::optional<std::filesystem::path> Locate(std::string_view name, std::type_index type,
                                                const ResourceKind& kind) const;

    template <typename T>
    std::shared_ptr<const T> LoadCached(const std::filesystem::path& file) {
        const Key key{std::type_index(typeid(T)), file.string()};
        if (auto cached = cache_.find(key); cached != cache_.end())
            return std::static_pointer_cast<const T>(cached->second);
        std::shared_ptr<const T> loaded;
        if constexpr (ViewOfAnotherResource<T>) {
            loaded = ResourceLoader<T>::From(LoadCached<typename ResourceLoader<T>::Source>(file));
        } else {
            loaded = LoadFile<T>(file);
        }
        cache_.emplace(key, loaded);
        return loaded;
    }
    struct Pending {
        std::string what;
        std::function<void()> answer;
    };

    template <typename T, typename LoadFunction>
    void Defer(LoadFunction load, Callback<T> callback, std::string what) {
        pending_.push_back({what, [load = std::move(load), callback = std::move(callback), what] {
                                std::shared_ptr<const T> result;
                                try {
                                    result = load();
                                } catch (const std::exception& e) {
                                    LogLoadFailure(what, e);
                                }
                                if (callback) callback(std::move(result));
                            }});
    }
    static void LogLoadFailure(const std::string& what, const std::exception& failure);

    std::filesystem::path root_;
    LoadContext context_;
    std::map<Key, std::shared_ptr<const void>> cache_;
    // Names found under `foundRoot_`; only files that exist are remembered.
    mutable std::map<NameKey, std::filesystem::path, NameOrder> found_;
    mutable std::filesystem::path foundRoot_;
    std::vector<Pending> pending_;
};

}  // namespace Engine
