// Effects in panels: the particle effect chosen for each use and moved onto its element, the promotion
// results shown one after another (none lost while the overlay waits), and skeletons loaded by name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../save/ShippedTables.h"
#include "LogCapture.h"
#include "PanelFixture.h"
#include "classrooms/ClassRoomUpgradePanel.h"
#include "classrooms/MagicRelicPanel.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/BundlePrefix.h"
#include "engine/assets/Packer.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/CoveringPanel.h"
#include "ui/GameSettingPanel.h"
#include "ui/HeadPanel.h"
#include "ui/SkeletonHelp.h"
#include "ui/UIParticlEffMgr.h"
#include "ui/UISkeletonAnimaMgr.h"
#include "world/CameraExcursion.h"

namespace {

using living::PromoteUpSkeletonPanel;
using ui::Eff_pos;
using ui::Eff_type;

// ---- Interface particle effects -------------------------------------------------------------------

class ParticleEffectsTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("Effects");
        holder->SetActive(false);
        for (const char* name : {"CourseIconEff", "SliderEff", "SliderEff2", "GoodsUnlockEff", "UIUnlockEff",
                                 "CantinUnlockEff", "CantinUpEff", "UIUpgradeEff", "TeacherAndStudetUp",
                                 "TeacherUnlock", "FruitUp", "FruitUnlock", "TeacherUp", "SchoolStor"}) {
            engine::GameObject* effect = engine::GameObject::Create(name, &holder->transform());
            auto* particles = engine::GameObject::Create("Particles", &effect->transform())
                                  ->AddComponent<engine::ParticleSystem>();
            particles->playOnAwake = false;
            particles->loop = false;
        }
        effects = holder->AddComponent<ui::UIParticlEffMgr>();
        holder->SetActive(true);
        target = engine::GameObject::Create("UpgradedItem");
        target->transform().SetPosition({120, -40, 0});
    }
    // The effect objects that were moved onto the target and whose particles play.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (int i = 0; i < effects->transform().childCount(); ++i) {
            engine::Transform* effect = effects->transform().GetChild(i);
            auto* particles = effect->GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>();
            if (particles->isPlaying()) {
                EXPECT_EQ(effect->position(), target->transform().position()) << effect->gameObject().name();
                names.push_back(effect->gameObject().name());
            }
        }
        return names;
    }
    ui::UIParticlEffMgr* effects = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(ParticleEffectsTest, EachUseAndKindPlaysItsEffectAtTheTarget) {
    using Names = std::vector<std::string>;
    const struct {
        Eff_pos pos;
        Eff_type type;
        Names playing;
    } cases[] = {
        {Eff_pos::Ef_Comment, Eff_type::Ef_Up, {"UIUpgradeEff"}},
        {Eff_pos::Ef_Comment, Eff_type::Ef_unlock, {"GoodsUnlockEff"}},
        {Eff_pos::Ef_CanTing, Eff_type::Ef_Up, {"UIUpgradeEff"}},
        {Eff_pos::Ef_CanTing, Eff_type::Ef_unlock, {"GoodsUnlockEff"}},
        {Eff_pos::Ef_Teacher, Eff_type::Ef_Up, {}},
        {Eff_pos::Ef_Teacher, Eff_type::Ef_unlock, {"TeacherUnlock"}},
        {Eff_pos::Ef_magician, Eff_type::Ef_Up, {"TeacherAndStudetUp"}},
        {Eff_pos::Ef_magician, Eff_type::Ef_unlock, {"TeacherUnlock"}},
        {Eff_pos::Ef_fruit, Eff_type::Ef_Up, {"FruitUp"}},
        {Eff_pos::Ef_fruit, Eff_type::Ef_unlock, {"FruitUnlock"}},
        {Eff_pos::Ef_ClassRoom, Eff_type::Ef_Up, {}},
        {Eff_pos::Ef_ClassRoom, Eff_type::Ef_unlock, {}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < effects->transform().childCount(); ++i)
            effects->transform()
                .GetChild(i)
                ->GetChild(0)
                ->gameObject()
                .GetComponent<engine::ParticleSystem>()
                ->Stop(true, true);
        effects->PlayUpAndUnlockEff(c.pos, c.type, target);
        EXPECT_EQ(Playing(), c.playing) << int(c.pos) << "/" << int(c.type);
    }
}

