// The incremental packer: content scan, input fingerprints, bundle and manifest writing.
#include "engine/assets/Packer.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <stdio.h>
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

// Packs content in a work folder beside the output and then exchanges the two. Pack scans the
// content, seedWorkFolder fills the work folder with the previous bundles, and packInto compares
// each bundle's fingerprint with the state file kept among them, calling packBundle for those that
// differ. The manifest and the new state are written last, and swapIn runs only if no error was
// collected. Errors gather in one list so that a single run can report problems from several
// bundles.
constexpr const char* kStateFile = ".pack-state";
// The nesting the game's table and language readers take.
constexpr int kMaxTextNesting = 64;

// What the last pack recorded for a bundle: the fingerprint of its inputs, and the size of the
// bundle file written, which shows when that file was cut short or replaced.
struct StateEntry {
    std::string hash;
    std::uint64_t size = 0;
};

// The multiplier of 64-bit FNV-1a. The hash relies on unsigned multiplication wrapping at 64 bits.
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// Feeds the eight bytes lowest first by shifting, so the result doesn't depend on the machine's
// byte order: 0x0102 goes in as 02, 01 and six zeros.
std::uint64_t fnv(std::uint64_t h, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) h = (h ^ ((value >> (8 * i)) & 0xFF)) * kFnvPrime;
    return h;
}
// Strings end with their length so that ("ab", "c") and ("a", "bc") differ.
std::uint64_t fnv(std::uint64_t h, std::string_view bytes) {
    // Unsigned, because a negative char would be sign-extended and change the upper bits of the
    // hash as well.
    for (unsigned char c : bytes) h = (h ^ c) * kFnvPrime;
    return fnv(h, std::uint64_t(bytes.size()));
}

// Hashes what decides the bundle's bytes, using each file's size and time instead of its contents,
// so that an unchanged bundle costs no reading. The order of files counts. An empty result means
// failure, with the reason in error; a real fingerprint has 16 digits.
std::string fingerprint(const std::string& bundle, const std::vector<ContentFile>& files,
                        std::uint64_t prefix, float artScale, std::string& error) {
    std::uint64_t h = 14695981039346656037ull;
    // A new format version, art scale or prefix changes the fingerprint of every bundle, so all of
    // them are packed again, including those without art.
    h = fnv(h, std::uint64_t(kBundleVersion));
    // The scale goes in as whole thousandths: 2 gives 2000 and 1.25 gives 1250.
    h = fnv(h, std::uint64_t(artScale * 1000));
    h = fnv(h, prefix);
    h = fnv(h, std::string_view(bundle));
    for (const ContentFile& f : files) {
        struct stat st {};
        if (::stat(f.source.c_str(), &st) != 0) {
            error = fmt::format("{}: cannot read: {}", f.source.string(), std::strerror(errno));
            return {};
        }
        std::uint64_t size = std::uint64_t(st.st_size);
        // Whole seconds and the nanosecond part become one number: 5 s and 20 ns give 5000000020.
        // Two edits within the same second can thus still differ.
        std::uint64_t time =
            std::uint64_t(st.st_mtim.tv_sec) * 1000000000ull + std::uint64_t(st.st_mtim.tv_nsec);
        h = fnv(h, std::string_view(f.name));
        h = fnv(h, std::string_view(f.ext));
        h = fnv(h, std::uint64_t(f.type));
        // The path is part of the hash, so content that moved to another folder is packed again
        // even if its size and time stayed the same.
        h = fnv(h, std::string_view(f.source.string()));
        h = fnv(h, std::uint64_t(size));
        h = fnv(h, time);
    }
    return fmt::format("{:016x}", h);
}

// A missing state file gives an empty map, and so a full pack. Fields are split at whitespace, and
// reading stops at the first line that doesn't fit; bundles after it count as unknown and are
// packed again.
std::map<std::string, StateEntry> readState(const fs::path& dir) {
    std::map<std::string, StateEntry> state;
    std::ifstream in(dir / kStateFile);
    std::string bundle;
    StateEntry e;
    while (in >> bundle >> e.hash >> e.size) state[bundle] = e;
    return state;
}

bool writeState(const fs::path& dir, const std::map<std::string, StateEntry>& state) {
    // The work folder shares its files with the output by hard links: replace the file, never write into it.
    std::error_code ec;
    fs::remove(dir / kStateFile, ec);
    std::ofstream out(dir / kStateFile, std::ios::trunc);
    for (auto& [bundle, e] : state) out << bundle << ' ' << e.hash << ' ' << e.size << '\n';
    return bool(out);
}

