// Packs the content folders into a bundle folder, rewriting only bundles whose inputs changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/ArtAtlas.h"

namespace engine::assets {

// Name of the manifest bundle's file in the bundle folder.
inline constexpr const char* kManifestBundleName = "Andriod";

struct PackOptions {
    std::vector<std::filesystem::path> contentRoots;
    std::filesystem::path outDir;  // the bundle folder itself
    std::uint64_t prefixLength = 0;
    bool force = false;  // rewrite every bundle
    // Vector art (CONTENT/art/<Bundle>/<Name>.svg) becomes one atlas per bundle: texture <Bundle> and
    // its index, atlas <Bundle>, each picture drawn at `artScale` pixels per SVG unit (twice the canvas
    // size, so a dense screen shows it sharp). Without a rasteriser, art is an error.
    SvgRasteriser rasteriseSvg;
    float artScale = 2;
};

struct PackResult {
    int written = 0;
    int upToDate = 0;
    int removed = 0;
    std::vector<std::string> errors;  // each names its file or bundle
    bool Ok() const { return errors.empty(); }
};

// Bundles are named and filled by the content layout rule (ContentLayout.h). A bundle is skipped
// when the names, sizes and times of its inputs, the prefix and the format match the last pack and
// its file is still there; bundles whose content vanished are deleted. The manifest is rewritten
// whenever anything changed. Prefabs and scenes are checked before they are packed. The pack is written
// into a folder beside `outDir` and swapped in only when all of it succeeded: a pack with any error leaves
// `outDir` exactly as it was.
PackResult Pack(const PackOptions& options);

}  // namespace engine::assets