TEST_F(ParticleEffectsTest, TheStarEffectPlaysAtTheTargetAndALentEffectComesBack) {
    effects->PlaySchoolStorEff(target);
    EXPECT_EQ(Playing(), std::vector<std::string>{"SchoolStor"});
    // A panel borrows the slider effect under its own element and gives it back.
    effects->SliderEff->transform().SetParent(&target->transform(), false);
    effects->SetEffOriginalPos(effects->SliderEff);
    EXPECT_EQ(effects->SliderEff->transform().parent(), &effects->transform());
    // Nothing to play at, or nothing to play: no effect moves.
    effects->PlayUpAndUnlockEff(Eff_pos::Ef_fruit, Eff_type::Ef_Up, nullptr);
    effects->FruitUp_eff = nullptr;
    effects->PlayUpAndUnlockEff(Eff_pos::Ef_fruit, Eff_type::Ef_Up, target);
    EXPECT_EQ(Playing(), std::vector<std::string>{"SchoolStor"});
}

TEST(ParticleEffectsContent, TheInterfaceRootCarriesEveryEffect) {
    engine::RegisterUiComponents();
    ui::RegisterComponents();
    engine::World world;
    const std::string folder = engine::assets::Resources::Folder();
    engine::assets::Resources::SetFolder(QM_SOURCE_DIR "/content/resources");
    engine::GameObject* root = engine::assets::Resources::Instantiate("UIRoot");
    ASSERT_NE(root, nullptr);
    ui::UIParticlEffMgr* effects = ui::UIParticlEffMgr::Instance();
    ASSERT_NE(effects, nullptr);
    EXPECT_TRUE(effects->transform().IsChildOf(root->transform()));
    for (engine::ParticleSystem* particles :
         {effects->UpgradeSys, effects->UnlockeSys, effects->TeacherAndStudetUp_eff,
          effects->TeacherUnlock_eff, effects->FruitUp_eff, effects->FruitUnlock_eff, effects->CantinUp_eff,
          effects->CantinUnlock_eff, effects->TeacherUp_eff, effects->SchoolStor_eff})
        EXPECT_NE(particles, nullptr);
    for (engine::GameObject* borrowed : {effects->SliderEff, effects->SliderEff2, effects->CourseIconEff,
                                         effects->UIUnlockEff, effects->UIUpgradeEff})
        EXPECT_NE(borrowed, nullptr);
    engine::assets::Resources::SetFolder(folder);
}

// ---- Promotion results ----------------------------------------------------------------------------

class PromotionOverlayTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        skeletons = ui::UISkeletonAnimaMgr::Instance();
        ASSERT_NE(skeletons, nullptr);
        ui::UIMgr::ShowPanel<ui::HeadPanel>();  // the campus screen: only the top bar is up
    }
    PromoteUpSkeletonPanel* Overlay() const { return ui::UIMgr::GetUI<PromoteUpSkeletonPanel>(); }
    bool OverlayShowing() const { return ui::UIMgr::IsShowing<PromoteUpSkeletonPanel>(); }
    // The player closes the result on screen, once its cover (the camera's glide) has gone.
    void Close() {
        ASSERT_TRUE(OverlayShowing());
        Frames(int(1.1 * 45));
        Overlay()->CloseBG_Btn->Press();
    }
    size_t Queued() const { return skeletons->promoteUpID->size(); }
    ui::UISkeletonAnimaMgr* skeletons = nullptr;
};

TEST_F(PromotionOverlayTest, ResultsPromotedWhileTheOverlayShowsPlayInTurn) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<world::CameraExcursion>();
    skeletons->PlayPromoteSkeleton(10000, 10001, 1, true);
    ASSERT_TRUE(OverlayShowing());
    EXPECT_EQ(Overlay()->shownNewID, 10001);
    EXPECT_GT(camera->openCameraDowdtime, 0);  // no dragging while a result shows
    skeletons->PlayPromoteSkeleton(10000, 10002, 2, false);
    skeletons->PlayPromoteSkeleton(10001, 10003, 1, true);
    EXPECT_EQ(Overlay()->shownNewID, 10001);  // the one on screen stays until it is closed
    EXPECT_EQ(Queued(), 3u);
    Close();
    EXPECT_EQ(Overlay()->shownNewID, 10002);
    Close();
    EXPECT_EQ(Overlay()->shownNewID, 10003);
    Close();
    EXPECT_FALSE(OverlayShowing());
    EXPECT_EQ(Queued(), 0u);
    EXPECT_EQ(camera->openCameraDowdtime, 0);
    // A later promotion starts a fresh queue.
    skeletons->PlayPromoteSkeleton(10002, 10004, 3, true);
    EXPECT_TRUE(OverlayShowing());
    EXPECT_EQ(Overlay()->shownNewID, 10004);
    EXPECT_EQ(Queued(), 1u);
}

