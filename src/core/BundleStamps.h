// The bundle manifest's fingerprints, kept after the asset manager's start-up drops the manifest itself.
#pragma once

#include <string>
#include <string_view>

namespace core {

// The fingerprint of a bundle's inputs as the last AssetMgr::Init read it from the manifest; empty when the
// manifest lists no such bundle or the manager was reset since.
std::string BundleStamp(std::string_view bundle);

}  // namespace core
