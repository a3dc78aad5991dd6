// Effects in panels: the particle effect chosen for each use and moved onto its element, and skeletons
// loaded by name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../save/ShippedTables.h"
#include "LogCapture.h"
#include "PanelFixture.h"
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
#include "world/CameraExcursion.h"

namespace {

using ui::Eff_pos;
using ui::Eff_type;

// ---- Interface particle effects -------------------------------------------------------------------

class ParticleEffectsTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("Effects");
        // The holder stays inactive while the effects are built and the manager is added, and is
        // switched on last, so the manager wakes with its whole set of children in place.
        holder->SetActive(false);
        for (const char* name : {"CourseIconEff", "SliderEff", "SliderEff2", "GoodsUnlockEff", "UIUnlockEff",
                                 "CantinUnlockEff", "CantinUpEff", "UIUpgradeEff", "TeacherAndStudetUp",
                                 "TeacherUnlock", "FruitUp", "FruitUnlock", "TeacherUp", "SchoolStor"}) {
            // Each effect is an empty parent with its particles on the first child. Playing() and
            // the stop loop of the table test reach the particles through GetChild(0), so that
            // child has to stay first.
            engine::GameObject* effect = engine::GameObject::Create(name, &holder->transform());
            auto* particles = engine::GameObject::Create("Particles", &effect->transform())
                                  ->AddComponent<engine::ParticleSystem>();
            // With this left on, activating the holder would start the particles by itself, and
            // Playing() could not tell them from an effect started by the manager.
            particles->playOnAwake = false;
            particles->loop = false;
        }
        effects = holder->AddComponent<ui::UIParticlEffMgr>();
        holder->SetActive(true);
        target = engine::GameObject::Create("UpgradedItem");
        // Off the origin, so that an effect that was started but left where it was created fails
        // the position check in Playing().
        target->transform().SetPosition({120, -40, 0});
    }
    // The effect objects that were moved onto the target and whose particles play.
    std::vector<std::string> Playing() const {
        // Names come out in child order, which is the creation order of SetUp, not the order of
        // playing. An effect moved under another parent is not found here.
        std::vector<std::string> names;
        for (int i = 0; i < effects->transform().childCount(); ++i) {
            engine::Transform* effect = effects->transform().GetChild(i);
            auto* particles = effect->GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>();
            if (particles->isPlaying()) {
                // A wrong position fails the test but does not end the walk, so the name is still
                // collected and the caller's list stays complete.
                EXPECT_EQ(effect->position(), target->transform().position()) << effect->gameObject().name();
                names.push_back(effect->gameObject().name());
            }
        }
        return names;
    }
    ui::UIParticlEffMgr* effects = nullptr;
    engine::GameObject* target = nullptr;
};

// An empty list is a claim too: that pair must start nothing. Uses may share an effect, as
// Ef_Comment and Ef_CanTing do. Some effects under the holder, such as CantinUpEff and TeacherUp,
// appear in no row, so a row that started one would fail.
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
        // Particles started for one row would still count as playing in the next. Without this
        // stop, UIUpgradeEff from the first row would join GoodsUnlockEff in the second, which
        // expects GoodsUnlockEff alone.
        for (int i = 0; i < effects->transform().childCount(); ++i)
            effects->transform()
                .GetChild(i)
                ->GetChild(0)
                ->gameObject()
                .GetComponent<engine::ParticleSystem>()
                ->Stop(true, true);
        effects->PlayUpAndUnlockEff(c.pos, c.type, target);
        // The enum values are printed as numbers so that a failure names its row.
        EXPECT_EQ(Playing(), c.playing) << int(c.pos) << "/" << int(c.type);
    }
}

// No frame is stepped in this test, so the star effect started first keeps playing to the end and
// serves as the baseline for the calls that must do nothing.
TEST_F(ParticleEffectsTest, TheStarEffectPlaysAtTheTargetAndALentEffectComesBack) {
    effects->PlaySchoolStorEff(target);
    EXPECT_EQ(Playing(), std::vector<std::string>{"SchoolStor"});
    // A panel borrows the slider effect under its own element and gives it back.
    effects->SliderEff->transform().SetParent(&target->transform(), false);
    // The return is judged by the parent alone: the effect has to be a child of the manager again,
    // where GetChild finds it.
    effects->SetEffOriginalPos(effects->SliderEff);
    EXPECT_EQ(effects->SliderEff->transform().parent(), &effects->transform());
    // Nothing to play at, or nothing to play: no effect moves.
    effects->PlayUpAndUnlockEff(Eff_pos::Ef_fruit, Eff_type::Ef_Up, nullptr);
    // The two calls differ in what is missing. The one before has its effect but no target; the
    // one after has a target but no effect, because this field is cleared.
    effects->FruitUp_eff = nullptr;
    effects->PlayUpAndUnlockEff(Eff_pos::Ef_fruit, Eff_type::Ef_Up, target);
    EXPECT_EQ(Playing(), std::vector<std::string>{"SchoolStor"});
}

