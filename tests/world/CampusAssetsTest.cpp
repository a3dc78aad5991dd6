// Every prefab the campus loads by a fixed name is in the packed bundles, so no load of one fails in play.
#include <gtest/gtest.h>

#include <string>

#include "core/AB_ResFilePath.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ContentLayout.h"
#include "save/SerializHelpKey.h"
#include "world/CampusAssets.h"

TEST(CampusAssets, EveryFixedPrefabIsPacked) {
    const std::string dir = QM_BINARY_DIR "/src/app/StreamingAssets/AllAssetBundles/Andriod/";
    for (std::string_view name : world::assets::kFixedPrefabs) {
        std::string error;
        auto bundle = engine::assets::AssetBundle::LoadFromFile(
            dir + engine::assets::ToLower(std::string(name)), save::SerializHelp::GetKey(), error);
        ASSERT_TRUE(bundle) << name << ": " << error;
        EXPECT_TRUE(bundle->LoadAsset(std::string(name), engine::assets::AssetType::Prefab, error))
            << name << ": " << error;
    }
}