TEST_F(PromotionOverlayTest, AChangedStudentPromotedShowsTheStudentsFigure) {
    testutil::LogCapture log;
    save::test::LoadShippedTables();  // the figures' rows
    for (int changed : {10021, 10031}) {
        SCOPED_TRACE(changed);
        skeletons->PlayPromoteSkeleton(changed, 10006, 1, true);
        ASSERT_TRUE(OverlayShowing());
        // The robe changes nothing of who it is: the card first loads the student's own figure (10000's
        // skeleton, not one of the changed id), then the new magician's.
        const auto* student = WizardGuide_DataBase::GetPropertyByID(10000);
        const auto* promoted = WizardGuide_DataBase::GetPropertyByID(10006);
        ASSERT_TRUE(student && student->skeletonNaem && promoted && promoted->skeletonNaem);
        EXPECT_EQ(Overlay()->unloadName,
                  (std::vector<std::string>{*student->skeletonNaem, *promoted->skeletonNaem}));
        EXPECT_EQ(Overlay()->shownFigureID, 10006);
        EXPECT_EQ(Overlay()->shownNewID, 10006);
        Close();
        Frames(3 * 45);
    }
    EXPECT_FALSE(log.HasError("DataArray中没有该ID：10021"));
    EXPECT_FALSE(log.HasError("DataArray中没有该ID：10031"));
}

// The heading is the language's "Promotion!" text.
TEST_F(PromotionOverlayTest, TheCardTitleComesFromTheLanguage) {
    std::ifstream in(QM_SOURCE_DIR "/content/languages/FR.txt", std::ios::binary);
    std::string french((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(LanguageMgr::InitLanguagText(french));
    skeletons->PlayPromoteSkeleton(10000, 10001, 1, true);
    ASSERT_TRUE(OverlayShowing());
    engine::Transform* title = Overlay()->transform().FindDeep("Head_Text");
    ASSERT_NE(title, nullptr);
    auto* text = title->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), LanguageMgr::GetTranstion(56, 4));
    EXPECT_EQ(text->text(), "Promu !");
    LanguageMgr::_languageData.LanguageArray.clear();
}

TEST_F(PromotionOverlayTest, ResultsWaitingForAFacilityPanelAreAllKept) {
    ui::UIMgr::ShowPanel<ui::GameSettingPanel>();  // a panel the overlay may not cover
    skeletons->PlayPromoteSkeleton(10000, 10001, 1, true);
    skeletons->PlayPromoteSkeleton(10000, 10002, 4, false);  // the first is still waiting: it stays queued
    EXPECT_FALSE(OverlayShowing());
    EXPECT_EQ(Queued(), 2u);
    ui::UIMgr::HideUI<ui::GameSettingPanel>();
    ASSERT_TRUE(OverlayShowing());
    EXPECT_EQ(Overlay()->shownNewID, 10001);
    Close();
    EXPECT_EQ(Overlay()->shownNewID, 10002);
    Close();
    EXPECT_FALSE(OverlayShowing());
}

TEST_F(PromotionOverlayTest, AMagicianGainedAtTheAccessPointQueuesItsResult) {
    save::PlayerDataMgr::AddWizarGuide_toPromote(10000, 10001, 2);
    save::PlayerDataMgr::AddWizarGuide_toClassRoom(10000, 10002, 5);
    ASSERT_EQ(Queued(), 2u);
    const living::PromoteUpgradetID& first = skeletons->promoteUpID->front();
    const living::PromoteUpgradetID& second = skeletons->promoteUpID->back();
    EXPECT_EQ(std::tie(first.oldMaigicanID, first.newMaigicanID, first.promoteID, first.isPromote),
              std::make_tuple(10000, 10001, 2, true));
    EXPECT_EQ(std::tie(second.newMaigicanID, second.promoteID, second.isPromote),
              std::make_tuple(10002, 5, false));
    // Owning it already: no second result.
    save::PlayerDataMgr::AddWizarGuide_toPromote(10000, 10001, 2);
    EXPECT_EQ(Queued(), 2u);
}