// This test reads the shipped prefab instead of the hand-built holder, so it finds references that
// got lost in the content. It has no fixture and registers the component types itself, before the
// prefab that names them is instantiated.
TEST(ParticleEffectsContent, TheInterfaceRootCarriesEveryEffect) {
    engine::RegisterUiComponents();
    ui::RegisterComponents();
    engine::World world;
    // The resource folder is a static setting shared with other tests, so the old value is kept
    // here and set again at the end.
    const std::string folder = engine::assets::Resources::Folder();
    engine::assets::Resources::SetFolder(QM_SOURCE_DIR "/content/resources");
    engine::GameObject* root = engine::assets::Resources::Instantiate("UIRoot");
    ASSERT_NE(root, nullptr);
    ui::UIParticlEffMgr* effects = ui::UIParticlEffMgr::Instance();
    ASSERT_NE(effects, nullptr);
    // Ties the static instance to the prefab just instantiated, so that a manager from elsewhere
    // would not satisfy the checks below.
    EXPECT_TRUE(effects->transform().IsChildOf(root->transform()));
    // The fields are checked in two groups because their types differ: particle systems here,
    // whole game objects in the next loop. EXPECT lets one run report several missing references.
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
        // Both skeletons hold the same JSON and share one bundle folder. This one is named like
        // the bundle, so an empty asset name finds it; the relic has to be asked for by name.
        dir.Write("content/skeletons/magician_10001/magician_10001_SkeletonData.asset.json", kSkeleton);
        dir.Write("content/materials/magician_10001/magician_10001_Material.mat.json", "{}");
        dir.Write("content/skeletons/magician_10001/relic_SkeletonData.asset.json", kSkeleton);
        dir.Write("content/materials/magician_10001/relic_Material.mat.json", "{}");
        engine::assets::PackOptions o;
        o.contentRoots = {dir / "content"};
        // AB_ResFilePath is given only the StreamingAssets folder below, so the rest of this path
        // must match what the loader appends, spelling included.
        o.outDir = dir / "StreamingAssets/AllAssetBundles/Andriod";
        o.prefixLength = engine::assets::kDefaultBundlePrefix;
        auto r = engine::assets::Pack(o);
        // The message is evaluated only when the assertion fails, so errors[0] is not read from an
        // empty list after a good pack.
        ASSERT_TRUE(r.Ok()) << r.errors[0];
        core::AB_ResFilePath::SetStreamingAssetPath((dir / "StreamingAssets").string());
        // AssetMgr is a single instance shared by the tests. It is reset to drop what an earlier
        // test loaded from its own folder, and initialised only after the new path is set.
        core::AssetMgr::Instance().Reset();
        ASSERT_TRUE(core::AssetMgr::Instance().Init(core::AssetLoadMode::AssetBundleMode));
    }
    void TearDown() override {
        // The world goes first, so its components are destroyed before the asset manager they
        // loaded from is reset.
        world.reset();
        core::AssetMgr::Instance().Reset();
        // These hooks are static and hold references to a test's locals or objects of its world,
        // so they must not last into the next test.
        ui::MagicRelicAnim::AgainLoop = nullptr;
        ui::PlaySkillAnim::OnSkillEvent = nullptr;
    }
    // An object with a skeletal graphic and its loader set up before the object wakes.
    engine::GameObject* Graphic(const std::string& name, const std::string& bundle, const std::string& asset,
                                bool autoPlay = true) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // On an active object the loader could wake as it is added, with its names still empty.
        // The caller may add more components and then has to activate the object itself.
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
    // The loader writes the resolved names back to its own fields: "Magician_10001" is lowered to
    // "magician_10001", and the empty asset name then takes that lowered bundle name.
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
    // Upper case here shows that the scene form also finds the bundle whatever the case of its
    // name, while "relic" shows that a given asset name is not replaced by the bundle's.
    sceneHelp->skeletonAssetBundleName = "MAGICIAN_10001";
    sceneHelp->skeletonAssetName = "relic";
    scene->SetActive(true);
    EXPECT_TRUE(animation->valid());
}

