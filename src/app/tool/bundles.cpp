// `quillmere-tool bundles list DIR`: every bundle in a bundle folder with its assets and their types.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "Tool.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundlePrefix.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Packer.h"

namespace {
namespace fs = std::filesystem;
using namespace engine::assets;

// Returns 1 if a bundle fails to load, the manifest cannot be read or a listed bundle is absent,
// else 0. A failure is printed and counted but does not stop the loop, so one run shows them all.
int list(const fs::path& dir, std::uint64_t prefix) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::fprintf(stderr, "bundles: %s is not a folder\n", dir.string().c_str());
        return 1;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        std::string n = e.path().filename().string();
        // Hidden files and .tmp files are passed over, so they are neither loaded nor counted as
        // errors.
        if (e.is_regular_file() && n[0] != '.' && !n.ends_with(".tmp")) files.push_back(e.path());
    }
    // directory_iterator promises no order; sorting keeps the output the same from run to run.
    std::sort(files.begin(), files.end());
    int bad = 0;
    std::vector<std::string> present;
    std::optional<AssetBundleManifest> manifest;
    for (const fs::path& file : files) {
        std::string error;
        auto bundle = AssetBundle::LoadFromFile(file.string(), prefix, error);
        if (!bundle) {
            std::printf("%s: error: %s\n", file.filename().string().c_str(), error.c_str());
            ++bad;
            continue;
        }
        // Reached only by bundles that loaded. One that fails and is listed in the manifest
        // therefore gives two lines: its load error here and "missing" below.
        present.push_back(bundle->Name());
        std::uint64_t total = 0;
        for (const IndexEntry& a : bundle->Index()) total += a.size;
        std::printf("%s  %zu asset%s  %llu bytes\n", bundle->Name().c_str(), bundle->Index().size(),
                    bundle->Index().size() == 1 ? "" : "s", static_cast<unsigned long long>(total));
        for (const IndexEntry& a : bundle->Index())
            std::printf("  %-12s %s%s  %llu bytes\n", std::string(TypeName(a.type)).c_str(), a.name.c_str(),
                        a.ext.c_str(), static_cast<unsigned long long>(a.size));
        if (bundle->Name() == kManifestBundleName) {
            if (auto asset = bundle->LoadAsset(kManifestAssetName, AssetType::Manifest, error))
                manifest = AssetBundleManifest::Parse(asset->Text(), error);
            if (!manifest) {
                std::printf("%s: error: %s\n", bundle->Name().c_str(), error.c_str());
                ++bad;
            }
        }
    }
    // A folder with no manifest bundle gets just this warning and can still end with 0. A manifest
    // that was found but could not be read prints the warning too, after its own error.
    if (!manifest) {
        std::printf("warning: no manifest \"%s\" in %s\n", kManifestBundleName, dir.string().c_str());
    } else {
        for (const ManifestEntry& e : manifest->entries) {
            // The check runs one way: a bundle that lies in the folder but is not in the manifest
            // raises nothing.
            if (std::find(present.begin(), present.end(), e.name) == present.end()) {
                std::printf("%s: error: listed in the manifest but missing\n", e.name.c_str());
                ++bad;
            }
        }
    }
    return bad ? 1 : 0;
}

int bundles(const std::vector<std::string>& args) {
    std::uint64_t prefix = kDefaultBundlePrefix;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--prefix" && i + 1 < args.size()) {
            const std::string& v = args[++i];
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), prefix);
            // from_chars stops at the first character it cannot use, so the end pointer is
            // compared as well: "12k" parses as 12 but stops at the k and is refused.
            if (ec != std::errc() || p != v.data() + v.size()) {
                std::fprintf(stderr, "bundles: --prefix needs a byte count, not %s\n", v.c_str());
                return 2;
            }
        } else {
            rest.push_back(args[i]);
        }
    }
    // The option may stand before or after the other words: "list --prefix 8 DIR" and "--prefix 8
    // list DIR" both leave {list, DIR} here.
    if (rest.size() != 2 || rest[0] != "list") {
        std::fputs("usage: quillmere-tool bundles list [--prefix N] DIR\n", stderr);
        return 2;
    }
    return list(rest[1], prefix);
}

}  // namespace

QM_TOOL_COMMAND("bundles", "bundles list [--prefix N] DIR", bundles);
