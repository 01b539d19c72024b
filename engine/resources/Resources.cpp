/*
 * Resolves names to files with a memory of earlier finds, and delivers deferred loads from a queue
 * that Pump empties.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"
#include "engine/files/AppFolders.h"

namespace Engine {

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

Resources& Resources::Shared() {
    static Resources shared;
    return shared;
}

std::filesystem::path Resources::Root() const {
    return root_.empty() ? AppFolders::ContentPath() : root_;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view name, std::type_index type,
                                                       const ResourceKind& kind) const {
    std::filesystem::path root = Root();
    // Remembered paths belong to one root, so a changed content path drops them all before the
    // lookup.
    if (root != foundRoot_) {
        found_.clear();
        foundRoot_ = std::move(root);
    }
    if (auto found = found_.find(NameView{type, name}); found != found_.end()) return found->second;
    std::optional<std::filesystem::path> file = ContentFolder(foundRoot_).Find(name, kind);
    // Misses are not stored, so a file that appears later is found by the next lookup.
    if (file) found_.emplace(NameKey{type, std::string(name)}, *file);
    return file;
}

void Resources::Pump() {
    std::vector<Pending> due;
    // Swapping first lets a callback queue further loads without disturbing this loop; they land
    // in the emptied pending_. The load itself also runs inside answer().
    due.swap(pending_);
    for (Pending& load : due) {
        try {
            load.answer();
        } catch (const std::exception& e) {
            Log::Error("[Resources] the callback for " + load.what + " failed: " + e.what());
        }
    }
}

void Resources::LogLoadFailure(const std::string& what, const std::exception& failure) {
    Log::Error("[Resources] cannot load " + what + ": " + failure.what());
}

}  // namespace Engine
