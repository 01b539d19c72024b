/*
 * Draws a textured quad from stored data: LateUpdate turns size, colour, transparency and texture
 * into corners, colours and a texture id, and PopulateMesh copies them out. The setters just raise
 * a flag, so a change shows after a later LateUpdate.
 */
#include "ui_framework/mesh/PotSprite.h"

#include "engine/reflection/TypeRegistry.h"

namespace UI {

void PotSprite::SetTexture(std::shared_ptr<const Engine::Texture2D> value) {
    // Compares the pointers, not the pictures behind them.
    if (value == texture) return;
    texture = std::move(value);
    needUpdate = true;
}

void PotSprite::SetSize(Engine::Vector2 value) {
    if (value == size) return;
    size = value;
    needUpdate = true;
}

void PotSprite::SetTransparent(bool value) {
    if (value == transparent) return;
    transparent = value;
    needUpdate = true;
}

PotSprite::PotSprite() {
    // A picture among the board's objects: pointers pass through it to the interface.
    SetRaycastTarget(false);
}

void PotSprite::Start() {
    shader = ShaderFor();
    meshMade = true;
    // Raised here so that the quad is built even if no setter was called.
    needUpdate = true;
}

void PotSprite::LateUpdate() {
    // Never cleared once set: from Start on the quad follows its colour every frame too.
    if (!needUpdate) return;
    // A size of 200 by 50 pixels gives 2 by 0.5 units, with corners at 1 and 0.25 either side of
    // the origin.
    const float a = size.x / PIXELS_PER_UNIT, b = size.y / PIXELS_PER_UNIT;
    vertices = {Engine::Vector2{-a / 2, -b / 2}, Engine::Vector2{-a / 2, b / 2},
                Engine::Vector2{a / 2, b / 2}, Engine::Vector2{a / 2, -b / 2}};
    Engine::Color32 colour = VertexColor();
    // Fading the colour therefore has no effect on an opaque quad.
    if (!transparent) colour.a = 255;
    colors.fill(colour);
    shader = ShaderFor();
    meshTexture = texture ? texture->id : Engine::NO_TEXTURE;
}

void PotSprite::PopulateMesh(Engine::UiMesh& mesh, Engine::MeshContext&) {
    // Until Start has run, no vertices are handed over.
    if (!meshMade) return;
    mesh.texture = meshTexture;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        mesh.vertices.push_back({{vertices[i].x, vertices[i].y}, colors[i], UV[i]});
    mesh.indices.assign(TRIANGLES.begin(), TRIANGLES.end());
}

void PotSprite::Register() {
    Engine::TypeRegistry::Register<PotSprite>("PotSprite")
        .Base<Engine::Graphic>()
        .Property("Size", &PotSprite::Size, &PotSprite::SetSize)
        .Property("Transparent", &PotSprite::Transparent, &PotSprite::SetTransparent);
}

}  // namespace UI
