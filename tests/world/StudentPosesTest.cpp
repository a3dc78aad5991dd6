// Student poses on the shipped figure template: which parts show for each pose and chapter, the stored
// pose, the selection circle and the small look-ups of the level-up and the flying clips.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "engine/anim/Animation.h"
#include "engine/assets/BundleSceneSource.h"
#include "engine/assets/TextureSprite.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiComponents.h"
#include "save/PlayerDataMgr.h"
#include "save/SerializHelpKey.h"
#include "save/ShippedTables.h"
#include "world/AILogic.h"
#include "world/SimpleNavigate.h"
#include "world/WorldRegistry.h"

namespace {

using world::AiActionState;
using world::AiDir;
using world::AILogic;

// Every test starts from one student in a world of its own: AI_Basic gives the node that holds
// AILogic, and the Student_10000_1 figure hangs below it as its model. A test sets the chapter,
// calls a SetAi_ method on `ai` and reads the outcome from Shown() and the stored
// `_aiActionState`.
class Poses : public ::testing::Test {
protected:
    void SetUp() override {
        save::test::LoadShippedTables();  // the circle height of each model
        engine::RegisterUiComponents();
        world::RegisterComponents();
        core::AB_ResFilePath::SetStreamingAssetPath(QM_BINARY_DIR "/src/app/StreamingAssets");
        core::AssetMgr::UseBundleScenes(world.scenes());
        auto resolve = engine::assets::MakeBundlePrefabResolver(
            [] { return core::AB_ResFilePath::GetAssetBundleDirPath(); }, save::SerializHelp::GetKey());
        figure = resolve("Student_10000_1");
        basic = resolve("AI_Basic");
        ASSERT_TRUE(figure && basic);
        // Chapter() writes through g_playerData without a null check, so the save has to exist
        // before a test picks its chapter.
        save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
        engine::GameObject* s = engine::Instantiate(basic->Root());
        ai = s->GetComponent<AILogic>();
        ASSERT_TRUE(ai);
        model = engine::Instantiate(figure->Root(), &s->transform());
        ai->Init(10000, &model->transform(), world::AiInitMoveTaget::None);
    }
    // The save is a static of PlayerDataMgr and would otherwise live on into the next test.
    void TearDown() override { save::PlayerDataMgr::Reset(); }
    // This changes the saved number and nothing else. The parts on show stay as they are until a
    // pose method runs again, so call it before the pose under test.
    void Chapter(int id) { save::PlayerDataMgr::g_playerData->curChapterID = id; }

    // Paths below the model of every part that shows.
    std::vector<std::string> Shown() const {
        // Looks at the direct children of the two halves and their own active flag, so a hidden
        // parent does not empty the list. Names come out with UpAndRight first, then in child
        // order. The tests compare the whole list, so one part too many fails as surely as a
        // missing one.
        std::vector<std::string> out;
        for (const char* half : {"UpAndRight", "DownAndLeft"}) {
            engine::Transform* h = model->transform().Find(half);
            for (int i = 0; i < h->childCount(); ++i)
                if (h->GetChild(i)->gameObject().activeSelf())
                    out.push_back(std::string(half) + "/" + h->GetChild(i)->gameObject().name());
        }
        return out;
    }
    using Parts = std::vector<std::string>;

