/*
 * Loads a file whole and wraps it as unchanged text or as a parsed JSON tree, without using the
 * load context.
 */
#include "engine/resources/TextAsset.h"

#include "foundation/files/FileRead.h"

namespace Engine {

std::shared_ptr<const TextAsset> ResourceLoader<TextAsset>::Read(const std::filesystem::path& file,
                                                                 const LoadContext&) {
    return std::make_shared<const TextAsset>(TextAsset{KPlugin::Files::ReadFileText(file)});
}

std::shared_ptr<const JsonAsset> ResourceLoader<JsonAsset>::Read(const std::filesystem::path& file,
                                                                 const LoadContext&) {
    // No particular kind of root is demanded here, unlike an atlas index, which must be an object.
    return std::make_shared<const JsonAsset>(
        JsonAsset{KPlugin::Data::Json::JToken::Parse(KPlugin::Files::ReadFileText(file))});
}

}  // namespace Engine
