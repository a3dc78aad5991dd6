// Packing content/ into bundles, a no-change repack, opening every packed bundle, and the asset manager's
// start-up loads.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundlePrefix.h"
#include "engine/assets/Packer.h"
#include "engine/log/Log.h"

namespace {
namespace fs = std::filesystem;
using namespace engine::assets;

fs::path contentDir() {
    return fs::path(QM_SOURCE_DIR) / "content";
}
// The process id keeps two runs at the same time apart. Within one process the path is always the
// same, so the benchmarks share one packed folder, and the Cleanup object at the end of this
// namespace removes it.
fs::path outDir() {
    return fs::temp_directory_path() / ("qm_bundles_bench_" + std::to_string(::getpid()));
}

PackOptions options(bool force) {
    PackOptions o;
    o.contentRoots = {contentDir()};
    // The sounds and drawn textures the build makes join the content, as in the game's own pack.
    if (fs::exists(QM_BINARY_DIR "/generated-content"))
        o.contentRoots.push_back(QM_BINARY_DIR "/generated-content");
    o.outDir = outDir();
    // The bundles must be opened with the prefix length they were packed with; the opening
    // benchmarks below pass the same constant.
    o.prefixLength = kDefaultBundlePrefix;
    o.force = force;
    return o;
}

void BM_PackContentFull(benchmark::State& state) {
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        // Forced, so that every iteration does the full work although the previous one left its
        // output in the folder.
        auto r = Pack(options(true));
        if (!r.Ok()) {
            state.SkipWithError(r.errors[0].c_str());
            return;
        }
        benchmark::DoNotOptimize(r.written);
    }
    // The size is summed once from the last output, then multiplied by the iterations, as each of
    // them packs the same content.
    for (const auto& e : fs::directory_iterator(outDir())) bytes += e.file_size();
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_PackContentFull)->Unit(benchmark::kMillisecond);

void BM_PackContentUpToDate(benchmark::State& state) {
    // This untimed pack brings the folder up to date, so the timed ones find nothing to do even
    // when this benchmark is run alone.
    Pack(options(false));
    for (auto _ : state) {
        auto r = Pack(options(false));
        // A written bundle means the loop timed real packing instead of the no-change check, so
        // the figure would be meaningless.
        if (r.written) state.SkipWithError("an unchanged pack rewrote a bundle");
        benchmark::DoNotOptimize(r.upToDate);
    }
}
BENCHMARK(BM_PackContentUpToDate)->Unit(benchmark::kMicrosecond);

// Opening reads the header and index of each file and checks them; assets are read on demand.
void BM_OpenEveryBundle(benchmark::State& state) {
    // Makes sure the bundles exist whichever benchmarks ran before; it costs little when they are
    // already up to date.
    Pack(options(false));
    std::vector<std::string> files;
    // Files whose names start with a dot are left out, since they are not to be opened as bundles.
    // The list is made before the timing, so walking the folder is not measured.
    for (const auto& e : fs::directory_iterator(outDir()))
        if (e.path().filename().string()[0] != '.') files.push_back(e.path().string());
    std::size_t assets = 0;
    for (auto _ : state) {
        for (const std::string& f : files) {
            std::string error;
            auto b = AssetBundle::LoadFromFile(f, kDefaultBundlePrefix, error);
            if (!b) state.SkipWithError(error.c_str());
            assets += b ? b->Index().size() : 0;
        }
    }
    state.counters["bundles"] = double(files.size());
    // An item is a bundle, not an asset: the rate reads as bundles opened per second.
    state.SetItemsProcessed(state.iterations() * files.size());
    benchmark::DoNotOptimize(assets);
}
BENCHMARK(BM_OpenEveryBundle)->Unit(benchmark::kMicrosecond);

// Opening every bundle and reading every asset with its checksum, fonts included.
void BM_OpenAndLoadEveryAsset(benchmark::State& state) {
    Pack(options(false));
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(outDir()))
        if (e.path().filename().string()[0] != '.') files.push_back(e.path().string());
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& f : files) {
            std::string error;
            auto b = AssetBundle::LoadFromFile(f, kDefaultBundlePrefix, error);
            if (!b) continue;
            for (const AssetPtr& a : b->LoadAllAssets(std::nullopt)) bytes += a->Bytes().size();
        }
    }
    // The byte count already grew through all the iterations, so it is not multiplied by them as
    // in BM_PackContentFull.
    state.SetBytesProcessed(std::int64_t(bytes));
}
BENCHMARK(BM_OpenAndLoadEveryAsset)->Unit(benchmark::kMillisecond);

// The one static object is destroyed at process exit, after the last benchmark has used the shared
// folder. The error-code overload keeps a failed removal from throwing out of a destructor, which
// would end the process.
struct Cleanup {
    ~Cleanup() {
        std::error_code ec;
        fs::remove_all(outDir(), ec);
    }
} cleanup;

}  // namespace

namespace {

// The asset manager's start-up: manifest, shared bundles and the fonts (about 20 MB) from the packed content.
void BM_AssetMgrStartUp(benchmark::State& state) {
    Pack(options(false));
    fs::path streaming = outDir().parent_path() / ("qm_bundles_bench_sa_" + std::to_string(::getpid()));
    fs::create_directories(streaming / "AllAssetBundles");
    std::error_code ec;
    // The link presents the packed folder under the streaming path without copying the bundles.
    fs::create_directory_symlink(outDir(), streaming / "AllAssetBundles/Andriod", ec);
    core::AB_ResFilePath::SetStreamingAssetPath(streaming.string());
    engine::log::SetConsole(false);
    for (auto _ : state) {
        // Each start-up must begin with nothing loaded, or later iterations would find the bundles
        // of the one before. The reset is part of the measured time.
        core::AssetMgr::Instance().Reset();
        if (!core::AssetMgr::Instance().Init(core::AssetLoadMode::AssetBundleMode))
            state.SkipWithError("start-up loads failed");
    }
    // The manager lets go of its bundles before the path it read them through is removed.
    core::AssetMgr::Instance().Reset();
    // remove_all deletes the link itself and does not follow it, so the packed bundles stay for
    // other benchmarks.
    fs::remove_all(streaming, ec);
}
BENCHMARK(BM_AssetMgrStartUp)->Unit(benchmark::kMillisecond);

}  // namespace
