#include "engine/templates/SceneLoader.h"

#include "engine/core/SafeCall.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateError.h"
#include "engine/templates/TemplateLibrary.h"

namespace Engine {

void SceneLoader::Load(std::string_view name) {
    const std::string document = folder_ + "/" + std::string(name);
    // Read before anything is torn down, so a bad scene leaves the current one running.
    const std::shared_ptr<const Template> scene = library_.Load(document);
    if (!scene)
        throw TemplateError("no scene \"" + std::string(name) + "\" (looked for \"" + document +
                            "\")");
    world_.UnloadScene();
    InstantiateRoots(*scene);
    current_ = std::string(name);
    // A handler may add or remove handlers.
    const auto handlers = handlers_;
    // Not a structured binding: clang 14 (the fuzz build) cannot capture one in a lambda.
    for (const auto& entry : handlers)
        if (handlers_.contains(entry.first))
            SafeCall([&] { entry.second(current_); },
                     [&] { return "scene-loaded handler for \"" + current_ + "\""; });
}

SceneLoader::Token SceneLoader::AddLoadedHandler(std::function<void(const std::string&)> handler) {
    const Token token = nextToken_++;
    handlers_.emplace(token, std::move(handler));
    return token;
}

}  // namespace Engine
