// Parse and print with our reader and writer, raced against RapidJSON's DOM on two documents: a
// table database (arrays of numbers and strings) and a save document of 1,000 levels (small
// objects). A race runs both libraries in turns in the same benchmark, so that load on a shared
// machine falls on both alike, and reports the medians of each and their ratio ("ratio" is ours
// over RapidJSON's) in its counters. Parse races run two ways:
//   Fresh: each parse is the first thing a new process does, for both libraries alike;
//   Kept:  in this process, our token pool keeping its slots and RapidJSON parsing into a buffer
//          it keeps, so neither asks the system for memory again.
// Times include dropping the parsed tree. nlohmann/json and simdjson parse and print the table
// database alone, for context.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <simdjson.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bench/json/FreshProcess.h"
#include "bench/json/SaveDocumentText.h"
#include "bench/json/TableDatabaseText.h"
#include "foundation/json/Json.h"

namespace {

using KPlugin::Data::Json::JToken;

constexpr int SAVED_LEVELS = 1000;
constexpr const char* PARSE_ONCE = "--parse-once";

enum class Shape { Table, Save };

const char* ShapeName(Shape shape) { return shape == Shape::Table ? "table" : "save"; }

const std::string& Document(Shape shape) {
    static const std::string table = TableDatabaseText();
    static const std::string save = SaveDocumentText(SAVED_LEVELS);
    return shape == Shape::Table ? table : save;
}

// The documents as files, for the fresh processes to read: made here, they would leave the
// tokens that printed the save document in the child's pool.
class DocumentFiles {
public:
    DocumentFiles() {
        const std::string stem = "bench-json-" + std::to_string(::getpid()) + "-";
        for (const Shape shape : {Shape::Table, Shape::Save}) {
            const std::filesystem::path path =
                std::filesystem::temp_directory_path() / (stem + ShapeName(shape) + ".json");
            std::ofstream(path, std::ios::binary) << Document(shape);
            paths_.push_back(path);
        }
    }
    ~DocumentFiles() {
        for (const auto& path : paths_) {
            std::filesystem::remove(path);
        }
    }
    std::string Path(Shape shape) const { return paths_[shape == Shape::Table ? 0 : 1].string(); }

private:
    std::vector<std::filesystem::path> paths_;
};

const DocumentFiles& Files() {
    static const DocumentFiles files;
    return files;
}

template <class F>
double SecondsOf(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ParseOurs(const std::string& text) { benchmark::DoNotOptimize(JToken::Parse(text)); }

void ParseRapidJson(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    benchmark::DoNotOptimize(document.HasParseError());
}

// RapidJSON as a program that parses again and again would use it: one document whose values go
// into a buffer that is kept, large enough for the whole tree, and a parse stack that is kept.
class RapidJsonKeepingMemory {
public:
    explicit RapidJsonKeepingMemory(const std::string& text)
        : buffer_(BufferBytes(text)),
          values_(buffer_.data(), buffer_.size()),
          document_(&values_) {}

    void Parse(const std::string& text) {
        values_.Clear();
        document_.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(document_.HasParseError());
    }

private:
    static std::size_t BufferBytes(const std::string& text) {
        rapidjson::Document probe;
        probe.Parse(text.data(), text.size());
        return probe.GetAllocator().Capacity() * 5 / 4 + 4096;
    }

    std::vector<char> buffer_;
    rapidjson::MemoryPoolAllocator<> values_;
    rapidjson::Document document_;
};

// Times of both contestants, one pair per benchmark iteration.
class Race {
public:
    // Runs both, in alternating order so that neither always goes first.
    template <class Ours, class Peer>
    void Lap(benchmark::State& state, Ours&& ours, Peer&& peer) {
        double oursSeconds = 0;
        double peerSeconds = 0;
        if (ours_.size() % 2 == 0) {
            oursSeconds = ours();
            peerSeconds = peer();
        } else {
            peerSeconds = peer();
            oursSeconds = ours();
        }
        ours_.push_back(oursSeconds);
        peer_.push_back(peerSeconds);
        state.SetIterationTime(oursSeconds + peerSeconds);
    }

    void Report(benchmark::State& state, std::size_t bytes) {
        const double ours = Median(ours_);
        const double peer = Median(peer_);
        state.counters["ours_ms"] = ours * 1e3;
        state.counters["rapidjson_ms"] = peer * 1e3;
        state.counters["ratio"] = ours / peer;
        state.counters["bytes"] = static_cast<double>(bytes);
    }

private:
    static double Median(std::vector<double> times) {
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        return times[times.size() / 2];
    }

    std::vector<double> ours_;
    std::vector<double> peer_;
};

double FreshParse(const char* library, Shape shape) {
    return NumberPrintedByFreshProcess({PARSE_ONCE, library, Files().Path(shape)});
}

void ParseFresh(benchmark::State& state, Shape shape) {
    Race race;
    for (auto _ : state) {
        race.Lap(
            state, [&] { return FreshParse("ours", shape); },
            [&] { return FreshParse("rapidjson", shape); });
    }
    race.Report(state, Document(shape).size());
}

void ParseKept(benchmark::State& state, Shape shape) {
    const std::string& text = Document(shape);
    RapidJsonKeepingMemory rapidJson(text);
    ParseOurs(text);  // the pool, like RapidJSON's buffer, starts out holding a whole tree
    Race race;
    for (auto _ : state) {
        race.Lap(
            state, [&] { return SecondsOf([&] { ParseOurs(text); }); },
            [&] { return SecondsOf([&] { rapidJson.Parse(text); }); });
    }
    race.Report(state, text.size());
}

void Print(benchmark::State& state, Shape shape) {
    const std::string& text = Document(shape);
    const auto ours = JToken::Parse(text);
    rapidjson::Document theirs;
    theirs.Parse(text.data(), text.size());
    Race race;
    for (auto _ : state) {
        race.Lap(
            state, [&] { return SecondsOf([&] { benchmark::DoNotOptimize(ours->ToString()); }); },
            [&] {
                return SecondsOf([&] {
                    rapidjson::StringBuffer buffer;
                    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
                    theirs.Accept(writer);
                    benchmark::DoNotOptimize(buffer.GetString());
                });
            });
    }
    race.Report(state, text.size());
}

void CountTableBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(Document(Shape::Table).size()));
}

