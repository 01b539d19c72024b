/*
 * Turns a template name into the path of a JSON file in one folder and loads that file's text.
 * Resolve returns the normalised path string that Read takes, so different spellings of a name
 * give one result.
 */
#include "engine/templates/TemplateSource.h"

#include <fstream>
#include <sstream>

#include "engine/templates/TemplateError.h"

namespace Engine {

FolderTemplateSource::FolderTemplateSource(std::filesystem::path folder)
    : folder_(std::move(folder)) {}

std::optional<std::string> FolderTemplateSource::Resolve(std::string_view name) const {
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    // Normalising comes first: "UI/../A" becomes "A" and passes, while "UI/../../A" becomes "../A"
    // and is refused by its first element.
    if (name.empty() || relative.is_absolute() || relative.has_root_name() ||
        *relative.begin() == "..")
        return std::nullopt;
    std::filesystem::path file = folder_ / relative;
    // Appends to the last element without a separator, so a dot in the name survives: "A.b" gives
    // "A.b.json".
    file += ".json";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file.lexically_normal().string();
}

std::string FolderTemplateSource::Read(const std::string& resolvedPath) const {
    std::ifstream in(resolvedPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Tests `in`, not `text`: inserting an empty file's buffer sets the fail bit on `text`, yet
    // such a file is returned as an empty string.
    if (!in) throw TemplateError("cannot read template \"" + resolvedPath + "\"");
    return text.str();
}

}  // namespace Engine
