// `quillmere-tool pack CONTENT... OUT`: checks the tables among the content and packs the content folders
// into the bundle folder OUT.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "Tool.h"
#include "app/art/SvgRaster.h"
#include "engine/assets/BundlePrefix.h"
#include "engine/assets/Packer.h"
#include "engine/log/Log.h"
#include "tables/TableFolderCheck.h"

namespace {

// main hands this text to RefusedOption before pack runs, so an option added to the loop in pack
// must be named here too, or it is refused as unknown.
constexpr const char* kUsage = "pack [--prefix N] [--force] [--quiet] [--no-table-check] CONTENT... OUT";

// The tables of every content folder (its tables/ and, where present, languages/) keep the rules the game
// holds at start-up, or nothing is written; the words are those of `tables check`.
bool TablesSound(const std::vector<std::string>& roots) {
    // Cleared by any folder with problems, while the loop goes on, so one run reports the problems
    // of all content folders.
    bool sound = true;
    for (const std::filesystem::path root : roots) {
        std::filesystem::path folder = root / "tables";
        // A content folder without tables/ has nothing to check and does not hold up the packing.
        if (!std::filesystem::is_directory(folder)) continue;
        // Stays empty when the root has no languages/, and CheckFolder then gets no language
        // folder.
        std::optional<std::filesystem::path> languages;
        if (std::filesystem::is_directory(root / "languages")) languages = root / "languages";
        tables::TableCheck check = tables::CheckFolder(folder, languages);
        for (const tables::LoadError& problem : check.problems)
            std::fprintf(stderr, "pack: %s\n", problem.ToString().c_str());
        if (!check.problems.empty()) {
            std::fprintf(stderr, "pack: %zu table problem(s) in %s; nothing written\n", check.problems.size(),
                         folder.c_str());
            sound = false;
        }
    }
    return sound;
}

// Returns 2 for bad arguments, 1 when the table check or the packing fails, and 0 otherwise.
// Options may stand anywhere among the paths, as the loop sorts them out first.
int pack(const std::vector<std::string>& args) {
    engine::assets::PackOptions options;
    options.prefixLength = engine::assets::kDefaultBundlePrefix;
    options.rasteriseSvg = art::RasteriseSvg;
    std::vector<std::string> paths;
    bool quiet = false;
    bool checkTables = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--force") {
            options.force = true;
        } else if (args[i] == "--no-table-check") {
            checkTables = false;
        } else if (args[i] == "--quiet") {
            quiet = true;
        } else if (args[i] == "--prefix" && i + 1 < args.size()) {
            const std::string& v = args[++i];
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), options.prefixLength);
            // The whole word must be a number: "64k" stops at the k, short of the end, and is
            // refused.
            if (ec != std::errc() || p != v.data() + v.size()) {
                std::fprintf(stderr, "pack: --prefix needs a byte count, not %s\n", v.c_str());
                return 2;
            }
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.size() < 2) {
        std::fprintf(stderr, "usage: quillmere-tool %s\n", kUsage);
        return 2;
    }
    // The last path is the output and the rest are content: "pack a b out" gives outDir out and
    // contentRoots {a, b}. The output must be taken off before the table check, which would
    // otherwise look into it as well.
    options.outDir = paths.back();
    paths.pop_back();
    options.contentRoots.assign(paths.begin(), paths.end());
    engine::log::SetConsole(false);  // the loader's own log lines would repeat the problems
    // This has to come before Pack, so that a table problem leaves the output folder as it was.
    if (checkTables && !TablesSound(paths)) return 1;
    auto result = engine::assets::Pack(options);
    for (const std::string& e : result.errors) std::fprintf(stderr, "pack: %s\n", e.c_str());
    // --quiet drops the summary of a successful run; after a failure it is printed all the same,
    // below the errors.
    if (!quiet || !result.Ok())
        std::printf("pack: %d bundles written, %d up to date, %d removed in %s\n", result.written,
                    result.upToDate, result.removed, options.outDir.string().c_str());
    return result.Ok() ? 0 : 1;
}

}  // namespace

QM_TOOL_COMMAND("pack", kUsage, pack);
