#include "net/resources/PatchedTemplateSource.h"

#include "net/resources/ResManager.h"

namespace KPlugin::Update {

std::optional<std::string> PatchedTemplateSource::Resolve(std::string_view name) const {
    if (manager_) {
        if (auto patched = manager_->PatchedTemplatePath(name)) return patched;
    }
    return packaged_->Resolve(name);
}

// The packaged source reads any resolved file, downloaded ones included.
std::string PatchedTemplateSource::Read(const std::string& resolvedPath) const {
    return packaged_->Read(resolvedPath);
}

}  // namespace KPlugin::Update
