// What the UI costs per frame on a screen like the shop: five screens stacked as canvases of their
// own, each with a masked scrolling list of 30 cells (a sliced frame, an icon, a label, a button)
// and a header, about 700 graphics in all. Building the draw list, raycasting a tap, and routing
// a full tap (down and up) through the event system.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/events/EventSystem.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/sdl/FontFinder.h"
#include "engine/sdl/SdlText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/support/UiStage.h"

namespace {

using namespace Engine;
using EngineTest::UiStage;

struct Shop : UiStage {
    HeadlessRenderer renderer;
    SdlText text{FindFonts()};
    UiRenderer ui{renderer, &text};

    Shop() {
        Node* stack = RootCanvas("Stack")->GetNode();
        const TextureId page = renderer.CreateTexture(Image(256, 256, Color32::White()));
        auto frame = WholeSprite("Frame_btn", page, {256, 256});
        for (int screen = 0; screen < 5; ++screen) {
            Node* root =
                OverrideCanvas(stack, "Screen" + std::to_string(screen), screen * 20)->GetNode();
            Picture(root, "Header", {0, 0, 540, 120})->SetSprite(frame);
            UiImage* view = Picture(root, "View", {20, 140, 500, 800});
            view->GetNode()->AddComponent<RectMask2D>();
            auto* scroll = view->GetNode()->AddComponent<ScrollRect>();
            Node* content = Panel(view->GetNode(), "Content", {0, 0, 500, 30 * 110});
            scroll->SetContent(content->GetRectTransform());
            for (int cell = 0; cell < 30; ++cell) {
                UiImage* back = Picture(content, "Cell", {0, cell * 110.0f, 500, 100});
                back->SetSprite(frame);
                back->SetType(ImageType::Sliced);
                Picture(back->GetNode(), "Icon", {10, 10, 80, 80})->SetSprite(frame);
                auto* label =
                    Panel(back->GetNode(), "Price", {100, 20, 250, 60})->AddComponent<Text>();
                label->SetText("Skin " + std::to_string(cell) + "  ✚ " +
                               std::to_string(100 * cell));
                Picture(back->GetNode(), "Buy", {380, 20, 100, 60})
                    ->GetNode()
                    ->AddComponent<Button>();
            }
        }
    }
};

void BM_BuildDrawList(benchmark::State& state) {
    Shop shop;
    shop.ui.Build(shop.world);  // the labels' first rasterisation is not what a frame costs
    for (auto _ : state) benchmark::DoNotOptimize(shop.ui.Build(shop.world).TriangleCount());
    state.counters["graphics"] = static_cast<double>(shop.ui.GraphicsDrawn());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_RaycastATap(benchmark::State& state) {
    Shop shop;
    for (auto _ : state) benchmark::DoNotOptimize(RaycastNode(shop.world, {450, 200}));
}
BENCHMARK(BM_RaycastATap)->Unit(benchmark::kMicrosecond);

void BM_RouteATap(benchmark::State& state) {
    Shop shop;
    EventSystem events;
    for (auto _ : state) {
        events.Dispatch(PointerEvent{PointerPhase::Down, 1, {450, 200}, PointerSource::Touch});
        events.Dispatch(PointerEvent{PointerPhase::Up, 1, {450, 200}, PointerSource::Touch});
    }
}
BENCHMARK(BM_RouteATap)->Unit(benchmark::kMicrosecond);

}  // namespace