TEST_F(PromotionOverlayTest, TheActionFollowsTwoSecondsAfterTheLastCloseBehindTheCover) {
    int ran = 0;
    skeletons->PlayPromoteSkeleton(10004, 10005, 1, true);
    skeletons->SetAction([&] {
        ++ran;
        EXPECT_TRUE(ui::UIMgr::IsShowing<ui::CoveringPanel>());
    });
    skeletons->PlayPromoteSkeleton(10004, 10006, 1, true);
    Close();
    Frames(int(1.1 * 45));                                    // the next result's own cover has gone
    EXPECT_FALSE(ui::UIMgr::IsShowing<ui::CoveringPanel>());  // not before the last result
    Close();
    EXPECT_TRUE(ui::UIMgr::IsShowing<ui::CoveringPanel>());
    Frames(int(1.9 * 45));
    EXPECT_EQ(ran, 0);
    Frames(10);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(ui::UIMgr::IsShowing<ui::CoveringPanel>());
    EXPECT_FALSE(skeletons->UnlockTowerBtn);
    // Forgotten: the next overlay closes without it.
    skeletons->PlayPromoteSkeleton(10005, 10007, 1, true);
    Close();
    Frames(3 * 45);
    EXPECT_EQ(ran, 1);
}

// ---- Skeleton loaders -----------------------------------------------------------------------------

constexpr const char* kSkeleton = R"({"animations": {"unlocking": {"duration": 0.5}, "again": {"duration": 1},
    "cast": {"duration": 1, "events": [{"time": 0.2, "name": "skill_hit"}]}}})";

// A streaming-assets folder with the shared bundles and two skeletons of the magician bundle.
class SkeletonLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        ui::RegisterComponents();
        dir.Write("content/fonts/fonts/en.ttf", "en");
        dir.Write("content/fonts/fonts/NotoSerifThai-Regular.ttf", "thai");
        dir.Write("content/shaders/shaders/Flat.json", "{}");
        dir.Write("content/materials/materials/Default.json", "{}");
        dir.Write("content/textures/sharetextures/white.png", "png");
        dir.Write("content/skeletons/magician_10001/magician_10001_SkeletonData.asset.json", kSkeleton);
        dir.Write("content/materials/magician_10001/magician_10001_Material.mat.json", "{}");
        dir.Write("content/skeletons/magician_10001/relic_SkeletonData.asset.json", kSkeleton);
        dir.Write("content/materials/magician_10001/relic_Material.mat.json", "{}");
        engine::assets::PackOptions o;
        o.contentRoots = {dir / "content"};
        o.outDir = dir / "StreamingAssets/AllAssetBundles/Andriod";
        o.prefixLength = engine::assets::kDefaultBundlePrefix;
        auto r = engine::assets::Pack(o);
        ASSERT_TRUE(r.Ok()) << r.errors[0];
        core::AB_ResFilePath::SetStreamingAssetPath((dir / "StreamingAssets").string());
        core::AssetMgr::Instance().Reset();
        ASSERT_TRUE(core::AssetMgr::Instance().Init(core::AssetLoadMode::AssetBundleMode));
    }
    void TearDown() override {
        world.reset();
        core::AssetMgr::Instance().Reset();
        classrooms::MagicRelicPanel::skeletonAgainHook = nullptr;
        classrooms::ClassRoomUpgradePanel::animStateHook = nullptr;
    }
    // An object with a skeletal graphic and its loader set up before the object wakes.
    engine::GameObject* Graphic(const std::string& name, const std::string& bundle, const std::string& asset,
                                bool autoPlay = true) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<engine::SkeletonGraphic>();
        auto* help = object->AddComponent<ui::SkeletonHelp_UIAnim>();
        help->skeletonAssetBundleName = bundle;
        help->skeletonAssetName = asset;
        help->IsAutoPlay = autoPlay;
        return object;
    }
    testutil::TempDir dir;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
};

