#pragma once
// The callers waiting for one asynchronous load, and the type-erased form of what it produced.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace KPlugin::Update {

template <typename T>
using LoadCallback = std::function<void(std::shared_ptr<const T>)>;

// A loaded object of any resource type, with its type kept for the typed lookups.
struct ErasedAsset {
    std::type_index type = typeid(void);
    std::shared_ptr<const void> object;

    template <typename T>
    static ErasedAsset Of(const std::shared_ptr<const T>& asset) {
        return asset ? ErasedAsset{typeid(T), asset} : ErasedAsset{};
    }
    explicit operator bool() const { return object != nullptr; }

    // The object as a T; an object of another type is logged as an error and gives null.
    template <typename T>
    std::shared_ptr<const T> As(std::string_view path) const {
        if (!object) return nullptr;
        if (type != typeid(T)) {
            LogTypeMismatch(path);
            return nullptr;
        }
        return std::static_pointer_cast<const T>(object);
    }
    static void LogTypeMismatch(std::string_view path);
};

class LoadQueue {
public:
    // A caller asking for another type than the load's gets null (and an error in the log).
    template <typename T>
    void Add(std::string_view path, LoadCallback<T> callback) {
        if (!callback) return;
        callbacks_.push_back([callback = std::move(callback), path = std::string(path)](
                                 const ErasedAsset& asset) { callback(asset.As<T>(path)); });
    }
    // Every caller in the order they asked; one that throws is logged and the rest still hear.
    void Answer(const ErasedAsset& asset) const;

private:
    std::vector<std::function<void(const ErasedAsset&)>> callbacks_;
};

// Callers waiting for a downloaded scene to open.
class SceneQueue {
public:
    void Add(std::function<void(bool)> callback) {
        if (callback) callbacks_.push_back(std::move(callback));
    }
    void Answer(bool loadable) const;

private:
    std::vector<std::function<void(bool)>> callbacks_;
};

}  // namespace KPlugin::Update
