#include "ui_framework/mesh/CircleImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/reflection/TypeRegistry.h"

namespace UI {
namespace {

using Engine::Vector2;

// Slices of the full circle that are drawn; none for a circle of no slices.
int DrawnSlices(int segments, float fillPercent) {
    if (segments < 1 || !(fillPercent > 0)) return 0;
    return static_cast<int>(static_cast<float>(segments) * fillPercent);
}

// The crossing rule: a ray from the point to the right crosses the polygon's edges an odd number
// of times exactly when the point is inside. Only edges that straddle the point's height count,
// so the division never meets a flat edge.
int Crossings(const std::vector<Vector2>& polygon, Vector2 p) {
    int crossings = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % polygon.size()];
        const bool straddles = (p.y >= a.y && p.y < b.y) || (p.y < a.y && p.y >= b.y);
        if (straddles && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) ++crossings;
    }
    return crossings;
}

}  // namespace

void CircleImage::Update() {
    if (const Engine::RectTransform* rect = GetRectTransform())
        thickness = std::clamp(thickness, 0.0f, std::max(0.0f, rect->GetRect().width * 0.5f));
}

void CircleImage::BuildRims() {
    innerVertices.clear();
    outterVertices.clear();
    const int n = DrawnSlices(segements, fillPercent);
    if (n == 0) return;
    const float r = GetRectTransform()->GetRect().width * GetRectTransform()->Pivot().x;
    const float inner = r - thickness;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(segements);
    for (int k = 0; k < n; ++k) {
        const Vector2 direction{std::cos(static_cast<float>(k) * step),
                                std::sin(static_cast<float>(k) * step)};
        if (!fill) innerVertices.push_back(direction * inner);
        outterVertices.push_back(direction * r);
    }
}

void CircleImage::PopulateMesh(Engine::UiMesh& mesh, Engine::MeshContext& context) {
    BuildRims();
    const Engine::SpriteFrame frame = ShownFrame(context);
    const bool sprite = ActiveSprite() != nullptr;
    const Engine::Rect rect = GetRectTransform()->GetRect();
    const Engine::FloatRect uv = sprite ? frame.uv : Engine::FloatRect{};
    // Texture coordinates follow the point across the sprite's region, centred on the pivot; a
    // rect of no width or height shows the region's middle rather than dividing by zero.
    const float uPerUnit = rect.width != 0 ? uv.width / rect.width : 0;
    const float vPerUnit = rect.height != 0 ? uv.height / rect.height : 0;
    const Engine::Point uvCentre{uv.x + uv.width / 2, uv.y + uv.height / 2};
    const Engine::Color32 colour = VertexColor();
    auto add = [&](Vector2 p) {
        // The texture's rows run downwards, the node's y upwards.
        mesh.vertices.push_back(
            {{p.x, p.y}, colour, {uvCentre.x + p.x * uPerUnit, uvCentre.y - p.y * vPerUnit}});
    };
    mesh.texture = frame.texture;
    const bool whole = fillPercent == 1;
    const auto n = static_cast<std::uint32_t>(outterVertices.size());
    if (fill) {
        add({0, 0});
        for (const Vector2& p : outterVertices) add(p);
        for (std::uint32_t i = 1; i < n; ++i)
            mesh.indices.insert(mesh.indices.end(), {i, 0, i + 1});
        if (whole && n > 0) mesh.indices.insert(mesh.indices.end(), {n, 0, 1});
    } else {
        for (std::uint32_t k = 0; k < n; ++k) {
            add(innerVertices[k]);
            add(outterVertices[k]);
        }
        for (std::uint32_t k = 0; k + 1 < n; ++k) {
            const std::uint32_t i = 2 * k;
            mesh.indices.insert(mesh.indices.end(), {i + 1, i, i + 3, i, i + 2, i + 3});
        }
        if (whole && n > 0) {
            mesh.indices.insert(mesh.indices.end(), {2 * n - 1, 2 * n - 2, 1, 2 * n - 2, 0, 1});
        }
    }
}

bool CircleImage::IsRaycastLocationValid(Engine::Vector2 local) const {
    if (!ActiveSprite()) return true;
    return (Crossings(innerVertices, local) + Crossings(outterVertices, local)) % 2 == 1;
}

void CircleImage::Register() {
    Engine::TypeRegistry::Register<CircleImage>("CircleImage")
        .Base<Engine::UiImage>()
        .Field("fillPercent", &CircleImage::fillPercent)
        .Field("fill", &CircleImage::fill)
        .Field("thickness", &CircleImage::thickness)
        .Field("segements", &CircleImage::segements);
}

}  // namespace UI
