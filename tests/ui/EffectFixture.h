// The interface world of PanelFixture plus the campus effects: the effect templates packed from the
// shipped prefab files, the pools, an effect manager, a scene-anchor skeleton and a log of the steps the
// stand-ins saw.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "PanelFixture.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "core/PoolMgr.h"
#include "core/StandIns.h"
#include "engine/assets/BundlePrefix.h"
#include "engine/assets/Packer.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/ModelRenderer.h"
#include "ui/CoveringPanel.h"
#include "ui/EffectMgr.h"
#include "ui/EffectObject.h"

class EffectFixture : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        core::AssetMgr::RegisterComponents();
        namespace fs = std::filesystem;
        fs::create_directories(bundles.path() / "content" / "prefabs");
        for (const char* name : {"roomupgrade_eff", "roomupgrade_eff_more", "room_eff", "promote1_up",
                                 "promote2_up", "lockerupEff", "cashierdesk", "promote_eff", "PromoteFail",
                                 "zerivizieff", "ClassRoomPromote_Eff", "Money_Eff", "MoneyPool_Eff",
                                 "PromoteGold_Eff", "Chip_Eff", "scenemodeleffertpos_1"})
            fs::copy_file(Prefabs() / (std::string(name) + ".json"),
                          bundles.path() / "content" / "prefabs" / (std::string(name) + ".json"));
        engine::assets::PackOptions o;
        o.contentRoots = {bundles.path() / "content"};
        o.outDir = bundles.path() / "StreamingAssets/AllAssetBundles/Andriod";
        o.prefixLength = engine::assets::kDefaultBundlePrefix;
        ASSERT_TRUE(engine::assets::Pack(o).Ok());
        core::AB_ResFilePath::SetStreamingAssetPath((bundles.path() / "StreamingAssets").string());
        core::AssetMgr::Instance().Reset();
        core::AssetMgr::Instance().Init(core::AssetLoadMode::AssetBundleMode);

        auto* manager = engine::GameObject::Create("Manager");
        engine::DontDestroyOnLoad(manager);
        manager->AddComponent<engine::pool::SpawnPool>();
        manager->AddComponent<core::PoolMgr>();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({-20, 30, -20});
        cam->transform().SetRotation(engine::CameraView::Isometric(38, 45));
        cam->AddComponent<engine::Camera>();
        // The anchors of two classroom slots, as the scene has them.
        auto* local = engine::GameObject::Create("LocalMgr");
        auto* rooms = engine::GameObject::Create("ClassRoom", &local->transform());
        for (int slot = 1; slot <= 2; ++slot) {
            auto* a = engine::GameObject::Create("ClassRoom_" + std::to_string(slot), &rooms->transform());
            a->transform().SetPosition({10.0f * slot, 0, 5});
            engine::GameObject::Create("Model", &a->transform());
            engine::GameObject::Create("Seats", &a->transform());
        }
        effects = engine::GameObject::Create("EffectMgr")->AddComponent<ui::EffectMgr>();
        ui::EffectMgr::UpRoomEffIng = false;
        ui::EffectMgr::UpRoomEffOverAction.clear();
        core::standin::Trace = [this](std::string_view call) { steps.emplace_back(call); };
        log.Clear();
    }
    void TearDown() override {
        core::standin::Trace = nullptr;
        PanelFixture::TearDown();
        core::AssetMgr::Instance().Reset();
    }
    void Seconds(double s) { Frames(int(s * 45 + 0.5)); }
    bool Covered() { return ui::UIMgr::IsShowing<ui::CoveringPanel>(); }
    // The steps seen so far, then forgotten.
    std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

    testutil::TempDir bundles;
    testutil::LogCapture log;
    ui::EffectMgr* effects = nullptr;
    std::vector<std::string> steps;
};
