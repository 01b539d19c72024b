// A nine-sliced panel drawn at a scale that puts its piece edges between pixels must still be one
// unbroken panel: neighbouring pieces meet on a shared pixel edge, whichever way the renderer draws
// them (copies, SDL's triangles, or its own spans).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/render/ImageGeometry.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "tests/engine/sdl/FrameComparison.h"

namespace Engine {
namespace {

constexpr TextureSize CANVAS{200, 200};
constexpr Color32 BACKGROUND{0, 0, 0, 255};

struct Way {
    const char* what;
    QuadPath quads;
    TriangleFill triangles;
};

// The first column or row inside the panel's edges that shows the background, or "".
std::string FindGap(const Image& frame, const FloatRect& drawn) {
    // One pixel in from the panel's outline, so that only gaps between pieces count.
    const int left = static_cast<int>(std::ceil(drawn.x)) + 1;
    const int top = static_cast<int>(std::ceil(drawn.y)) + 1;
    const int right = static_cast<int>(std::floor(drawn.Right())) - 1;
    const int bottom = static_cast<int>(std::floor(drawn.Bottom())) - 1;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color32 c = frame.At(x, y);
            if (c.r == BACKGROUND.r && c.g == BACKGROUND.g && c.b == BACKGROUND.b) {
                std::ostringstream out;
                out << "background at (" << x << ", " << y << ")";
                return out.str();
            }
        }
    }
    return "";
}

TEST(SlicedSeams, PiecesMeetAtEveryScale) {
    const Way ways[] = {
        {"copies", QuadPath::Copy, TriangleFill::Spans},
        {"triangles, own spans", QuadPath::Geometry, TriangleFill::Spans},
        {"triangles, SDL's fill", QuadPath::Geometry, TriangleFill::Sdl},
    };
    const float scales[] = {0.83f, 1.3f, 1.37f, 1.7f, 2.45f, 3.1f};
    const FloatRect panel{0, 0, 50, 40};
    for (const Way& way : ways) {
        OffscreenRenderer renderer(CANVAS);
        renderer.SetQuadPath(way.quads);
        renderer.SetTriangleFill(way.triangles);
        Image framed(16, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                framed.Set(x, y, {std::uint8_t(40 + x * 12), 200, std::uint8_t(40 + y * 12), 255});
        }
        const SpriteFrame sprite{
            renderer.CreateTexture(framed), {0, 0, 1, 1}, 16, 16, {4, 4, 4, 4}};
        for (float scale : scales) {
            // Off whole pixels too, so the outer edges fall between pixels as well.
            const Point at{3.3f, 5.6f};
            DrawList list;
            AddSlicedImage(list, sprite, panel,
                           Affine2D::Translation(at.x, at.y) * Affine2D::Scaling(scale, scale),
                           Color32::White());
            const Image frame = DrawFrame(renderer, list, BACKGROUND);
            const FloatRect drawn{at.x, at.y, panel.width * scale, panel.height * scale};
            EXPECT_EQ(FindGap(frame, drawn), "") << way.what << ", scale " << scale;
        }
    }
}

}  // namespace
}  // namespace Engine
