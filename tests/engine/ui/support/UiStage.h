#pragma once
// A world with canvases laid out in canvas pixels, for UI tests: a root canvas of scale 1 covers
// the 540 x 960 surface, and Panel places a node by its rectangle in pixels, measured from the
// parent's top-left corner, as a reader of the test would draw it. Header only, so the SDL tests
// can use it too.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/Geometry.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSurface.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UiImage.h"

namespace EngineTest {

struct UiStage {
    // The surface and the sorting layers are process-wide: each stage starts from and leaves the
    // defaults.
    UiStage() { ResetUi(); }
    ~UiStage() { ResetUi(); }

    Engine::World world;

    // A root canvas with a hit-tester, drawn at the given sort order.
    static Engine::Canvas* RootCanvas(const std::string& name, int sortingOrder = 0) {
        Engine::Node* node = Engine::Node::Create(name);
        node->AddComponent<Engine::RectTransform>();
        auto* canvas = node->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        node->AddComponent<Engine::GraphicRaycaster>();
        return canvas;
    }

    // A nested canvas, with a hit-tester, that draws as a layer of its own.
    static Engine::Canvas* OverrideCanvas(Engine::Node* parent, const std::string& name,
                                          int sortingOrder) {
        Engine::Node* node = Panel(parent, name, {0, 0, 540, 960});
        auto* canvas = node->AddComponent<Engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(sortingOrder);
        node->AddComponent<Engine::GraphicRaycaster>();
        return canvas;
    }

    static Engine::Node* Panel(Engine::Node* parent, const std::string& name,
                               Engine::FloatRect pixels) {
        Engine::Node* node = Engine::Node::Create(name, parent);
        auto* rect = node->AddComponent<Engine::RectTransform>();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({pixels.x, -pixels.y});
        rect->SetSizeDelta({pixels.width, pixels.height});
        return node;
    }

    // A whole texture as a sprite.
    static std::shared_ptr<const Engine::Sprite> WholeSprite(std::string name,
                                                             Engine::TextureId texture,
                                                             Engine::TextureSize size,
                                                             std::filesystem::path file = {}) {
        auto page = std::make_shared<const Engine::Texture2D>(
            Engine::Texture2D{texture, size, {std::move(file)}});
        const Engine::FloatRect whole{0, 0, static_cast<float>(size.width),
                                      static_cast<float>(size.height)};
        return std::make_shared<const Engine::Sprite>(
            Engine::MakeSprite(std::move(name), std::move(page), whole, {}, {0.5f, 0.5f}));
    }

    // A panel with a plain image that pointers can hit.
    static Engine::UiImage* Picture(Engine::Node* parent, const std::string& name,
                                    Engine::FloatRect pixels) {
        return Panel(parent, name, pixels)->AddComponent<Engine::UiImage>();
    }

private:
    static void ResetUi() {
        Engine::CanvasSurface::Reset();
        Engine::SortingLayers::Reset();
    }
};

}  // namespace EngineTest
