// What a classroom adds as it grows and what its desks do during a lesson, on rooms and desks loaded from
// the packed content: each stage's items once and in order, replaced chains keeping their last link,
// upgrades adding only the stages reached, and the desk props and effects of a lesson's start and end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/GameRun.h"
#include "classrooms/ClassRoomDesk.h"
#include "classrooms/ClassRoomViewBind.h"
#include "core/AssetMgr.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "ui/UpgradeEff.h"
#include "world/AIGenerator.h"
#include "world/AILogic.h"

namespace {

using classrooms::ClassRoomDesk;
using classrooms::ClassRoomViewBind;
using save::PlayerDataMgr;

class Dressing : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<testutil::GameRun>(dir);
        ASSERT_TRUE(run->RunUntilScene("Capter_1"));
        run->Run(0.2);
        world::AIGenerator::Instance()->SetDonGenAi();
    }

    // A room of that chapter's model, dressed in full at `level` as if that chapter were played.
    ClassRoomViewBind* Room(int chapter, int id, int level) {
        engine::Transform* t = core::AssetMgr::Instance().LoadGameobj("ClassRoom_" + std::to_string(chapter) +
                                                                      "_" + std::to_string(id));
        EXPECT_NE(t, nullptr);
        if (!t) return nullptr;
        auto* view = t->gameObject().AddComponent<ClassRoomViewBind>();
        view->m_chapterID = chapter;
        view->classRoomID = id;
        view->InitClassRoomLevUpPart();
        view->ShowRoomPaty(level);
        run->Frame();
        return view;
    }

    // A loaded copy's name without its copy mark.
    static std::string Asset(const engine::Transform* t) {
        std::string n = t->gameObject().name();
        if (const auto at = n.find("(Clone)"); at != std::string::npos) n.erase(at);
        return n;
    }

    // The stage items directly under the room's root, in placement order.
    static std::vector<std::string> Items(const ClassRoomViewBind* view) {
        std::vector<std::string> out;
        const engine::Transform& root = view->transform();
        for (int i = 0; i < root.childCount(); ++i) {
            const std::string n = Asset(root.GetChild(i));
            if (n != "Model" && n != "RoomPart" && n != "Other") out.push_back(n);
        }
        return out;
    }

    static int Count(const engine::Transform* under, const std::string& name) {
        int n = 0;
        for (int i = 0; under && i < under->childCount(); ++i)
            if (Asset(under->GetChild(i)) == name) ++n;
        return n;
    }

    ClassRoomDesk* Desk(const std::string& chair, int id, int deskLevel) {
        engine::Transform* t = core::AssetMgr::Instance().LoadGameobj(chair);
        EXPECT_NE(t, nullptr) << chair;
        if (!t) return nullptr;
        t->gameObject().SetActive(true);
        auto* desk = t->gameObject().AddComponent<ClassRoomDesk>();
        desk->Init(id, deskLevel, false);
        return desk;
    }

    static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }

    world::AILogic* Student() {
        world::AILogic* ai = world::AIGenerator::Instance()->GeneraOneAI(
            world::AiInitMoveTaget::None, 1, world::FakeAi_ModelID::FakeData_CashCheck);
        EXPECT_NE(ai, nullptr);
        EXPECT_NE(ai ? ai->GetMoldeTrans() : nullptr, nullptr);
        return ai;
    }

    static bool Under(const engine::GameObject* effect, const engine::Transform* parent) {
        return effect && parent && effect->transform().parent() == parent;
    }

    testutil::TempDir dir;
    std::unique_ptr<testutil::GameRun> run;
};

// At the top stage each item is placed once, in table order, and a replaced chain keeps only its last link.
TEST_F(Dressing, TheTopStageShowsEachItemOnceAndOnlyTheLastOfAChain) {
    EXPECT_EQ(Items(Room(3, 6, 100)), (std::vector<std::string>{"house_T_6", "house_T_10"}));
    EXPECT_EQ(Items(Room(4, 5, 100)), (std::vector<std::string>{"MF_fazhen01", "house_Z_desk_5_dh",
                                                                "house_Z_desk_9_effects", "house_Z_10"}));

    ClassRoomViewBind* zoo = Room(1, 10, 100);
    ASSERT_NE(zoo->houseOtherTrans, nullptr);
    EXPECT_EQ(zoo->dongwu1.get(), nullptr);
    EXPECT_EQ(zoo->dongwu6.get(), nullptr);
    EXPECT_EQ(Count(zoo->houseOtherTrans, "dongwu1") + Count(zoo->houseOtherTrans, "dongwu6"), 0);
    for (const char* kept :
         {"dongwu2", "dongwu3", "dongwu4", "dongwu5", "dongwu8", "dongwu9", "dongwu10", "dongwu11"})
        EXPECT_EQ(Count(zoo->houseOtherTrans, kept), 1) << kept;

    // The last campus's third room loses its trees to its stage items.
    ClassRoomViewBind* trees = Room(4, 3, 100);
    EXPECT_FALSE(trees->classRoomPartArray[0]->transform().FindDeep("tree1")->gameObject().activeSelf());
    EXPECT_FALSE(trees->classRoomPartArray[2]->transform().FindDeep("tree2")->gameObject().activeSelf());
}

