// Walking the content folders and naming bundles and assets after the layout rule.
#include "engine/assets/ContentLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/BundleFile.h"

namespace engine::assets {
namespace fs = std::filesystem;

// Turns content folders into a map from bundle name to the files packed into it. ScanContent runs
// scanKind for each root and each row of this table, then sorts every bundle and looks for
// duplicates once all roots are in. Problems go into the scan's errors while the walk continues,
// so a caller has to look at the errors as well as the bundles.
const std::vector<ContentKind>& ContentKinds() {
    static const std::vector<ContentKind> kinds = {
        {"tables", AssetType::Text, {".json"}, true},
        {"languages", AssetType::Text, {".txt"}, true},
        {"text", AssetType::Text, {".txt", ".json", ".csv"}},
        {"prefabs", AssetType::Prefab, {".json"}},
        {"scenes", AssetType::Scene, {".json"}},
        {"models", AssetType::Model, {".json"}},
        {"textures", AssetType::Texture, {".png", ".jpg"}},
        {"atlases", AssetType::SpriteAtlas, {".json", ".png"}},
        // Vector pictures: each folder's SVGs are rasterised into one atlas at pack time.
        {"art", AssetType::SpriteAtlas, {".svg"}},
        {"fonts", AssetType::Font, {".ttf", ".otf", ".ttc"}},
        {"sounds", AssetType::AudioClip, {".wav", ".ogg", ".json"}},
        {"materials", AssetType::Material, {".json"}},
        {"shaders", AssetType::Shader, {".json", ".glsl"}},
        {"skeletons", AssetType::Skeleton, {".json"}},
        {"data", AssetType::Binary, {".bin", ".json", ".txt"}},
    };
    return kinds;
}

std::string ToLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

namespace {

bool hidden(const fs::path& p) {
    std::string n = p.filename().string();
    return n.empty() || n[0] == '.' || n.back() == '~';
}

std::string trim(std::string s) {
    // A .ref file usually ends in a newline, which would otherwise become part of the path.
    auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && ws(s.back())) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && ws(s[i])) ++i;
    return s.substr(i);
}

void scanKind(const fs::path& root, const ContentKind& kind, ContentScan& scan) {
    fs::path dir = root / kind.folder;
    std::error_code ec;
    // A root need not have every kind folder; a missing one is no error.
    if (!fs::is_directory(dir, ec)) return;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec) break;
        if (hidden(it->path()) || (kind.flat && it->is_directory())) {
            // `continue` alone would skip just the folder's own entry; this also keeps the walk
            // from entering it.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.push_back(it->path());
    }
    // Tested again after the loop, because a failed increment can end the iteration before the
    // test inside it runs.
    if (ec) scan.errors.push_back(fmt::format("{}: cannot walk: {}", dir.string(), ec.message()));
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        ContentFile f;
        f.authored = file;
        f.source = file;
        std::string fileName = file.filename().string();
        bool isRef = fileName.size() > 4 && ToLower(fileName.substr(fileName.size() - 4)) == ".ref";
        // Name and extension come from what precedes ".ref": "Main.ttf.ref" gives name "Main" and
        // extension ".ttf".
        if (isRef) fileName.resize(fileName.size() - 4);
        std::size_t dot = fileName.rfind('.');
        if (dot == std::string::npos || dot == 0) continue;
        f.name = fileName.substr(0, dot);
        f.ext = fileName.substr(dot);
        // Compared in lower case, while f.ext keeps the case of the file name.
        if (std::find(kind.extensions.begin(), kind.extensions.end(), ToLower(f.ext)) ==
            kind.extensions.end())
            continue;
        f.type = kind.type;
        fs::path rel = file.lexically_relative(dir);
        // Only the first folder below the kind counts: "Ui/Menu/Button.json" goes to bundle "ui",
        // while "Button.json" directly in the kind folder goes to "button".
        f.bundle = ToLower(std::distance(rel.begin(), rel.end()) > 1 ? rel.begin()->string() : f.name);
        if (isRef) {
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            fs::path target = trim(text.str());
            if (target.empty()) {
                scan.errors.push_back(fmt::format("{}: empty reference", file.string()));
                continue;
            }
            // A relative target starts from the .ref file's folder, not from the working
            // directory.
            f.source = target.is_absolute() ? target : file.parent_path() / target;
            if (!fs::is_regular_file(f.source, ec)) {
                scan.errors.push_back(
                    fmt::format("{}: refers to {}, which does not exist", file.string(), f.source.string()));
                continue;
            }
        }
        scan.bundles[f.bundle].push_back(std::move(f));
    }
}

}  // namespace

ContentScan ScanContent(const std::vector<fs::path>& roots) {
    ContentScan scan;
    for (const fs::path& root : roots) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) {
            scan.errors.push_back(fmt::format("{}: not a folder", root.string()));
            continue;
        }
        for (const ContentKind& kind : ContentKinds()) scanKind(root, kind, scan);
    }
    for (auto& [bundle, files] : scan.bundles) {
        // Different kinds and roots can feed the same bundle, so this waits until all are scanned.
        // The stable sort keeps scan order among equal names, so the later file is the one
        // reported as second.
        std::stable_sort(files.begin(), files.end(),
                         [](const ContentFile& a, const ContentFile& b) { return a.name < b.name; });
        std::set<std::pair<std::string, AssetType>> seen;
        for (std::size_t i = 0; i < files.size(); ++i) {
            // The extension is not part of the key: textures "Hero.png" and "hero.jpg" clash,
            // while a prefab and a texture may both be "Hero". Both clashing files stay in the
            // list.
            if (!seen.insert({ToLower(files[i].name), files[i].type}).second) {
                scan.errors.push_back(
                    fmt::format("bundle {}: {} asset {} comes from two files (the second is {})", bundle,
                                TypeName(files[i].type), files[i].name, files[i].authored.string()));
            }
        }
    }
    return scan;
}

}  // namespace engine::assets
