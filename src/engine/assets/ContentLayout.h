// Which bundle and asset each authored file becomes: the layout rule of the content folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetType.h"

namespace engine::assets {

// CONTENT/<kind>/<Name>.<ext>           -> asset <Name> in bundle lower(<Name>)
// CONTENT/<kind>/<Bundle>/.../<Name>.<ext> -> asset <Name> in bundle lower(<Bundle>)
// The kind folder gives the asset type; only the kind's extensions are packed, so scripts and notes
// can sit beside the data. <Name> is the file name without its last extension ("CN.txt" is asset
// "CN", which also answers to "CN.txt"). A file "<Name>.<ext>.ref" holds the path of the real input
// (relative to the .ref file), for inputs that live outside the repository such as system fonts.
// Tables and languages are flat: each file directly in the folder is a bundle of its own, and their
// subfolders hold the sources the files are generated from, which are not packed.
struct ContentKind {
    const char* folder;
    AssetType type;
    std::vector<std::string> extensions;  // lower case, with the dot
    bool flat = false;
};
const std::vector<ContentKind>& ContentKinds();

struct ContentFile {
    std::filesystem::path authored;  // the file in the content folder
    std::filesystem::path source;    // where the bytes come from (differs for .ref files)
    std::string bundle;              // lower case
    std::string name;
    std::string ext;
    AssetType type = AssetType::Binary;
};

struct ContentScan {
    std::map<std::string, std::vector<ContentFile>> bundles;  // by bundle name, assets sorted by name
    std::vector<std::string> errors;
};

// Walks every root in order; the same asset (bundle, name, type) from two files is an error.
ContentScan ScanContent(const std::vector<std::filesystem::path>& roots);

std::string ToLower(std::string text);

}  // namespace engine::assets
