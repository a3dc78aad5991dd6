// SerializHelp's key: the length of the prefix written in front of every bundle file and skipped on load.
#pragma once

#include <cstdint>

#include "engine/assets/BundlePrefix.h"

namespace save::SerializHelp {

// The build setting QM_BUNDLE_KEY, which the packer also wrote; the same for every bundle.
inline std::uint64_t GetKey() {
    return engine::assets::kDefaultBundlePrefix;
}

}  // namespace save::SerializHelp