    // Declared before the world, so it is built first and destroyed last, and the world's own
    // teardown still happens while the capture exists.
    testutil::LogCapture log;
    engine::World world;
    std::shared_ptr<engine::assets::PrefabTemplate> figure, basic;
    // Plain pointers to objects of the scene; the fixture does not delete them. The templates
    // above are kept as well, because the singing test makes a second student from them.
    engine::GameObject* model = nullptr;
    AILogic* ai = nullptr;
};

TEST_F(Poses, TheTemplateWiresTheStudentsOwnParts) {
    EXPECT_TRUE(ai->GetComponent<world::SimpleNavigate>());
    EXPECT_TRUE(ai->circleParentObj);
    EXPECT_TRUE(ai->shaderParentObj);
    EXPECT_TRUE(ai->promoteFailUI);
    EXPECT_TRUE(ai->greenCdObj);
    EXPECT_FALSE(ai->greenCdObj->activeSelf());
    EXPECT_EQ(Shown(), Parts{"UpAndRight/back"});  // dressed: idle facing Up
    // The circle stands at the model's height.
    EXPECT_NEAR(ai->circleParentObj->transform().localPosition().y, 0.05f, 1e-6);
}

// The level picks the number in the part's name, the facing picks the half and front or back:
// level 3 facing Right is UpAndRight/fxlv3_front, level 2 facing Left is DownAndLeft/fxlv2_back.
TEST_F(Poses, ChapterTwoFlyingByFacingAndLevel) {
    Chapter(2);
    ai->SetAi_Fly(3, AiDir::Right, 1, 1);
    EXPECT_EQ(Shown(), Parts{"UpAndRight/fxlv3_front"});
    ai->SetAi_Fly(3, AiDir::Up, 1, 1);
    EXPECT_EQ(Shown(), Parts{"UpAndRight/fxlv3_back"});
    ai->SetAi_Fly(1, AiDir::Right, 1, 1);
    EXPECT_EQ(Shown(), Parts{"UpAndRight/fxlv1_front"});
    ai->SetAi_Fly(2, AiDir::Left, 1, 1);
    EXPECT_EQ(Shown(), Parts{"DownAndLeft/fxlv2_back"});
    // Level 4 has no part to show. The fxlv2_back of the call before must still go, and Fly is
    // stored all the same.
    ai->SetAi_Fly(4, AiDir::Left, 1, 1);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(ai->_aiActionState, AiActionState::Fly);
    EXPECT_FLOAT_EQ(AILogic::FlyClipSpeed(0), 1.0f);
    EXPECT_NEAR(AILogic::FlyClipSpeed(1), 2.21f, 1e-5);
    EXPECT_FLOAT_EQ(AILogic::FlyClipSpeed(2), 2.5f);
}

// Chapters 3 and 4 have no flying, eating or sitting models: everything hides, the pose is stored.
TEST_F(Poses, LaterChaptersHideEverythingForFlyEatAndSit) {
    // The first flight in chapter 3 has to hide the idle figure left by SetUp. From then on
    // nothing shows, so the later checks prove that no pose turns a part on, while the stored
    // state must change with each call.
    for (int c : {3, 4}) {
        Chapter(c);
        ai->SetAi_Fly(1, AiDir::Up, 1, 1);
        EXPECT_TRUE(Shown().empty()) << c;
        EXPECT_EQ(ai->_aiActionState, AiActionState::Fly);
        ai->SetAi_Eat(AiDir::Right);
        EXPECT_TRUE(Shown().empty()) << c;
        EXPECT_EQ(ai->_aiActionState, AiActionState::Eat);
        ai->SetAi_SitDown(10000, AiDir::Down);
        EXPECT_TRUE(Shown().empty()) << c;
        EXPECT_EQ(ai->_aiActionState, AiActionState::SitDown);
    }
}

// The same call gives another part by chapter: sitting with Down is UpAndRight/read_back in
// chapter 1 and DownAndLeft/read_front in chapter 2.
TEST_F(Poses, SittingEatingAndDrinkingInTheEarlyChapters) {
    Chapter(1);
    ai->SetAi_SitDown(10000, AiDir::Down);
    EXPECT_EQ(Shown(), Parts{"UpAndRight/read_back"});
    Chapter(2);
    ai->SetAi_SitDown(10000, AiDir::Down);
    EXPECT_EQ(Shown(), Parts{"DownAndLeft/read_front"});
    // Eating does not share the halves of flying: Right is in DownAndLeft here, whereas a flight
    // to the Right shows a part of UpAndRight.
    ai->SetAi_Eat(AiDir::Right);
    EXPECT_EQ(Shown(), Parts{"DownAndLeft/eat_back"});
    ai->SetAi_Eat(AiDir::Left);
    EXPECT_EQ(Shown(), Parts{"UpAndRight/eat_front"});
    ai->SetAi_Drink(AiDir::Down);
    EXPECT_EQ(Shown(), Parts{"DownAndLeft/front"});
    // Drinking to the Right has no part, so the front figure of the call before must disappear.
    // The Eat checked below is left over from SetAi_Eat(AiDir::Left).
    ai->SetAi_Drink(AiDir::Right);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(ai->_aiActionState, AiActionState::Eat);  // drinking keeps the pose
}

TEST_F(Poses, StoredPosesOfTheClassroomActivities) {
    // The member pointer takes poses without arguments; SetAi_Feeding needs a facing and is
    // therefore checked after the loop.
    struct Case {
        void (AILogic::*pose)();
        AiActionState stored;
        const char* shown;
    };
    const Case cases[] = {
        {&AILogic::SetAi_Casting, AiActionState::Casting, "UpAndRight/back"},
        {&AILogic::SetAi_Maigc_1, AiActionState::Casting, "UpAndRight/back"},
        {&AILogic::SetAi_Pharmacy, AiActionState::Casting, "UpAndRight/back"},
        // the later chapters' lessons on the same up figure: each has its clip there
        {&AILogic::SetAi_Maigc_2, AiActionState::Casting, "UpAndRight/back"},
        {&AILogic::SetAi_Maigc_Read, AiActionState::Casting, "UpAndRight/back"},
        {&AILogic::SetAi_SitSong, AiActionState::Casting, "UpAndRight/back"},
        {&AILogic::SetAi_SitRead, AiActionState::Casting, "UpAndRight/back"},
        {&AILogic::SetAi_Study, AiActionState::Study, "UpAndRight/back"},
        {&AILogic::SetAi_ZhanBu, AiActionState::ZhanBu, "UpAndRight/zhangbu"},
        {&AILogic::SetAi_FuWen, AiActionState::FuWen, "UpAndRight/fuwen_back"},
        {&AILogic::SetAi_Research, AiActionState::Research, "UpAndRight/Research_back"},
        {&AILogic::SetAi_StandRead, AiActionState::StandRead, "UpAndRight/standread_back"},
        {&AILogic::SetAi_Traing_1_Caseing, AiActionState::Traing_Step_1_Caseing, "DownAndLeft/back"},
    };
    // One student runs through all rows in order, so a part shown by one row must be hidden by the
    // next. The first eight rows share the back figure; ZhanBu is the first to swap it.
    for (const Case& c : cases) {
        log.Clear();
        (ai->*c.pose)();
        EXPECT_EQ(ai->_aiActionState, c.stored) << c.shown;
        EXPECT_EQ(Shown(), Parts{c.shown});
        EXPECT_EQ(log.Errors(), std::vector<std::string>{}) << "the shown part plays the pose's clip";
    }
    // The last row already left DownAndLeft/back on show, so the change to see here is the stored
    // pose going back to Idle.
    ai->SetAi_Feeding(AiDir::Left);
    EXPECT_EQ(ai->_aiActionState, AiActionState::Idle);
    EXPECT_EQ(Shown(), Parts{"DownAndLeft/back"});
}

TEST_F(Poses, ResearchAtTheLecternWithoutItsClipsIsLogged) {
    // A figure whose lectern part has lost its clip player.
    engine::Transform* part = model->transform().Find("UpAndRight/Researchzuoli_back");
    ASSERT_NE(part, nullptr);
    // No frame runs between this and the pose, so the component has to be gone at once.
    engine::DestroyImmediate(part->gameObject().GetComponent<engine::Animation>());
    ai->SetAi_ResearchZuoLi();
    // The message starts with the name of the student's node, the instance of AI_Basic, not with
    // that of the figure or its part.
    EXPECT_TRUE(log.HasError("AI_Basic(Clone)：actionResearchzuoliAnim 动画错误"));
    EXPECT_EQ(ai->_aiActionState, AiActionState::ResearchZuoLi);
}

TEST_F(Poses, SingingPlaneByClassroomStage) {
    // The manager is a single shared instance: it is reset before Init, and again at the end so
    // that the loaded bundles do not reach another test.
    core::AssetMgr::Instance().Reset();
    ASSERT_TRUE(core::AssetMgr::Instance().Init(core::AssetLoadMode::AssetBundleMode));
    Chapter(1);
    // A second student from the same template: each plays its own sheet.
    engine::GameObject* other = engine::Instantiate(figure->Root());
    AILogic* otherAi = engine::Instantiate(basic->Root())->GetComponent<AILogic>();
    otherAi->Init(10000, &other->transform(), world::AiInitMoveTaget::None);
    // Sings before the loop, so that a material shared by both students would be overwritten by
    // the stages that follow.
    otherAi->SetAi_Sing(1);
    struct Case {
        int stage;
        const char* texture;
        float speed;
    };
    // Stages 7 and 8 lie on either side of the change of sheet: 7 still plays music_shap at 30, 8
    // plays music_shap2 at 18.
    for (const Case& c : {Case{7, "music_shap", 30}, Case{8, "music_shap2", 18}}) {
        SCOPED_TRACE(c.stage);
        log.lines.clear();
        ai->SetAi_Sing(c.stage);
        EXPECT_STREQ(ai->singPlaneLook_.texture, c.texture);
        EXPECT_EQ(ai->_aiActionState, AiActionState::Sing);
        ASSERT_TRUE(ai->actionSing_BackObj);
        EXPECT_TRUE(ai->actionSing_BackObj->activeInHierarchy());
        auto* renderer = ai->actionSing_BackObj->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(renderer && renderer->GetMaterial());
        const engine::Material& m = *renderer->GetMaterial();
        auto sheet =
            core::AssetMgr::Instance().LoadAsset("MoBangText", c.texture, engine::assets::AssetType::Texture);
        EXPECT_EQ(m.GetTexture("_MainTex"), engine::assets::TextureOf(sheet));
        // Two null textures would pass the comparison above, so the texture itself is checked
        // before its width is read.
        ASSERT_TRUE(m.GetTexture("_MainTex"));
        EXPECT_EQ(m.GetTexture("_MainTex")->Width(), 6 * 64);  // 6 x 6 frames
        EXPECT_FLOAT_EQ(m.GetFloat("_RowCount"), 6);
        EXPECT_FLOAT_EQ(m.GetFloat("_ColCount"), 6);
        EXPECT_FLOAT_EQ(m.GetFloat("_Speed"), c.speed);
        // The text after << is evaluated only when the check fails, and then there is a first line
        // to read.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
    }
    // `ai` ended on stage 8 with speed 18; the other student still at 30 shows that the two
    // materials are separate.
    const engine::Material* otherMaterial =
        otherAi->actionSing_BackObj->GetComponent<engine::SpriteRenderer>()->GetMaterial().get();
    EXPECT_FLOAT_EQ(otherMaterial->GetFloat("_Speed"), 30);
    EXPECT_NE(otherMaterial->GetTexture("_MainTex"),
              ai->actionSing_BackObj->GetComponent<engine::SpriteRenderer>()->GetMaterial()->GetTexture(
                  "_MainTex"));
    core::AssetMgr::Instance().Reset();
}

TEST_F(Poses, SingingWithoutItsSheetIsLoggedAndStillSings) {
    // The shipped bundles less "mobangtext".
    testutil::TempDir dir;
    // Read while the streaming path still points at the shipped files; after the switch below it
    // would give the linked folder.
    const std::filesystem::path shipped = core::AB_ResFilePath::GetAssetBundleDirPath();
    const std::filesystem::path copy = dir / "AllAssetBundles/Andriod";
    std::filesystem::create_directories(copy);
    for (const auto& e : std::filesystem::directory_iterator(shipped))
        if (e.path().filename() != "mobangtext")
            std::filesystem::create_symlink(e.path(), copy / e.path().filename());
    // Comes before Init, so that the manager starts on the folder without the bundle. SetUp puts
    // the path back for the next test.
    core::AB_ResFilePath::SetStreamingAssetPath(dir.path().string());
    core::AssetMgr::Instance().Reset();
    ASSERT_TRUE(core::AssetMgr::Instance().Init(core::AssetLoadMode::AssetBundleMode));
    Chapter(1);
    ai->SetAi_Sing(3);
    EXPECT_TRUE(log.HasError("加载:mobangtext:music_shap错误！！"));
    EXPECT_EQ(ai->_aiActionState, AiActionState::Sing);
    EXPECT_TRUE(ai->actionSing_BackObj->activeSelf());
    // The plane is shown with no main texture at all.
    EXPECT_FALSE(ai->actionSing_BackObj->GetComponent<engine::SpriteRenderer>()->GetMaterial()->GetTexture(
        "_MainTex"));
    core::AssetMgr::Instance().Reset();
}

TEST_F(Poses, CircleShadowModelAndDragonSeat) {
    // Adds to the model's own height: 0.05 + 0.5 = 0.55. The chapter 3 call after it sets a fixed
    // position instead, whatever was added before.
    ai->AddCircleHight(0.5f);
    EXPECT_NEAR(ai->circleParentObj->transform().localPosition().y, 0.55f, 1e-6);
    ai->SetChapter_3_Class7_CircleHight();
    EXPECT_EQ(ai->circleParentObj->transform().localPosition(), glm::vec3(-0.8f, 0.5f, 0));
    ai->HideAiModel();
    EXPECT_FALSE(model->activeSelf());
    EXPECT_FALSE(ai->shaderParentObj->activeSelf());
    // The circle comes up for the countdown while the model stays hidden.
    ai->ShowCDObj();
    EXPECT_TRUE(ai->circleParentObj->activeSelf());
    EXPECT_FALSE(model->activeSelf());
    ai->ShowAiModel();
    EXPECT_TRUE(model->activeSelf());
    // The height is set, not added up: 4.52 for level 5 is followed by 5.0 for level 3, which is
    // the highest of the three.
    for (auto [level, y] : {std::pair{1, 3.38f}, {5, 4.52f}, {3, 5.0f}}) {
        ai->SetChapter4_Class6_DragonHigh(level);
        EXPECT_FLOAT_EQ(ai->transform().localPosition().y, y) << level;
    }
    EXPECT_STREQ(AILogic::MiniDragonTemplate(10016), "MiniDragon-1");
    // A model without a mini dragon gives a null pointer, so a caller must test the name before
    // using it.
    EXPECT_EQ(AILogic::MiniDragonTemplate(10014), nullptr);
}

}  // namespace

