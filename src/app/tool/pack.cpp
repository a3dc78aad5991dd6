// `quillmere-tool pack CONTENT... OUT`: packs content folders into the bundle folder OUT.
#include <charconv>
#include <cstdio>

#include "Tool.h"
#include "engine/assets/BundlePrefix.h"
#include "engine/assets/Packer.h"

namespace {

int pack(const std::vector<std::string>& args) {
    engine::assets::PackOptions options;
    options.prefixLength = engine::assets::kDefaultBundlePrefix;
    std::vector<std::string> paths;
    bool quiet = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--force") {
            options.force = true;
        } else if (args[i] == "--quiet") {
            quiet = true;
        } else if (args[i] == "--prefix" && i + 1 < args.size()) {
            const std::string& v = args[++i];
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), options.prefixLength);
            if (ec != std::errc() || p != v.data() + v.size()) {
                std::fprintf(stderr, "pack: --prefix needs a byte count, not %s\n", v.c_str());
                return 2;
            }
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.size() < 2) {
        std::fputs("usage: quillmere-tool pack [--prefix N] [--force] [--quiet] CONTENT... OUT\n", stderr);
        return 2;
    }
    options.outDir = paths.back();
    paths.pop_back();
    options.contentRoots.assign(paths.begin(), paths.end());
    auto result = engine::assets::Pack(options);
    for (const std::string& e : result.errors) std::fprintf(stderr, "pack: %s\n", e.c_str());
    if (!quiet || !result.Ok())
        std::printf("pack: %d bundles written, %d up to date, %d removed in %s\n", result.written,
                    result.upToDate, result.removed, options.outDir.string().c_str());
    return result.Ok() ? 0 : 1;
}

}  // namespace

QM_TOOL_COMMAND("pack", "pack [--prefix N] [--force] [--quiet] CONTENT... OUT", pack);
