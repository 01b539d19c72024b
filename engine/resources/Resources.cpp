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

void Resources::Pump() {
    std::vector<Pending> due;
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