void ParseNlohmann(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(Document(Shape::Table)));
    }
    CountTableBytes(state);
}

void ParseSimdjson(benchmark::State& state) {
    const simdjson::padded_string padded(Document(Shape::Table));
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(padded).get(root));
    }
    CountTableBytes(state);
}

void PrintNlohmann(benchmark::State& state) {
    const nlohmann::json document = nlohmann::json::parse(Document(Shape::Table));
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.dump());
    }
    CountTableBytes(state);
}

void PrintSimdjson(benchmark::State& state) {
    const simdjson::padded_string padded(Document(Shape::Table));
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(padded).get(root)) {
        state.SkipWithError("simdjson could not parse the document");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(simdjson::to_string(root));
    }
    CountTableBytes(state);
}

// The measuring side of a fresh race: reads the document, then times one parse and prints it.
int ParseOnce(std::string_view library, const char* path) {
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    if (text.empty() || (library != "ours" && library != "rapidjson")) {
        return 2;
    }
    const double seconds = SecondsOf([&] {
        if (library == "ours") {
            ParseOurs(text);
        } else {
            ParseRapidJson(text);
        }
    });
    std::printf("%.9g\n", seconds);
    return 0;
}

void RegisterRaces() {
    for (const Shape shape : {Shape::Table, Shape::Save}) {
        const std::string name = ShapeName(shape);
        // A fresh process costs milliseconds to start, so these take fewer turns.
        benchmark::RegisterBenchmark(("ParseFresh/" + name).c_str(), ParseFresh, shape)
            ->UseManualTime()
            ->Iterations(shape == Shape::Table ? 15 : 60)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ParseKept/" + name).c_str(), ParseKept, shape)
            ->UseManualTime()
            ->Unit(shape == Shape::Table ? benchmark::kMillisecond : benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Print/" + name).c_str(), Print, shape)
            ->UseManualTime()
            ->Unit(shape == Shape::Table ? benchmark::kMillisecond : benchmark::kMicrosecond);
    }
}

}  // namespace

BENCHMARK(ParseNlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseSimdjson)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintNlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintSimdjson)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == PARSE_ONCE) {
        return ParseOnce(argv[2], argv[3]);
    }
    RegisterRaces();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