// An upgrade from 9 to 30 adds the items of stages 2, 3 and 4 in that order (replacing the first dragon);
// one within a decade adds nothing.
TEST_F(Dressing, UpgradesAddExactlyTheStagesReached) {
    ClassRoomViewBind* room = Room(4, 5, 9);
    EXPECT_EQ(Items(room), (std::vector<std::string>{"house_Z_1"}));
    ui::UpgradeEff up;
    up.oldLevel = 9;
    up.newLevel = 30;
    room->UpGradeClassRoom(up);
    run->Frame();
    EXPECT_EQ(Items(room), (std::vector<std::string>{"MF_fazhen01", "house_Z_4"}));

    ui::UpgradeEff within;
    within.oldLevel = 31;
    within.newLevel = 35;
    room->UpGradeClassRoom(within);
    run->Frame();
    EXPECT_EQ(Items(room), (std::vector<std::string>{"MF_fazhen01", "house_Z_4"}));

    // Chapter 1: the teacher's desk goes at stage 7; classroom 10's animals at stages 6 and 7 add nothing.
    ClassRoomViewBind* first = Room(1, 1, 59);
    EXPECT_TRUE(first->classRoomPartArray[1]->activeSelf());
    up.oldLevel = 59;
    up.newLevel = 60;
    first->UpGradeClassRoom(up);
    EXPECT_FALSE(first->classRoomPartArray[1]->activeSelf());
    ClassRoomViewBind* zoo = Room(1, 10, 50);
    const int before = zoo->houseOtherTrans->childCount();
    up.oldLevel = 50;
    up.newLevel = 69;
    zoo->UpGradeClassRoom(up);
    EXPECT_EQ(zoo->houseOtherTrans->childCount(), before);
}

// Chapter 1's classroom 5 at stage 4: 1.45 s into the lesson the desk vanishes in a puff and the pig shows
// 0.5 s later; the lesson's end brings the desk back. A lesson that ends before the puff leaves no pig.
TEST_F(Dressing, ThePigComesOnTimeAndNeverAfterTheLesson) {
    PlayerDataMgr::g_playerData->chapterDic[1].classRoomSaveDic[5].classRoomLev = 35;
    ClassRoomDesk* desk = Desk("Chair_1_5_1", 5, 1);
    ASSERT_NE(desk, nullptr);
    engine::GameObject* model = &desk->modelTrans->gameObject();
    desk->HandClassRoomDeskState(5, 1, true, nullptr);
    run->Run(1.3);
    EXPECT_TRUE(Shown(model));
    run->Run(0.3);
    EXPECT_FALSE(Shown(model)) << "gone in the puff";
    EXPECT_FALSE(Shown(desk->houseE_lv5_pig.get()));
    run->Run(0.6);
    EXPECT_TRUE(Shown(desk->houseE_lv5_pig.get()));
    desk->HandClassRoomDeskState(5, 1, false, nullptr);
    EXPECT_FALSE(Shown(desk->houseE_lv5_pig.get()));
    EXPECT_TRUE(Shown(model));

    desk->HandClassRoomDeskState(5, 1, true, nullptr);
    run->Run(1.0);
    desk->HandClassRoomDeskState(5, 1, false, nullptr);
    run->Run(2.0);
    EXPECT_TRUE(Shown(model)) << "a free desk stays a desk";
    EXPECT_FALSE(Shown(desk->houseE_lv5_pig.get()));
}

