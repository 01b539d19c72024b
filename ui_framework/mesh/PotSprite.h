#pragma once
// A textured quad of a size given in pixels, at 100 pixels to one of its node's units, centred on
// the node: a picture placed among the board's objects rather than laid out by a rect. It follows
// its texture, size, colour and transparency every frame. Transparent quads blend by the texture's
// and the colour's alpha; opaque ones draw the colour at full alpha.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/resources/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace UI {

class PotSprite final : public Engine::Graphic {
public:
    static constexpr const char* TRANSPARENT_SHADER = "Unlit/Sprite/Transparent";
    static constexpr const char* OPAQUE_SHADER = "Unlit/Sprite/Opaque";
    static constexpr float PIXELS_PER_UNIT = 100;

    PotSprite();
    static void Register();

    const std::shared_ptr<const Engine::Texture2D>& Texture() const { return texture; }
    void SetTexture(std::shared_ptr<const Engine::Texture2D> value);
    Engine::Vector2 Size() const { return size; }
    void SetSize(Engine::Vector2 value);
    bool Transparent() const { return transparent; }
    void SetTransparent(bool value);
    // The look the quad is drawn with: TRANSPARENT_SHADER or OPAQUE_SHADER; empty before Start.
    const std::string& Shader() const { return shader; }
    bool NeedUpdate() const { return needUpdate; }

    // The quad as it was last brought up to date, in the node's own units.
    const std::array<Engine::Vector2, 4>& Vertices() const { return vertices; }

    void PopulateMesh(Engine::UiMesh& mesh, Engine::MeshContext& context) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    const char* ShaderFor() const { return transparent ? TRANSPARENT_SHADER : OPAQUE_SHADER; }

    std::shared_ptr<const Engine::Texture2D> texture;
    Engine::Vector2 size{100, 100};
    bool transparent = false;
    bool needUpdate = false;
    std::string shader;
    // The mesh the quad hands the renderer, made at Start.
    std::array<Engine::Vector2, 4> vertices{};
    static constexpr std::array<std::uint32_t, 6> TRIANGLES{0, 1, 2, 2, 3, 0};
    std::array<Engine::Color32, 4> colors{};
    // Texture rows run downwards: (0, 1) is the texture's bottom-left corner.
    static constexpr std::array<Engine::Point, 4> UV{Engine::Point{0, 1}, Engine::Point{0, 0},
                                                     Engine::Point{1, 0}, Engine::Point{1, 1}};
    Engine::TextureId meshTexture;
    bool meshMade = false;
};

}  // namespace UI
