// The incremental packer: content scan, input fingerprints, bundle and manifest writing.
#include "engine/assets/Packer.h"

#include <fmt/format.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/BundleFile.h"
#include "engine/assets/ContentLayout.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/ObjectTreeJson.h"

namespace engine::assets {
namespace fs = std::filesystem;

namespace {

constexpr const char* kStateFile = ".pack-state";
// The nesting the game's table and language readers take.
constexpr int kMaxTextNesting = 64;

struct StateEntry {
    std::string hash;
    std::uint64_t size = 0;
};

constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::uint64_t fnv(std::uint64_t h, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) h = (h ^ ((value >> (8 * i)) & 0xFF)) * kFnvPrime;
    return h;
}
// Strings end with their length so that ("ab", "c") and ("a", "bc") differ.
std::uint64_t fnv(std::uint64_t h, std::string_view bytes) {
    for (unsigned char c : bytes) h = (h ^ c) * kFnvPrime;
    return fnv(h, std::uint64_t(bytes.size()));
}

std::string fingerprint(const std::string& bundle, const std::vector<ContentFile>& files,
                        std::uint64_t prefix, std::string& error) {
    std::uint64_t h = 14695981039346656037ull;
    h = fnv(h, std::uint64_t(kBundleVersion));
    h = fnv(h, prefix);
    h = fnv(h, std::string_view(bundle));
    for (const ContentFile& f : files) {
        struct stat st {};
        if (::stat(f.source.c_str(), &st) != 0) {
            error = fmt::format("{}: cannot read: {}", f.source.string(), std::strerror(errno));
            return {};
        }
        std::uint64_t size = std::uint64_t(st.st_size);
        std::uint64_t time =
            std::uint64_t(st.st_mtim.tv_sec) * 1000000000ull + std::uint64_t(st.st_mtim.tv_nsec);
        h = fnv(h, std::string_view(f.name));
        h = fnv(h, std::string_view(f.ext));
        h = fnv(h, std::uint64_t(f.type));
        h = fnv(h, std::string_view(f.source.string()));
        h = fnv(h, std::uint64_t(size));
        h = fnv(h, time);
    }
    return fmt::format("{:016x}", h);
}

std::map<std::string, StateEntry> readState(const fs::path& dir) {
    std::map<std::string, StateEntry> state;
    std::ifstream in(dir / kStateFile);
    std::string bundle;
    StateEntry e;
    while (in >> bundle >> e.hash >> e.size) state[bundle] = e;
    return state;
}

bool writeState(const fs::path& dir, const std::map<std::string, StateEntry>& state) {
    std::ofstream out(dir / kStateFile, std::ios::trunc);
    for (auto& [bundle, e] : state) out << bundle << ' ' << e.hash << ' ' << e.size << '\n';
    return bool(out);
}

bool readFile(const fs::path& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Table and language texts nest a few levels; the game refuses deeper ones, so the packer does too.
bool checkTextNesting(const ContentFile& f, std::string_view text, std::string& error) {
    if (f.ext != ".json" && f.ext != ".txt") return true;
    std::string_view start =
        text.substr(std::min(text.find_first_not_of(" \t\r\n\xEF\xBB\xBF"), text.size()));
    if (start.empty() || (start[0] != '[' && start[0] != '{')) return true;
    if (JsonNestingDepth(text, kMaxTextNesting) <= kMaxTextNesting) return true;
    error = fmt::format("JSON nested more than {} levels deep", kMaxTextNesting);
    return false;
}

bool packBundle(const fs::path& out, const std::vector<ContentFile>& files, std::uint64_t prefix,
                std::vector<std::string>& errors) {
    BundleWriter writer;
    bool ok = true;
    for (const ContentFile& f : files) {
        std::vector<std::uint8_t> bytes;
        if (!readFile(f.source, bytes)) {
            errors.push_back(fmt::format("{}: cannot read", f.source.string()));
            ok = false;
            continue;
        }
        std::string error;
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        std::string rootName;
        if ((f.type == AssetType::Prefab && !ValidatePrefabJson(text, error, &rootName)) ||
            (f.type == AssetType::Scene && !ValidateSceneJson(text, error)) ||
            (f.type == AssetType::Text && !checkTextNesting(f, text, error))) {
            errors.push_back(fmt::format("{}: {}", f.authored.string(), error));
            ok = false;
            continue;
        }
        // Pools and loads find a template by its asset name, so its root must carry that name.
        if (f.type == AssetType::Prefab && rootName != f.name) {
            errors.push_back(fmt::format("{}: the root object is named \"{}\", not \"{}\" like its file",
                                         f.authored.string(), rootName, f.name));
            ok = false;
            continue;
        }
        writer.Add(f.name, f.ext, f.type, std::move(bytes));
    }
    if (!ok) return false;
    std::string error;
    if (!writer.Write(out.string(), prefix, error)) {
        errors.push_back(error);
        return false;
    }
    return true;
}

}  // namespace

PackResult Pack(const PackOptions& options) {
    PackResult result;
    ContentScan scan = ScanContent(options.contentRoots);
    result.errors = scan.errors;
    if (scan.bundles.count(ToLower(kManifestBundleName)))
        result.errors.push_back(
            fmt::format("no content may use the bundle name \"{}\", which is the manifest's",
                        ToLower(kManifestBundleName)));
    if (!result.Ok()) return result;

    std::error_code ec;
    fs::create_directories(options.outDir, ec);
    if (ec) {
        result.errors.push_back(fmt::format("{}: cannot create: {}", options.outDir.string(), ec.message()));
        return result;
    }
    std::map<std::string, StateEntry> old =
        options.force ? std::map<std::string, StateEntry>{} : readState(options.outDir);
    std::map<std::string, StateEntry> state;
    AssetBundleManifest manifest;
    bool changed = false;
    for (const auto& [bundle, files] : scan.bundles) {
        std::string error;
        std::string hash = fingerprint(bundle, files, options.prefixLength, error);
        if (hash.empty()) {
            result.errors.push_back(error);
            continue;
        }
        fs::path out = options.outDir / bundle;
        auto it = old.find(bundle);
        std::uint64_t size = fs::exists(out, ec) ? fs::file_size(out, ec) : ~0ull;
        if (it != old.end() && it->second.hash == hash && it->second.size == size) {
            ++result.upToDate;
        } else {
            if (!packBundle(out, files, options.prefixLength, result.errors)) continue;
            size = fs::file_size(out, ec);
            ++result.written;
            changed = true;
        }
        state[bundle] = {hash, size};
        manifest.entries.push_back({bundle, hash, int(files.size())});
    }
    for (const auto& [bundle, entry] : old) {
        if (state.count(bundle)) continue;
        fs::remove(options.outDir / bundle, ec);
        ++result.removed;
        changed = true;
    }
    if (!result.Ok()) {
        // Keep what was written so far, but forget what failed so that the next pack retries it.
        writeState(options.outDir, state);
        return result;
    }
    fs::path manifestPath = options.outDir / kManifestBundleName;
    if (changed || !fs::exists(manifestPath, ec) || old.empty()) {
        BundleWriter writer;
        writer.Add(kManifestAssetName, "", AssetType::Manifest, manifest.Serialize());
        std::string error;
        if (!writer.Write(manifestPath.string(), options.prefixLength, error)) result.errors.push_back(error);
    }
    if (!writeState(options.outDir, state))
        result.errors.push_back(fmt::format("{}: cannot write the pack state", options.outDir.string()));
    return result;
}

}  // namespace engine::assets