TEST_F(SkeletonLoaderTest, LoadsOnceUnlessAskedByNameAndAnEmptyBundleIsAnError) {
    // Capturing starts before the first load, so the single error expected at the end also shows
    // that none of the earlier loads logged one.
    testutil::LogCapture log;
    engine::GameObject* later = Graphic("Later", "magician_10001", "magician_10001", false);
    later->SetActive(true);
    auto* help = later->GetComponent<ui::SkeletonHelp_UIAnim>();
    // With auto play off, waking loads nothing; the first Init() does the load and returns the
    // graphic.
    EXPECT_FALSE(help->isInit);
    engine::SkeletonGraphic* graphic = help->Init();
    ASSERT_NE(graphic, nullptr);
    const engine::SkeletonDataPtr first = graphic->skeletonData();
    EXPECT_EQ(help->Init(), graphic);
    EXPECT_EQ(graphic->skeletonData(), first);  // once only
    help->LoadSkeletonDataAssetInAssetBundle("magician_10001", "relic");
    // The two skeletons have equal contents, so comparing the data pointers is what shows that a
    // load by name replaces the data even after Init().
    EXPECT_NE(graphic->skeletonData(), first);
    help->LoadSkeletonDataAssetInEditor("magician_10001", "");
    // Names are compared rather than pointers: the point is which asset the empty name led to, not
    // whether the same object came back.
    EXPECT_EQ(graphic->skeletonData()->name, first->name);

    // Auto play is on here, so activation itself attempts the load. It fails on the empty bundle
    // name, leaves isInit false and logs one error that names the object.
    engine::GameObject* nameless = Graphic("Nameless", "", "");
    nameless->SetActive(true);
    EXPECT_FALSE(nameless->GetComponent<ui::SkeletonHelp_UIAnim>()->isInit);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Nameless"), std::string::npos);
}

TEST_F(SkeletonLoaderTest, TheRelicUnlockRevealsItsAgainLoopAndSkillEventsReachTheirListener) {
    engine::GameObject* again = engine::GameObject::Create("SkeletonAgain");
    again->SetActive(false);
    ui::MagicRelicAnim::AgainLoop = [again] { return again; };
    // This object and MagicRelicAgainAnim below are set up alike except for their names, yet this
    // one plays "unlocking" once and the other loops "again". Auto play is off, so it is the relic
    // component that brings about the load.
    engine::GameObject* open = Graphic("MagicRelicOpenAnim", "magician_10001", "relic", false);
    auto* relic = open->AddComponent<ui::MagicRelicAnim>();
    open->SetActive(true);
    auto entry = relic->anim->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName, "unlocking");
    EXPECT_FALSE(entry->loop);
    // 40 frames at 1/45 s make about 0.89 s, past the 0.5 s of "unlocking", so the animation has
    // ended and the object given by AgainLoop must have been switched on.
    for (int i = 0; i < 40; ++i) world->Step(1.0 / 45);
    EXPECT_TRUE(again->activeSelf());

    engine::GameObject* loop = Graphic("MagicRelicAgainAnim", "magician_10001", "relic", false);
    auto* loopRelic = loop->AddComponent<ui::MagicRelicAnim>();
    loop->SetActive(true);
    ASSERT_TRUE(loopRelic->anim->GetCurrent(0));
    EXPECT_EQ(loopRelic->anim->GetCurrent(0)->animationName, "again");
    EXPECT_TRUE(loopRelic->anim->GetCurrent(0)->loop);

    std::vector<std::string> events;
    ui::PlaySkillAnim::OnSkillEvent = [&](const std::string& e) { events.push_back(e); };
    engine::GameObject* skill = Graphic("SkillAnim", "magician_10001", "magician_10001");
    auto* player = skill->AddComponent<ui::PlaySkillAnim>();
    skill->SetActive(true);
    world->Step(1.0 / 45);  // started
    player->PlayAnim("cast", false);
    // The event lies at 0.2 s, about 9 frames in. 20 frames make 0.44 s, past the event but short
    // of the animation's 1 s end, so it must arrive exactly once.
    for (int i = 0; i < 20; ++i) world->Step(1.0 / 45);
    EXPECT_EQ(events, std::vector<std::string>{"skill_hit"});
}

}  // namespace
