// Instantiating a 200-node screen template once it is loaded: every node a rect transform and a
// label, every row a panel that refers to its cells.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateReader.h"

namespace {

struct Label : Engine::Behaviour {
    std::string text;
    Engine::Color color;
};

// Both fields are filled from the ids in the document; `first` names the same label as the first
// entry of `cells`.
struct Row : Engine::Behaviour {
    int index = 0;
    Engine::Ref<Label> first;
    std::vector<Engine::Ref<Label>> cells;
};

// Row 3, cell 7 gets the id "c3_7" and stands at x = 70. Ids carry both numbers because the rows
// refer to cells by them, so each has to be unique in the whole document.
std::string Cell(int row, int cell) {
    const std::string id = "c" + std::to_string(row) + "_" + std::to_string(cell);
    return R"({"name": "Cell", "position": [)" + std::to_string(cell * 10) +
           R"(, 0], "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [10, 10], "anchorMin": [0, 0], "anchorMax": [0, 0]}},
        {"type": "Label", "id": ")" +
           id + R"(", "fields": {"text": "cell", "color": [1, 1, 1, 0.5]}}]})";
}

// A root, ten rows and 189 cells: 200 nodes.
std::string ScreenDocument() {
    std::string rows;
    for (int row = 0; row < 10; ++row) {
        // The first row is one cell short: 18 + 9 * 19 = 189 cells, and with ten rows and the root
        // that makes 200.
        const int cells = row == 0 ? 18 : 19;
        std::string children, refs;
        for (int cell = 0; cell < cells; ++cell) {
            children += (cell ? "," : "") + Cell(row, cell);
            refs += std::string(cell ? "," : "") + R"({"ref": "c)" + std::to_string(row) + "_" +
                    std::to_string(cell) + R"("})";
        }
        // A row's references come before its children in the text, so a reader meets "c0_0" as a
        // reference before the label that bears that id.
        rows += std::string(row ? "," : "") + R"({"name": "Row", "components": [
            {"type": "RectTransform"},
            {"type": "Row", "fields": {"index": )" +
                std::to_string(row) + R"(, "first": {"ref": "c)" + std::to_string(row) +
                R"(_0"}, "cells": [)" + refs + R"(]}}],
          "children": [)" +
                children + "]}";
    }
    return R"({"name": "Screen", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [1080, 1920]}}],
               "children": [)" +
           rows + "]}";
}

void BM_InstantiateScreen(benchmark::State& state) {
    // The library calls this function several times, for its trial runs and the repetitions; the
    // static keeps registration to once per process.
    static const bool registered = [] {
        Engine::TypeRegistry::Register<Label>("BenchLabel")
            .Field("text", &Label::text)
            .Field("color", &Label::color);
        Engine::TypeRegistry::Register<Row>("Row")
            .Field("index", &Row::index)
            .Field("first", &Row::first)
            .Field("cells", &Row::cells);
        return true;
    }();
    (void)registered;
    std::string document = ScreenDocument();
    // The label is registered as "BenchLabel", so the type name in the document is changed to
    // match. The 7 is the length of "Label" with its quotes. Searching on from the same place
    // ends, since the new text has no quote directly before Label and cannot match again.
    for (auto at = document.find("\"Label\""); at != std::string::npos;
         at = document.find("\"Label\"", at))
        document.replace(at, 7, "\"BenchLabel\"");

    Engine::World world;
    // Parsed once before the loop, so reading the JSON is not part of the measured time.
    const Engine::Template screen = Engine::ReadTemplate(document, "UI/Screen.json");
    Engine::Node* canvas = Engine::Node::Create("Canvas");
    for (auto _ : state) {
        Engine::Node* instance = Engine::Instantiate(screen, canvas);
        // Removing the copy is left untimed. The step of zero seconds lets the world run after the
        // destruction without moving its clock on, before the next copy is made under the same
        // canvas.
        state.PauseTiming();
        Engine::Destroy(instance);
        world.Step(0);
        state.ResumeTiming();
    }
    // Taken from the parsed template, so the report shows the size really instantiated.
    state.counters["nodes"] = static_cast<double>(screen.Nodes().size());
}
BENCHMARK(BM_InstantiateScreen)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