// Desk effects are made once and reused; a room below the first chair change shows no crystal ball; the
// dragon rests by its desk at a place that depends on the chair level.
TEST_F(Dressing, DeskEffectsAreMadeOnceWhereTheyBelong) {
    ClassRoomDesk* ball = Desk("Chair_1_7_1", 7, 1);
    ball->HandClassRoomDeskState(7, 1, true, nullptr);
    EXPECT_EQ(ball->class_7_Partic_Obj.get(), nullptr);
    ClassRoomDesk* lit = Desk("Chair_1_7_5", 7, 5);
    lit->HandClassRoomDeskState(7, 5, true, nullptr);
    ASSERT_NE(lit->class_7_Partic_Obj.get(), nullptr);
    engine::GameObject* first = lit->class_7_Partic_Obj.get();
    EXPECT_TRUE(first->activeSelf());
    lit->HandClassRoomDeskState(7, 5, false, nullptr);
    EXPECT_FALSE(first->activeSelf());
    lit->HandClassRoomDeskState(7, 5, true, nullptr);
    EXPECT_EQ(lit->class_7_Partic_Obj.get(), first);

    // The last campus's first room: the first lesson makes its particle desk, later lessons reuse it.
    ClassRoomDesk* v = Desk("Chair_4_1_1", 1, 1);
    v->m_chapterID = 4;
    v->HandClassRoomDeskState(1, 1, true, nullptr);
    ASSERT_FALSE(v->houseV_Partic.empty());
    EXPECT_TRUE(v->houseV_Partic.front()->isPlaying());
    EXPECT_TRUE(Shown(v->houseV_book_open.get()));
    v->HandClassRoomDeskState(1, 1, false, nullptr);
    EXPECT_FALSE(v->houseV_Partic.front()->isPlaying());
    const int children = v->transform().childCount();
    v->HandClassRoomDeskState(1, 1, true, nullptr);
    EXPECT_EQ(v->transform().childCount(), children);

    const glm::vec3 at = v->transform().position();
    EXPECT_EQ(v->GetDragonIdlePos(9), at + glm::vec3(-0.5f, 0.39f, v->dragonRestDepth));
    EXPECT_EQ(v->GetDragonIdlePos(1).x, at.x + 0.4f);
    EXPECT_EQ(v->GetDragonIdlePos(5).x, at.x);
}

// The flying lessons hang their trails on the student's own points: the broom's under the hips of the flight
// seen from behind, chapter 2's flight on the hips below stage 5; the broom's goes back to the pool at the
// lesson's end.
TEST_F(Dressing, FlightTrailsRideTheStudentsHips) {
    world::AILogic* student = Student();
    ASSERT_NE(student, nullptr);
    engine::Transform* model = student->GetMoldeTrans();

    ClassRoomDesk* broom = Desk("Chair_1_4_1", 4, 1);
    ASSERT_NE(broom, nullptr);
    broom->HandClassRoomDeskState(4, 1, true, student);
    EXPECT_TRUE(Under(broom->houseD_TuoWei_Trans.get(),
                      model->Find("UpAndRight/fxlv1_back/Character1/Character1_Hips/saobatuowei")));
    broom->HandClassRoomDeskState(4, 1, false, student);
    EXPECT_EQ(broom->houseD_TuoWei_Trans.get(), nullptr);

    PlayerDataMgr::g_playerData->chapterDic[2].classRoomSaveDic[2].classRoomLev = 15;
    ClassRoomDesk* flight = Desk("Chair_2_2_1", 2, 1);
    ASSERT_NE(flight, nullptr);
    flight->m_chapterID = 2;
    flight->HandClassRoomDeskState(2, 1, true, student);
    EXPECT_TRUE(Under(flight->houseB_TuoWei_Trans_Chapter_2.get(),
                      model->Find("DownAndLeft/fxlv1_back/Character1/Character1_Hips")));
    EXPECT_NE(model->Find("DownAndLeft/fxlv3_back/student_1004_back_bip"), nullptr) << "the top flight's point";
}

// Classroom 6 from stage 6 petrifies: the hit plays on the student, and the top desk gives the wand and shows
// its ghost 1.45 s in; the lesson's end takes the ghost, the hit and the wand away.
TEST_F(Dressing, PetrifyGivesTheWandAndTheGhostAndTakesThemBack) {
    PlayerDataMgr::g_playerData->chapterDic[1].classRoomSaveDic[6].classRoomLev = 55;
    world::AILogic* student = Student();
    ASSERT_NE(student, nullptr);
    ClassRoomDesk* desk = Desk("Chair_1_6_9", 6, 9);
    ASSERT_NE(desk, nullptr);
    desk->HandClassRoomDeskState(6, 9, true, student);
    EXPECT_TRUE(Under(desk->class6_lv5_PartsysObj.get(), student->GetClass6_EffectParent()));
    ASSERT_NE(student->moBangEff, nullptr);
    EXPECT_EQ(student->moBangEff->parent(), student->GetClass6_EffectParent());
    EXPECT_FALSE(Shown(desk->houseF_lv9_glost.get()));
    run->Run(1.6);
    EXPECT_TRUE(Shown(desk->houseF_lv9_glost.get()));
    desk->HandClassRoomDeskState(6, 9, false, student);
    EXPECT_FALSE(Shown(desk->houseF_lv9_glost.get()));
    EXPECT_EQ(desk->class6_lv5_PartsysObj.get(), nullptr);
    EXPECT_EQ(student->moBangEff, nullptr);
}

}  // namespace
