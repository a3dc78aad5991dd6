// The scene source that reads scenes from bundles: scene <Name> is asset <Name> of bundle lower(<Name>).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/assets/PrefabTemplate.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneManager.h"

namespace engine::assets {

// `bundleDir` is asked on every load (it may change after start-up). The bundle is opened outside any
// reference counting, read and closed again; its errors are logged and the load fails.
SceneSource MakeBundleSceneSource(std::function<std::string()> bundleDir, std::uint64_t prefixLength);

// Resolves "prefab" references in scene and prefab data from prefab <Name> of bundle lower(<Name>),
// opened outside any reference counting. Each template is read once and kept.
PrefabResolver MakeBundlePrefabResolver(std::function<std::string()> bundleDir, std::uint64_t prefixLength);

// Reads model <Name> from the one bundle `bundleName` that holds every model; the bundle is opened on
// first use and kept open. An unknown model logs an error and fails.
ModelCache::Loader MakeBundleModelLoader(std::function<std::string()> bundleDir, std::uint64_t prefixLength,
                                         std::string bundleName = "models");

}  // namespace engine::assets
