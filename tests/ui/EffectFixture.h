// The interface world of PanelFixture plus the campus effects: the effect templates packed from the
// shipped prefab files, the pools, an effect manager, the camera rig with its director, a scene-anchor
// skeleton; the sounds played are read back from the audio history.
#pragma once

#include <glm/geometric.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "PanelFixture.h"
#include "composition/Wiring.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "core/PoolMgr.h"
#include "engine/assets/BundlePrefix.h"
#include "engine/assets/Packer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/TouchCamera.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/EventSystem.h"
#include "ui/CoveringPanel.h"
#include "ui/EffectMgr.h"
#include "ui/EffectObject.h"
#include "ui/MusicMgr.h"
#include "world/CameraExcursion.h"
#include "world/LocalMgr.h"

class EffectFixture : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        core::WireRoomSequences();  // the sequences reach the real rooms and camera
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
        cam->AddComponent<engine::TouchCamera>()->SetZoomSize(11.5f);
        camera = cam->AddComponent<world::CameraExcursion>();
        // Look points numbered by kind, so each target is recognisable: entry i of the kind with base b
        // stands at (b, 30, i).
        auto list = [](float base, int n) {
            std::vector<glm::vec3> out;
            for (int i = 0; i < n; ++i) out.push_back(Look(base, i));
            return out;
        };
        camera->LookClassRoomPos = list(kClassRooms, 8);
        camera->LookLiveRoomPos = list(kLiveRooms, 3);
        camera->LookOfficeRoomPos = list(kOffice, 1);
        camera->LookCanTingRoomPos = list(kCanTing, 1);
        camera->LookShopRoomPos = list(kShops, 3);
        camera->LookPromotePos = list(kPromote, 2);
        camera->LookCashCheckPos = list(kCashCheck, 2);
        camera->LookLockerPos = Look(kLocker);
        camera->classRoom7 = list(kBigClassRoom, 5);
        // The anchors of two classroom slots, as the scene has them.
        auto* local = engine::GameObject::Create("LocalMgr");
        auto* rooms = engine::GameObject::Create("ClassRoom", &local->transform());
        for (int slot = 1; slot <= 2; ++slot) {
            auto* a = engine::GameObject::Create("ClassRoom_" + std::to_string(slot), &rooms->transform());
            a->transform().SetPosition({10.0f * slot, 0, 5});
            engine::GameObject::Create("Model", &a->transform());
            engine::GameObject::Create("Seats", &a->transform());
        }
        anchors = local->AddComponent<world::LocalMgr>();
        anchors->classRoomChairInsParentArray = {&rooms->transform().GetChild(0)->gameObject(),
                                                 &rooms->transform().GetChild(1)->gameObject()};
        effects = engine::GameObject::Create("EffectMgr")->AddComponent<ui::EffectMgr>();
        ui::EffectMgr::UpRoomEffIng = false;
        ui::EffectMgr::UpRoomEffOverAction.clear();
        // The sound player with short clips under the names the sequences play; the mixer stays silent.
        engine::Audio::Shutdown();
        engine::Audio::SetSilent(true);
        ui::MusicMgr* music = ui::MusicMgr::Instance();
        for (const char* name : {"newbuild", "getchip", "click", "return"})
            music->allMusicDictionary[name] =
                engine::AudioClip::FromSamples(name, 22050, 1, std::vector<int16_t>(2205, 0));
        engine::Audio::ClearHistory();
        log.Clear();
    }
    void TearDown() override {
        PanelFixture::TearDown();
        core::AssetMgr::Instance().Reset();
        engine::Audio::Shutdown();
        engine::Audio::SetSilent(false);
    }
    // The sounds played since the last call.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> names;
        for (const engine::AudioPlay& p : engine::Audio::History()) names.push_back(p.clip);
        engine::Audio::ClearHistory();
        return names;
    }
    void Seconds(double s) { Frames(int(s * 45 + 0.5)); }
    bool Covered() { return ui::UIMgr::IsShowing<ui::CoveringPanel>(); }
    // A finger put down in the middle of the screen lands on the interface, so it neither taps the campus
    // nor drags the camera.
    bool TouchBlocked() {
        engine::Canvas::ForceUpdateCanvases();
        return engine::EventSystem::Get().RaycastAll({360, 640}) != nullptr;
    }
    static constexpr float kClassRooms = 100, kLiveRooms = 200, kOffice = 300, kCanTing = 400, kShops = 500,
                           kPromote = 600, kCashCheck = 700, kLocker = 1000, kBigClassRoom = 1800;
    static glm::vec3 Look(float base, int i = 0) { return {base, 30, float(i)}; }
    glm::vec3 Rig() const { return camera->transform().position(); }
    // The rig stands at the look point of that kind's entry.
    bool RigAt(float base, int i = 0) const { return glm::distance(Rig(), Look(base, i)) < 1e-3f; }
    float Zoom() const { return camera->GetComponent<engine::TouchCamera>()->zoomSize(); }

    testutil::TempDir bundles;
    testutil::LogCapture log;
    ui::EffectMgr* effects = nullptr;
    world::CameraExcursion* camera = nullptr;
    world::LocalMgr* anchors = nullptr;
};
