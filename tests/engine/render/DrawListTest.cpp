/*
 * Pins how DrawList groups triangles into commands, nests clip rectangles and rejects bad input.
 * Small triangles are added under chosen textures and clips, then the resulting commands, offsets
 * and indices are read back. Clips form a stack: a push narrows the current one and a pop restores
 * the one before it.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <array>

namespace Engine {
namespace {

constexpr std::array<std::uint32_t, 3> TRIANGLE{0, 1, 2};

Vertex At(float x, float y) { return {{x, y}, Color32::White(), {0, 0}}; }

// The x given here also serves as a marker: it identifies the triangle when its vertices are read
// back.
std::array<Vertex, 3> Triangle(float x) { return {At(x, 0), At(x + 1, 0), At(x, 1)}; }

TEST(DrawList, JoinsNeighboursWithTheSameTextureAndClipOnly) {
    DrawList list;
    list.AddTriangles(TextureId{1}, Triangle(0), TRIANGLE);
    list.AddTriangles(TextureId{1}, Triangle(10), TRIANGLE);
    list.AddTriangles(TextureId{2}, Triangle(20), TRIANGLE);
    list.PushClip({0, 0, 5, 5});
    list.AddTriangles(TextureId{2}, Triangle(30), TRIANGLE);
    list.PopClip();
    // The texture of the first command returns, but other commands lie between, so joining them
    // would change the drawing order.
    list.AddTriangles(TextureId{1}, Triangle(40), TRIANGLE);

    const auto& commands = list.Commands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].indexCount, 6u);
    EXPECT_EQ(commands[0].vertexCount, 6u);
    EXPECT_EQ(commands[1].texture, TextureId{2});
    EXPECT_FALSE(commands[1].clip);
    EXPECT_EQ(commands[2].clip, (FloatRect{0, 0, 5, 5}));
    EXPECT_EQ(list.TriangleCount(), 5u);
    // Indices of the joined triangle count from its command's first vertex.
    EXPECT_EQ(list.Indices()[3], 3u);
    EXPECT_EQ(list.Vertices()[commands[0].vertexOffset + list.Indices()[3]].position.x, 10);
    // Two joined triangles and two single ones come before it: 6 + 3 + 3 vertices.
    EXPECT_EQ(commands[3].vertexOffset, 12u);
    EXPECT_EQ(list.Indices()[commands[3].indexOffset], 0u);
}

TEST(DrawList, NestedClipsIntersectAndAnEmptyClipDropsTriangles) {
    DrawList list;
    list.PushClip({0, 0, 100, 100});
    list.PushClip({50, 60, 100, 100});
    // The second clip spans 50..150 by 60..160 and is cut at 100 both ways, leaving 50 by 40.
    EXPECT_EQ(list.CurrentClip(), (FloatRect{50, 60, 50, 40}));
    list.PushClip({200, 200, 10, 10});
    list.AddTriangles(NO_TEXTURE, Triangle(0), TRIANGLE);
    EXPECT_TRUE(list.Commands().empty());
    list.PopClip();
    // This triangle lies outside the current clip yet still makes a command: triangles are dropped
    // for an empty clip, not for their own position.
    list.AddTriangles(NO_TEXTURE, Triangle(0), TRIANGLE);
    EXPECT_EQ(list.Commands().size(), 1u);
    list.PopClip();
    list.PopClip();
    EXPECT_FALSE(list.CurrentClip());
    EXPECT_THROW(list.PopClip(), std::logic_error);
}

TEST(DrawList, RefusesMalformedTriangles) {
    DrawList list;
    std::array<std::uint32_t, 2> two{0, 1};
    std::array<std::uint32_t, 3> outside{0, 1, 3};
    EXPECT_THROW(list.AddTriangles(NO_TEXTURE, Triangle(0), two), std::invalid_argument);
    EXPECT_THROW(list.AddTriangles(NO_TEXTURE, Triangle(0), outside), std::out_of_range);
    // Both refusals come before anything is stored, so a failed call leaves no stray vertices.
    EXPECT_TRUE(list.Vertices().empty());
}

}  // namespace
}  // namespace Engine