TEST_F(SkeletonLoaderTest, AnEmptyAssetNameLoadsTheAssetNamedLikeItsBundle) {
    engine::GameObject* object = Graphic("MagicianShow", "Magician_10001", "");
    object->SetActive(true);
    auto* help = object->GetComponent<ui::SkeletonHelp_UIAnim>();
    EXPECT_TRUE(help->isInit);
    EXPECT_EQ(help->skeletonAssetBundleName, "magician_10001");
    EXPECT_EQ(help->skeletonAssetName, "magician_10001");
    ASSERT_NE(help->skeletonGraphic, nullptr);
    EXPECT_TRUE(help->skeletonGraphic->valid());
    EXPECT_TRUE(help->skeletonMaterial);
    EXPECT_TRUE(help->skeletonGraphic->SetAnimation(0, "cast", false));

    // The scene form loads the same way.
    engine::GameObject* scene = engine::GameObject::Create("Banner");
    scene->SetActive(false);
    auto* animation = scene->AddComponent<engine::SkeletonAnimation>();
    auto* sceneHelp = scene->AddComponent<ui::SkeletonHelp_Animtion>();
    sceneHelp->skeletonAssetBundleName = "MAGICIAN_10001";
    sceneHelp->skeletonAssetName = "relic";
    scene->SetActive(true);
    EXPECT_TRUE(animation->valid());
}

TEST_F(SkeletonLoaderTest, LoadsOnceUnlessAskedByNameAndAnEmptyBundleIsAnError) {
    testutil::LogCapture log;
    engine::GameObject* later = Graphic("Later", "magician_10001", "magician_10001", false);
    later->SetActive(true);
    auto* help = later->GetComponent<ui::SkeletonHelp_UIAnim>();
    EXPECT_FALSE(help->isInit);
    engine::SkeletonGraphic* graphic = help->Init();
    ASSERT_NE(graphic, nullptr);
    const engine::SkeletonDataPtr first = graphic->skeletonData();
    EXPECT_EQ(help->Init(), graphic);
    EXPECT_EQ(graphic->skeletonData(), first);  // once only
    help->LoadSkeletonDataAssetInAssetBundle("magician_10001", "relic");
    EXPECT_NE(graphic->skeletonData(), first);
    help->LoadSkeletonDataAssetInEditor("magician_10001", "");
    EXPECT_EQ(graphic->skeletonData()->name, first->name);

    engine::GameObject* nameless = Graphic("Nameless", "", "");
    nameless->SetActive(true);
    EXPECT_FALSE(nameless->GetComponent<ui::SkeletonHelp_UIAnim>()->isInit);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Nameless"), std::string::npos);
}

TEST_F(SkeletonLoaderTest, TheRelicUnlockRevealsItsAgainLoopAndSkillEventsReachTheClassroomPanel) {
    engine::GameObject* again = engine::GameObject::Create("SkeletonAgain");
    again->SetActive(false);
    classrooms::MagicRelicPanel::skeletonAgainHook = [again] { return again; };
    engine::GameObject* open = Graphic("MagicRelicOpenAnim", "magician_10001", "relic", false);
    auto* relic = open->AddComponent<ui::MagicRelicAnim>();
    open->SetActive(true);
    auto entry = relic->anim->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName, "unlocking");
    EXPECT_FALSE(entry->loop);
    for (int i = 0; i < 40; ++i) world->Step(1.0 / 45);
    EXPECT_TRUE(again->activeSelf());

    engine::GameObject* loop = Graphic("MagicRelicAgainAnim", "magician_10001", "relic", false);
    auto* loopRelic = loop->AddComponent<ui::MagicRelicAnim>();
    loop->SetActive(true);
    ASSERT_TRUE(loopRelic->anim->GetCurrent(0));
    EXPECT_EQ(loopRelic->anim->GetCurrent(0)->animationName, "again");
    EXPECT_TRUE(loopRelic->anim->GetCurrent(0)->loop);

    std::vector<std::string> events;
    classrooms::ClassRoomUpgradePanel::animStateHook = [&](const std::string& e) { events.push_back(e); };
    engine::GameObject* skill = Graphic("SkillAnim", "magician_10001", "magician_10001");
    auto* player = skill->AddComponent<ui::PlaySkillAnim>();
    skill->SetActive(true);
    world->Step(1.0 / 45);  // started
    player->PlayAnim("cast", false);
    for (int i = 0; i < 20; ++i) world->Step(1.0 / 45);
    EXPECT_EQ(events, std::vector<std::string>{"skill_hit"});
}

}  // namespace
