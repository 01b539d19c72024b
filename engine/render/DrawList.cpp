/*
 * Gathers triangles into shared vertex and index arrays and groups them into commands.
 * AddTriangles checks its input, reads the clip on top of the stack, then extends the last command
 * or opens a new one. Only the last command ever grows, which keeps the vertices and indices of
 * each command contiguous.
 */
#include "engine/render/DrawList.h"

#include <stdexcept>

namespace Engine {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    // The clip stack goes too, so a clip left pushed does not carry over into the next use.
    clips_.clear();
}

void DrawList::PushClip(const FloatRect& rect) {
    clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
}

void DrawList::PopClip() {
    if (clips_.empty()) throw std::logic_error("DrawList::PopClip without a matching PushClip");
    clips_.pop_back();
}

std::optional<FloatRect> DrawList::CurrentClip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

void DrawList::AddTriangles(TextureId texture, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("DrawList::AddTriangles needs three indices a triangle");
    // Runs before anything is appended, so a throw leaves the list unchanged, and before the
    // empty-clip exit, so a bad index is reported even when the triangles would be dropped.
    for (std::uint32_t index : indices) {
        if (index >= vertices.size())
            throw std::out_of_range("DrawList::AddTriangles: index past the vertices");
    }
    std::optional<FloatRect> clip = CurrentClip();
    if (indices.empty() || (clip && clip->Empty())) return;

    bool joins =
        !commands_.empty() && commands_.back().texture == texture && commands_.back().clip == clip;
    if (!joins) {
        commands_.push_back({texture, clip, static_cast<std::uint32_t>(vertices_.size()), 0,
                             static_cast<std::uint32_t>(indices_.size()), 0});
    }
    DrawCommand& command = commands_.back();
    // Indices count from the command's own first vertex: a second quad joining a command that
    // holds 4 vertices stores its index 2 as 6.
    std::uint32_t base = command.vertexCount;
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (std::uint32_t index : indices) indices_.push_back(base + index);
    command.vertexCount += static_cast<std::uint32_t>(vertices.size());
    command.indexCount += static_cast<std::uint32_t>(indices.size());
}

}  // namespace Engine