// An empty file is a success with no bytes. Whatever out held before is replaced.
bool readFile(const fs::path& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Table and language texts nest a few levels; the game refuses deeper ones, so the packer does too.
bool checkTextNesting(const ContentFile& f, std::string_view text, std::string& error) {
    if (f.ext != ".json" && f.ext != ".txt") return true;
    // A blank text makes the search return npos, which substr would reject with an exception; min
    // turns it into the text's length and so into an empty start.
    std::string_view start =
        text.substr(std::min(text.find_first_not_of(" \t\r\n\xEF\xBB\xBF"), text.size()));
    // Only text that opens like JSON is measured, so brackets in plain prose can't get a file
    // refused.
    if (start.empty() || (start[0] != '[' && start[0] != '{')) return true;
    if (JsonNestingDepth(text, kMaxTextNesting) <= kMaxTextNesting) return true;
    error = fmt::format("JSON nested more than {} levels deep", kMaxTextNesting);
    return false;
}

// The bundle's SVG pictures, rasterised and packed into its atlas texture and index.
bool packArt(const std::string& bundle, const std::vector<ContentFile>& files, const PackOptions& options,
             BundleWriter& writer, std::vector<std::string>& errors) {
    std::vector<ArtPicture> pictures;
    for (const ContentFile& f : files) {
        // The exact opposite of the skip in packBundle. The two tests must change together, or a
        // picture would be packed twice or not at all.
        if (f.type != AssetType::SpriteAtlas || f.ext != ".svg") continue;
        if (!options.rasteriseSvg) {
            errors.push_back(fmt::format("{}: no SVG rasteriser to draw it with", f.authored.string()));
            return false;
        }
        std::vector<std::uint8_t> bytes;
        ArtPicture picture{f.name, {}};
        std::string error;
        if (!readFile(f.source, bytes)) {
            errors.push_back(fmt::format("{}: cannot read", f.source.string()));
            return false;
        }
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // An empty image is an error even when the rasteriser reports success; error may then be
        // blank, which is why the message falls back to "draws nothing".
        if (!options.rasteriseSvg(text, options.artScale, picture.image, error) || picture.image.Empty()) {
            errors.push_back(
                fmt::format("{}: {}", f.authored.string(), error.empty() ? "draws nothing" : error));
            return false;
        }
        pictures.push_back(std::move(picture));
    }
    // A bundle without pictures is not an error and gets no atlas.
    if (pictures.empty()) return true;
    PackedAtlas atlas;
    std::string error;
    if (!PackAtlas(std::move(pictures), options.artScale, atlas, error)) {
        errors.push_back(fmt::format("art bundle {}: {}", bundle, error));
        return false;
    }
    // Texture and index share the bundle's name and are told apart by extension and type.
    writer.Add(bundle, ".png", AssetType::Texture, std::move(atlas.png));
    writer.Add(bundle, ".json", AssetType::SpriteAtlas, std::string_view(atlas.index));
    return true;
}

// Checks and collects the files, then writes the bundle in one go. A bad file doesn't stop the
// loop, so one run reports the faulty files together, but a single failure, in the art or
// elsewhere, keeps the bundle from being written.
bool packBundle(const fs::path& out, const std::string& bundle, const std::vector<ContentFile>& files,
                const PackOptions& options, std::vector<std::string>& errors) {
    const std::uint64_t prefix = options.prefixLength;
    BundleWriter writer;
    bool ok = packArt(bundle, files, options, writer, errors);
    for (const ContentFile& f : files) {
        if (f.type == AssetType::SpriteAtlas && f.ext == ".svg") continue;
        std::vector<std::uint8_t> bytes;
        if (!readFile(f.source, bytes)) {
            errors.push_back(fmt::format("{}: cannot read", f.source.string()));
            ok = false;
            continue;
        }
        std::string error;
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        std::string rootName;
        // Each line pairs an asset type with its check, so other types go in as raw bytes. Only
        // the prefab check fills rootName.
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
        // text looks into bytes, so the move has to come after the last use of text.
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

// Packs the scanned content into `dir`, which starts as a copy of the previous output.
void packInto(const PackOptions& options, const ContentScan& scan, const fs::path& dir, PackResult& result) {
    std::error_code ec;
    // With force the old state counts as empty, so no bundle can pass as up to date.
    std::map<std::string, StateEntry> old =
        options.force ? std::map<std::string, StateEntry>{} : readState(dir);
    std::map<std::string, StateEntry> state;
    AssetBundleManifest manifest;
    bool changed = false;
    for (const auto& [bundle, files] : scan.bundles) {
        std::string error;
        std::string hash = fingerprint(bundle, files, options.prefixLength, options.artScale, error);
        // The loop goes on after a failure to find errors in the remaining bundles too.
        if (hash.empty()) {
            result.errors.push_back(error);
            continue;
        }
        fs::path out = dir / bundle;
        auto it = old.find(bundle);
        // A missing file gets the largest 64-bit value, which matches no recorded size, so the
        // bundle is written again.
        std::uint64_t size = fs::exists(out, ec) ? fs::file_size(out, ec) : ~0ull;
        // Skipping needs a known bundle, equal inputs and an equal file size. A file recorded at
        // 4096 bytes but now 1000 long is packed again although its inputs are the same.
        if (it != old.end() && it->second.hash == hash && it->second.size == size) {
            ++result.upToDate;
        } else {
            if (!packBundle(out, bundle, files, options, result.errors)) continue;
            size = fs::file_size(out, ec);
            ++result.written;
            changed = true;
        }
        state[bundle] = {hash, size};
        manifest.entries.push_back({bundle, hash, int(files.size())});
    }
    for (const auto& [bundle, entry] : old) {
        // A bundle that failed above is missing from state as well and is removed here, but only
        // from the work folder: its error keeps that folder from being swapped in.
        if (state.count(bundle)) continue;
        fs::remove(dir / bundle, ec);
        ++result.removed;
        changed = true;
    }
    // After an error the work folder is thrown away, so a manifest and state for it would be
    // wasted.
    if (!result.Ok()) return;
    fs::path manifestPath = dir / kManifestBundleName;
    // An empty old state stands for a first or forced pack, which writes the manifest even when
    // there was no bundle to pack.
    if (changed || !fs::exists(manifestPath, ec) || old.empty()) {
        BundleWriter writer;
        writer.Add(kManifestAssetName, "", AssetType::Manifest, manifest.Serialize());
        std::string error;
        if (!writer.Write(manifestPath.string(), options.prefixLength, error)) result.errors.push_back(error);
    }
    // The state lies in the work folder and is swapped in with the bundles it describes, so the
    // two can't drift apart when a pack fails.
    if (!writeState(dir, state))
        result.errors.push_back(fmt::format("{}: cannot write the pack state", options.outDir.string()));
}

// The work folder starts as the previous output, its files hard-linked (copied where links fail): bundles
// that are up to date stay as they were, and the packer only ever replaces a file whole.
bool seedWorkFolder(const fs::path& out, const fs::path& work, std::string& error) {
    std::error_code ec;
    fs::create_directories(work, ec);
    if (ec) {
        error = fmt::format("{}: cannot create: {}", work.string(), ec.message());
        return false;
    }
    // On a first pack there is nothing to carry over, and the work folder starts empty.
    if (!fs::exists(out, ec)) return true;
    if (!fs::is_directory(out, ec)) {
        error = fmt::format("{}: not a folder", out.string());
        return false;
    }
    // The iterator gives a folder before its contents, so the target folder exists by the time its
    // files are linked.
    for (auto it = fs::recursive_directory_iterator(out, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        fs::path to = work / fs::relative(it->path(), out);
        if (it->is_directory()) {
            fs::create_directories(to, ec);
        } else {
            fs::create_hard_link(it->path(), to, ec);
            // A copy that succeeds clears ec, so a failed link alone doesn't end the loop.
            if (ec) fs::copy_file(it->path(), to, ec);
        }
        if (ec) break;
    }
    if (ec) error = fmt::format("{}: cannot copy the previous bundles: {}", out.string(), ec.message());
    return !ec;
}

// Puts the finished work folder in the output's place; the previous output goes where the work was.
bool swapIn(const fs::path& work, const fs::path& out, std::string& error) {
    std::error_code ec;
    if (!fs::exists(out, ec)) {
        fs::rename(work, out, ec);
    } else if (::renameat2(AT_FDCWD, work.c_str(), AT_FDCWD, out.c_str(), RENAME_EXCHANGE) != 0) {
        // No atomic exchange on this file system: two renames, the old folder out of the way first.
        fs::path old = work;
        // Appends to the name without a separator: ".Bundles.packing" becomes
        // ".Bundles.packing.old", still beside the output.
        old += ".old";
        fs::remove_all(old, ec);
        fs::rename(out, old, ec);
        if (!ec) fs::rename(work, out, ec);
        if (ec) {
            std::error_code back;
            // If the output's place is empty, the second rename failed, and the old folder goes
            // back. The separate error code keeps the first failure in ec for the message.
            if (!fs::exists(out, back)) fs::rename(old, out, back);
        } else {
            fs::remove_all(old, ec);
            // The new bundles are in place by now, so a leftover that can't be deleted doesn't
            // count as a failed pack.
            ec.clear();
        }
    }
    if (ec) error = fmt::format("{}: cannot put the new bundles in place: {}", out.string(), ec.message());
    return !ec;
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
    // Scan errors end the pack here, before anything on disk is touched.
    if (!result.Ok()) return result;

    // Everything is written into a folder beside the output and swapped in only when all of it succeeded:
    // a failed pack leaves the previous bundles exactly as they were.
    fs::path out = fs::absolute(options.outDir).lexically_normal();
    // A trailing slash survives normalising and leaves an empty file name: "/game/Bundles/"
    // becomes "/game/Bundles", and the work folder "/game/.Bundles.packing". Without this step the
    // work folder would land inside the output.
    if (out.filename().empty()) out = out.parent_path();
    fs::path work = out.parent_path() / ("." + out.filename().string() + ".packing");
    std::error_code ec;
    // Clears what an interrupted pack may have left, so that old files don't mix with the new
    // seed.
    fs::remove_all(work, ec);
    std::string error;
    if (seedWorkFolder(out, work, error)) {
        packInto(options, scan, work, result);
        if (result.Ok() && !swapIn(work, out, error)) result.errors.push_back(error);
    } else {
        result.errors.push_back(error);
    }
    // After an exchange this folder holds the previous output, and after a failure the unfinished
    // pack; neither is needed any more.
    fs::remove_all(work, ec);
    return result;
}

}  // namespace engine::assets
