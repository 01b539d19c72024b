/*
 * Serves template files in two forms: as a prepared Template resource, and as plain text through
 * TemplateSource, where Resolve turns a name into a path string and Read takes that string.
 */
#include "engine/resources/TemplateAsset.h"

#include "engine/resources/Resources.h"
#include "engine/templates/TemplateError.h"
#include "engine/templates/TemplateReader.h"
#include "foundation/files/FileRead.h"

namespace Engine {

std::shared_ptr<const Template> ResourceLoader<Template>::Read(const std::filesystem::path& file,
                                                               const LoadContext&) {
    return std::make_shared<const Template>(
        ReadTemplate(KPlugin::Files::ReadFileText(file), file.string()));
}

std::optional<std::string> ResourceTemplateSource::Resolve(std::string_view name) const {
    const std::optional<std::filesystem::path> file = resources_.Find<Template>(name);
    if (!file) return std::nullopt;
    // Normalised so that spellings such as "UI/./Main.json" and "UI/Main.json" give the same
    // string.
    return file->lexically_normal().string();
}

// Failures from the file layer are rethrown as TemplateError with the path, so callers have one
// error type to handle.
std::string ResourceTemplateSource::Read(const std::string& resolvedPath) const {
    try {
        return KPlugin::Files::ReadFileText(resolvedPath);
    } catch (const std::exception& e) {
        throw TemplateError("cannot read template \"" + resolvedPath + "\": " + e.what());
    }
}

}  // namespace Engine
