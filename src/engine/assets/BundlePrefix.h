// The length of the filler in front of every bundle file: a build setting (QM_BUNDLE_KEY) with a default.
#pragma once

#include <cstdint>

#ifndef QM_BUNDLE_KEY
#define QM_BUNDLE_KEY 32
#endif

namespace engine::assets {
inline constexpr std::uint64_t kDefaultBundlePrefix = QM_BUNDLE_KEY;
}
