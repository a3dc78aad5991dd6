// Loading all configuration tables against only parsing the same bytes with RapidJSON.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/reader.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/log/Log.h"
#include "tables/LocalJsonDataLoader.h"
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
        std::filesystem::path folder =
            std::filesystem::path(__FILE__).parent_path().parent_path() / "content/tables";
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

}  // namespace