// A countdown's bar without a fill image stretches the node its name finds under the bar now, frame by
// frame, as a look-up by name each frame does: after the node is replaced, when another one is put before
// it, and when the countdown moves to another bar.
TEST_F(Poses, CountdownBarsStretchTheFillNodeTheirNameFindsNow) {
    ai->greenProgramImg = nullptr;
    ai->blueProgramImg = nullptr;
    // Finds the node or makes it, so both bars own one before the countdown starts; later it
    // serves as the fresh look-up that the result is measured against.
    auto fillOf = [](engine::GameObject* bar) -> engine::Transform* {
        engine::Transform* f = bar->transform().Find("Program");
        if (!f) f = &engine::GameObject::Create("Program", &bar->transform())->transform();
        return f;
    };
    engine::GameObject* green = ai->greenCdObj.get();
    engine::GameObject* blue = ai->blueCdObj.get();
    ASSERT_TRUE(green && blue);
    fillOf(green);
    fillOf(blue);
    ai->ShowShopingServerCD(40);
    std::vector<engine::Transform*> left;  // nodes no longer found: they keep their last fill
    for (int frame = 0; frame < 16; ++frame) {
        if (frame == 3) {
            // The destroyed node is not added to `left`, since it can no longer be read; a pointer
            // to it kept from an earlier frame would dangle.
            engine::Transform* old = green->transform().Find("Program");
            engine::DestroyImmediate(&old->gameObject());
            engine::GameObject::Create("Program", &green->transform());
        }
        if (frame == 6) {
            left.push_back(green->transform().Find("Program"));
            // Two nodes now share the name, and the look-up returns the first child that matches.
            // The older one still exists but must not be stretched any more.
            engine::GameObject::Create("Program", &green->transform())->transform().SetAsFirstSibling();
        }
        if (frame == 9) {
            left.push_back(green->transform().Find("Program"));
            // The shop countdown ends before the study one starts, so the green bar stands still
            // from here on and both of its nodes are in `left`.
            ai->StopCountdowns();
            ai->ShowStudyCD(40, nullptr, world::StudyCD_Color::Blue);
        }
        // Taken before the update, so that the loop at the end can tell whether this very frame
        // touched a node that should be left alone.
        std::vector<float> kept;
        for (engine::Transform* t : left) kept.push_back(t->localScale().x);
        ai->UpdateActivityCD(0.5f);
        const bool study = frame >= 9;
        const float remaining = study ? ai->m_studyCDTime : ai->m_shopCD_Time;
        const float total = study ? ai->m_recordStudyCDTime : ai->m_shopCD_RecordTime;
        // The elapsed share, held between 0 and 1: with 39.5 of 40 left it is 0.0125. The check is
        // for exact equality, so the bar's arithmetic must round just as this does.
        const float fill = std::fmax(0.0f, std::fmin(1.0f, 1 - remaining / total));
        EXPECT_EQ(fillOf(study ? blue : green)->localScale().x, fill) << "frame " << frame;
        for (size_t i = 0; i < left.size(); ++i)
            EXPECT_EQ(left[i]->localScale().x, kept[i]) << "frame " << frame;
    }
}
