// Parse and print of one table database with our reader and writer and with RapidJSON (DOM),
// nlohmann/json and simdjson (DOM). Every benchmark reports the document's size as bytes
// processed, so the rates compare times directly.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <simdjson.h>
#include <nlohmann/json.hpp>

#include <string>

#include "bench/json/TableDatabaseText.h"
#include "foundation/json/Json.h"

namespace {

const std::string& Document() {
    static const std::string text = TableDatabaseText();
    return text;
}

void CountBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(Document().size()));
}

void ParseOurs(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(KPlugin::Data::Json::JToken::Parse(Document()));
    }
    CountBytes(state);
}

void ParseRapidJson(benchmark::State& state) {
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(Document().data(), Document().size());
        benchmark::DoNotOptimize(document.HasParseError());
    }
    CountBytes(state);
}

void ParseNlohmann(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(Document()));
    }
    CountBytes(state);
}

void ParseSimdjson(benchmark::State& state) {
    const simdjson::padded_string padded(Document());
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(padded).get(root));
    }
    CountBytes(state);
}

void PrintOurs(benchmark::State& state) {
    const auto root = KPlugin::Data::Json::JToken::Parse(Document());
    for (auto _ : state) {
        benchmark::DoNotOptimize(root->ToString());
    }
    CountBytes(state);
}

void PrintRapidJson(benchmark::State& state) {
    rapidjson::Document document;
    document.Parse(Document().data(), Document().size());
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    CountBytes(state);
}

void PrintNlohmann(benchmark::State& state) {
    const nlohmann::json document = nlohmann::json::parse(Document());
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.dump());
    }
    CountBytes(state);
}

void PrintSimdjson(benchmark::State& state) {
    const simdjson::padded_string padded(Document());
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(padded).get(root)) {
        state.SkipWithError("simdjson could not parse the document");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(simdjson::to_string(root));
    }
    CountBytes(state);
}

}  // namespace

BENCHMARK(ParseOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseRapidJson)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseNlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseSimdjson)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintRapidJson)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintNlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintSimdjson)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
