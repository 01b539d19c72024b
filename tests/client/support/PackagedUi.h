#pragma once
// For tests that draw packaged templates: a source file's text (a template copied into the test's
// content folder), and sprites found as the game finds them, in the packaged atlas "UI" (copied
// into the content folder) and then as pictures of their own.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/SpriteLookup.h"
#include "net/resources/UResources.h"

namespace TestSupport {

inline std::string SourceFile(const std::string& relative) {
    std::ifstream in(std::string(BALLSORT_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Copies the packaged atlas into `contentFolder` and installs the lookup; undo with
// Engine::SpriteLookup::SetResolver(nullptr).
inline void UsePackagedSprites(const std::filesystem::path& contentFolder) {
    std::filesystem::copy(std::filesystem::path(BALLSORT_BINARY_DIR) / "content" / "Atlas",
                          contentFolder / "Atlas");
    Engine::SpriteLookup::SetResolver(
        [](std::string_view name) -> std::shared_ptr<const Engine::Sprite> {
            if (auto sprite =
                    KPlugin::Update::UResources::Load<Engine::Atlas>("UI")->GetSprite(name))
                return sprite;
            return KPlugin::Update::UResources::Load<Engine::Sprite>(name);
        });
}

}  // namespace TestSupport
