// Frame cost in the software renderer, and what the text cache saves.
//
// A frame here is what a busy screen of the game draws on the 540 x 960 canvas: about 300 sprites
// from one atlas (some turned, some translucent) and 40 text labels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/ImageGeometry.h"
#include "engine/render/TextTextureCache.h"
#include "engine/sdl/FontFinder.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/SdlText.h"

namespace Engine {
namespace {

constexpr int SPRITES = 300;
constexpr int LABELS = 40;

// A fixed sequence, so every run draws the same frame.
class Sequence {
public:
    float Next(float below) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>(state_ >> 40) / static_cast<float>(1 << 24) * below;
    }

private:
    std::uint64_t state_ = 42;
};

struct Sprite {
    FloatRect rect;
    Affine2D toCanvas;
    Color32 tint;
    FloatRect uv;
};

struct Label {
    std::string text;
    Point at;
};

// Mixed: sizes from 24 to 72 pixels, a quarter turned, a third translucent. Plain: every sprite
// upright, opaque and at the atlas's own pixel size, the case the software renderer copies fastest.
enum class Sprites { Mixed, Plain };

class Scene {
public:
    explicit Scene(Sprites kind = Sprites::Mixed) : text_(FindFonts()), cache_(renderer_, text_) {
        Image atlas(256, 256);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x)
                atlas.Set(x, y, {std::uint8_t(x), std::uint8_t(y), 128, 255});
        }
        atlas_ = renderer_.CreateTexture(atlas);
        Sequence random;
        for (int i = 0; i < SPRITES; ++i) {
            bool mixed = kind == Sprites::Mixed;
            float size = mixed ? 24 + random.Next(48) : 64;
            Point at{std::floor(random.Next(540)), std::floor(random.Next(960))};
            float turn = mixed && i % 4 == 0 ? random.Next(360) : 0;
            std::uint8_t alpha = mixed && i % 3 == 0 ? 160 : 255;
            float u = static_cast<float>(i % 4) * 0.25f, v = static_cast<float>(i / 4 % 4) * 0.25f;
            sprites_.push_back({{-size / 2, -size / 2, size, size},
                                Affine2D::TranslateRotateScale(at, turn, {1, 1}),
                                {255, 255, 255, alpha},
                                {u, v, 0.25f, 0.25f}});
        }
        for (int i = 0; i < LABELS; ++i) {
            std::string label =
                i % 2 ? "金币 ×" + std::to_string(i * 25) : "Level " + std::to_string(i + 1);
            labels_.push_back({label, {random.Next(400), random.Next(920)}});
        }
    }

    void BuildList(DrawList& list) {
        cache_.BeginFrame();
        list.Clear();
        SpriteFrame frame;
        frame.texture = atlas_;
        for (const Sprite& s : sprites_) {
            frame.uv = s.uv;
            AddImage(list, frame, s.rect, s.toCanvas, s.tint);
        }
        TextStyle style;
        style.size = 28;
        for (const Label& l : labels_) {
            const TextTextureCache::Entry& entry = cache_.Get(l.text, style);
            SpriteFrame glyphs;
            glyphs.texture = entry.texture;
            AddImage(list, glyphs, {l.at.x, l.at.y, entry.metrics.width, entry.metrics.height},
                     Affine2D::Identity(), Color32::White());
        }
    }

    OffscreenRenderer& Renderer() { return renderer_; }
    SdlText& Text() { return text_; }

private:
    OffscreenRenderer renderer_;
    SdlText text_;
    TextTextureCache cache_;
    TextureId atlas_;
    std::vector<Sprite> sprites_;
    std::vector<Label> labels_;
};

void BM_BuildDrawList(benchmark::State& state) {
    Scene scene;
    DrawList list;
    for (auto _ : state) {
        scene.BuildList(list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["commands"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_BuildDrawList);

// triangles:1 draws upright quads as triangles too, the way every quad was drawn before copies;
// sdl_fill:1 leaves the triangles to SDL's own fill rather than our spans.
void BM_SoftwareFrame(benchmark::State& state) {
    Scene scene(static_cast<Sprites>(state.range(0)));
    scene.Renderer().SetQuadPath(state.range(1) ? QuadPath::Geometry : QuadPath::Copy);
    scene.Renderer().SetTriangleFill(state.range(2) ? TriangleFill::Sdl : TriangleFill::Spans);
    DrawList list;
    for (auto _ : state) {
        scene.BuildList(list);
        scene.Renderer().BeginFrame({30, 40, 70, 255});
        scene.Renderer().Submit(list);
        scene.Renderer().EndFrame();
    }
    state.counters["triangles"] = static_cast<double>(scene.Renderer().Stats().triangles);
    state.counters["draw_calls"] = static_cast<double>(scene.Renderer().Stats().drawCalls);
}
BENCHMARK(BM_SoftwareFrame)
    ->ArgNames({"plain", "triangles", "sdl_fill"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_TextCacheHit(benchmark::State& state) {
    Scene scene;
    TextTextureCache cache(scene.Renderer(), scene.Text());
    TextStyle style;
    cache.Get("金币 ×250", style);
    for (auto _ : state) benchmark::DoNotOptimize(cache.Get("金币 ×250", style).texture);
}
BENCHMARK(BM_TextCacheHit);

// A label never seen before: layout, blending cached glyphs, and the texture upload.
void BM_TextCacheMiss(benchmark::State& state) {
    Scene scene;
    TextTextureCache cache(scene.Renderer(), scene.Text(), 64);
    TextStyle style;
    int n = 0;
    for (auto _ : state) {
        cache.BeginFrame();
        benchmark::DoNotOptimize(cache.Get("金币 ×" + std::to_string(n++), style).texture);
    }
}
BENCHMARK(BM_TextCacheMiss);

// The first sight of glyphs at a new size: FreeType rasterises every one of them.
void BM_RasteriseColdGlyphs(benchmark::State& state) {
    int size = 10;
    SdlText text(FindFonts());
    for (auto _ : state) {
        TextStyle style;
        style.size = size++;
        benchmark::DoNotOptimize(text.Rasterise("开始游戏 Level 12", style).image.Data());
    }
}
BENCHMARK(BM_RasteriseColdGlyphs)->Iterations(60);

}  // namespace
}  // namespace Engine
