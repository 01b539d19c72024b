#pragma once
// Scenes by name: loading one destroys the roots of the current scene (persistent trees stay),
// instantiates the scene document's roots and then tells whoever listens.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class TemplateLibrary;
class World;

class SceneLoader {
public:
    using Token = std::int64_t;

    // Scene "Menu" is the document "<folder>/Menu" of the library's source.
    SceneLoader(World& world, TemplateLibrary& library, std::string folder = "Scenes")
        : world_(world), library_(library), folder_(std::move(folder)) {}

    // Throws TemplateError for an unknown or malformed scene; the current scene is then left as
    // it was.
    void Load(std::string_view name);
    // The name of the scene loaded last; empty before the first.
    const std::string& Current() const { return current_; }

    // Called with the scene's name after its roots were created and enabled.
    Token AddLoadedHandler(std::function<void(const std::string&)> handler);
    void RemoveLoadedHandler(Token token) { handlers_.erase(token); }

private:
    World& world_;
    TemplateLibrary& library_;
    std::string folder_;
    std::string current_;
    std::map<Token, std::function<void(const std::string&)>> handlers_;
    Token nextToken_ = 1;
};

}  // namespace Engine
