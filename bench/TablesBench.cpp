// Loading all configuration tables against only parsing the same bytes with RapidJSON: from the content
// folder's text, and from the packed bundles the game reads, against the in-place parse the loader uses.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/reader.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <time.h>
#include <unistd.h>

#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "core/AssetMgrTextSource.h"
#include "engine/log/Log.h"
#include "tables/LocalJsonDataLoader.h"
#include "tables/TableFolderCheck.h"
#include "tables/TableReader.h"
#include "tables/TableRegistry.h"

namespace {

// The shipped tables, read once into memory; the source hands out copies as a bundle would.
class MemorySource : public tables::TableSource {
public:
    std::optional<std::string> LoadText(const std::string&, const std::string& asset) override {
        auto it = texts.find(asset);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }
    void CloseBundle(const std::string&) override {}
    std::map<std::string, std::string> texts;
    size_t bytes = 0;
};

MemorySource& Content() {
    static MemorySource source = [] {
        MemorySource s;
        std::filesystem::path folder = std::filesystem::path(QM_SOURCE_DIR) / "content/tables";
        for (const tables::TableAsset& t : tables::AllTables()) {
            std::ifstream in(folder / (std::string(t.asset) + ".json"), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            s.bytes += text.str().size();
            s.texts[std::string(t.asset)] = std::move(text).str();
        }
        return s;
    }();
    return source;
}

void BM_LoadAllTables(benchmark::State& state) {
    MemorySource& source = Content();
    engine::log::SetConsole(false);
    for (auto _ : state) {
        LocalJsonDataLoader loader;
        auto error = loader.LoadInAssetBundle(source);
        if (error) state.SkipWithError(error->ToString().c_str());
        // The game loads into empty holders once; dropping the rows is not part of the load.
        state.PauseTiming();
        tables::ClearAllTables();
        state.ResumeTiming();
    }
    tables::ClearAllTables();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.bytes));
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The floor: RapidJSON's SAX reader with the loader's flags and a handler that does nothing.
void BM_ParseAllTablesSax(benchmark::State& state) {
    MemorySource& source = Content();
    for (auto _ : state) {
        for (const auto& [asset, text] : source.texts) {
            rapidjson::BaseReaderHandler<> handler;
            rapidjson::Reader reader;
            rapidjson::StringStream stream(text.c_str());
            benchmark::DoNotOptimize(reader.Parse<tables::kTableParseFlags>(stream, handler));
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.bytes));
}
BENCHMARK(BM_ParseAllTablesSax)->Unit(benchmark::kMillisecond);

// RapidJSON building its own document of the same bytes, with the same flags.
void BM_ParseAllTablesDom(benchmark::State& state) {
    MemorySource& source = Content();
    for (auto _ : state) {
        for (const auto& [asset, text] : source.texts) {
            rapidjson::Document doc;
            doc.Parse<tables::kTableParseFlags>(text.c_str());
            benchmark::DoNotOptimize(doc.IsArray());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.bytes));
}
BENCHMARK(BM_ParseAllTablesDom)->Unit(benchmark::kMillisecond);

// The game's road: every table from its packed bundle through the asset manager (open the bundle, read
// the text asset, close the bundle), read by the loader; beside it, RapidJSON's in-place parse of the
// same bytes with a handler that does nothing, in the same process. "ratio" is load over parse.
struct PackedTables {
    std::vector<std::string> texts;
    size_t bytes = 0;
    bool ok = false;
    PackedTables() {
        engine::log::SetConsole(false);
        core::AB_ResFilePath::SetStreamingAssetPath(QM_BINARY_DIR "/src/app/StreamingAssets");
        core::AssetMgr::Instance().Reset();
        if (!core::AssetMgr::Instance().Init(core::AssetLoadMode::AssetBundleMode)) return;
        core::AssetMgrTextSource source;
        for (const tables::TableAsset* t : tables::LoadOrder()) {
            const std::string bundle = tables::BundleName(t->asset);
            auto text = source.LoadText(bundle, std::string(t->asset));
            source.CloseBundle(bundle);
            if (!text) return;
            bytes += text->size();
            texts.push_back(std::move(*text));
        }
        ok = true;
    }
};

PackedTables& Packed() {
    static PackedTables packed;
    return packed;
}

// The processor time of every thread of the process so far.
double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// One load as the game does it: from the binary cache at `cache` when it is current (else from the texts,
// writing it), or from the texts alone when `cache` is empty. Returns the wall time the caller waits;
// `cpu`, when given, gets the processor time of all threads that worked on it.
double LoadFromBundles(benchmark::State& state, const std::filesystem::path& cache, double* cpu = nullptr,
                       int threads = -1) {
    core::AssetMgrTextSource source;
    const double cpuStart = ProcessSeconds();
    auto start = std::chrono::steady_clock::now();
    LocalJsonDataLoader loader;
    loader.cacheFile = cache;
    loader.readThreads = threads;
    auto error = loader.LoadInAssetBundle(source);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (cpu) *cpu = ProcessSeconds() - cpuStart;
    if (error) state.SkipWithError(error->ToString().c_str());
    tables::ClearAllTables();
    return seconds;
}

double ParseInPlace(const PackedTables& packed) {
    auto start = std::chrono::steady_clock::now();
    for (const std::string& text : packed.texts) {
        std::string copy = text;  // the loader gets its own copy too, and parses that in place
        rapidjson::BaseReaderHandler<> handler;
        rapidjson::Reader reader;
        rapidjson::InsituStringStream stream(copy.data());
        benchmark::DoNotOptimize(
            reader.Parse<tables::kTableParseFlags | rapidjson::kParseInsituFlag>(stream, handler));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two ways a start reads its tables, each against RapidJSON's in-place parse of the same bytes:
// "cache_ms" is every start after the first (the rows from the binary cache, its stamps checked against the
// bundle manifest), "json_ms" a load from the bundles' JSON alone (no cache), "cold_ms" the first start (the
// JSON read and the cache written). "cache_ratio" and "json_ratio" are each over "in_place_parse_ms". Both
// loads include the table rules the start holds the rows to; "rules_ms" is what those cost.
// The JSON load reads tables on a few threads beside the loading thread: "json_ms" is the wall time the
// start waits for, "json_cpu_ms" the processor time of all its threads together (the work), and
// "json_cpu_ratio" that over "in_place_parse_ms" (one thread, so its wall time is its work);
// "json_one_thread_ms" is the same load with every table read on the loading thread.
void BM_LoadTablesFromBundles(benchmark::State& state) {
    PackedTables& packed = Packed();
    if (!packed.ok) {
        state.SkipWithError("the packed bundles could not be opened (build the game first)");
        return;
    }
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() / ("qm_tables_bench_" + std::to_string(::getpid()) + ".cache");
    std::filesystem::remove(cache);
    const double cold = LoadFromBundles(state, cache);
    double load = 0, texts = 0, textsCpu = 0, oneThread = 0, parse = 0, rules = 0;
    for (auto _ : state) {
        double l = LoadFromBundles(state, cache);
        state.PauseTiming();
        rules += tables::LastRulesSeconds();
        double cpu = 0;
        texts += LoadFromBundles(state, {}, &cpu);
        textsCpu += cpu;
        oneThread += LoadFromBundles(state, {}, nullptr, 0);
        parse += ParseInPlace(packed);
        state.ResumeTiming();
        load += l;
    }
    std::filesystem::remove(cache);
    const double n = double(state.iterations());
    state.counters["cache_ms"] = load / n * 1e3;
    state.counters["cold_ms"] = cold * 1e3;
    state.counters["json_ms"] = texts / n * 1e3;
    state.counters["json_cpu_ms"] = textsCpu / n * 1e3;
    state.counters["json_one_thread_ms"] = oneThread / n * 1e3;
    state.counters["in_place_parse_ms"] = parse / n * 1e3;
    state.counters["rules_ms"] = rules / n * 1e3;
    state.counters["cache_ratio"] = parse > 0 ? load / parse : 0;
    state.counters["json_ratio"] = parse > 0 ? texts / parse : 0;
    state.counters["json_cpu_ratio"] = parse > 0 ? textsCpu / parse : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * packed.bytes));
}
BENCHMARK(BM_LoadTablesFromBundles)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
