// A new player's campus, the whole game running: the next classroom plot carries its marker, and a tap on
// it with the gold in hand pays on the top bar, grows the map and plays the room's unlock sequence, whose
// camera glides to the new room before it appears.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../core/GameRun.h"
#include "classrooms/TeacherLogic.h"
#include "core/GlobeFormat.h"
#include "engine/input/Input.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/HeadPanel.h"
#include "world/BlockMgr.h"
#include "world/CameraExcursion.h"
#include "world/CarmerMgr.h"
#include "world/RaycastMgr.h"
#include "world/SimpleNavigate.h"
#include "world/WaitOpen.h"

namespace {

using save::PlayerDataMgr;
using save::RoomState;

engine::Transform* SlotModel(int slot) {
    engine::GameObject* o =
        engine::FindObject("LocalMgr/ClassRoom/ClassRoom_" + std::to_string(slot) + "/Model", true);
    return o ? &o->transform() : nullptr;
}

TEST(BuildOnPlot, TappingTheNextPlotWithEnoughGoldBuildsTheRoomAndGrowsTheMap) {
    testutil::TempDir dir;
    testutil::GameRun run(dir, {.pastOpening = 1});
    ASSERT_TRUE(run.RunUntilScene("Capter_1", 60));
    run.Run(1);
    // Past the opening tutorial, so that the build takes the gold.
    PlayerDataMgr::SetNowGuidePro(save::GuideStep::over);

    ASSERT_TRUE(SlotModel(2));
    world::WaitOpen* marker = SlotModel(2)->gameObject().GetComponentInChildren<world::WaitOpen>();
    ASSERT_TRUE(marker) << "the waiting plot shows its marker";
    EXPECT_EQ(marker->m_tagType, world::TagType::ClassRoom);
    EXPECT_EQ(marker->m_buildIndex, 2);
    EXPECT_FALSE(SlotModel(3)->gameObject().GetComponentInChildren<world::WaitOpen>(true))
        << "slot 3 has no record";

    const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(marker->m_id, 1);
    ASSERT_TRUE(row);
    save::Chapter* chapter = PlayerDataMgr::GetChapter(-1);
    chapter->new_gold = 0;
    PlayerDataMgr::SetGold(core::BigInteger(row->CostGold) + 7, -1);
    EXPECT_EQ(marker->shownSign(), world::WaitOpen::Sign::MeetTheCondition);
    world::BlockMgr* map = world::BlockMgr::Instance();
    ASSERT_TRUE(map && map->Piece("ground2"));
    EXPECT_FALSE(map->Piece("ground2")->activeSelf());

    // A quick, still tap on the marker, through the scene's tap picker.
    world::RaycastMgr* picker = engine::FindObjectOfType<world::RaycastMgr>();
    engine::Camera* camera = world::CarmerMgr::Instance()->MainCamera();
    ASSERT_TRUE(picker && camera);
    const glm::vec3 at = camera->WorldToScreenPoint(marker->transform().position() + glm::vec3(0, 0.5f, 0));
    engine::Touch touch;
    touch.position = glm::vec2(at);
    touch.phase = engine::TouchPhase::Began;
    picker->ShootRay_Touch(touch, false, 100);
    touch.phase = engine::TouchPhase::Ended;
    picker->ShootRay_Touch(touch, false, 100.1f);
    const int id = marker->m_id;  // the marker goes once the room stands on its anchor
    run.Frame();

    // Paid once, opened at once: the map grows and the top bar shows what is left.
    EXPECT_EQ(chapter->new_gold, 7);
    EXPECT_EQ(chapter->classRoomSaveDic.at(2).roomState, RoomState::Open);
    EXPECT_TRUE(map->Piece("ground2")->activeSelf()) << "the map grows with the classroom";
    ui::HeadPanel* bar = ui::HeadPanel::Open();
    ASSERT_TRUE(bar && bar->Gold_Text);
    EXPECT_EQ(bar->Gold_Text->text(), core::NumberExtension(core::BigInteger(7)));

    // The unlock sequence: input held while the camera glides to the slot's look point, then the room.
    EXPECT_TRUE(ui::EffectMgr::UpRoomEffIng);
    auto roomShown = [&] {
        return SlotModel(2)->childCount() == 1 &&
               SlotModel(2)->GetChild(0)->gameObject().name().rfind(*row->abName, 0) == 0;
    };
    EXPECT_FALSE(roomShown()) << "the room waits for the camera";
    run.Run(3, roomShown);
    ASSERT_TRUE(roomShown());
    world::CameraExcursion* rig = world::CameraExcursion::Instance();
    ASSERT_GE(rig->LookClassRoomPos.size(), 2u);
    EXPECT_LT(glm::distance(rig->gameObject().transform().position(), rig->LookClassRoomPos[1]), 1e-3f)
        << "the camera has glided to the new room";
    // Once the sequence ends, the slot after it waits with its own marker and input is free again.
    run.Run(5, [] { return !ui::EffectMgr::UpRoomEffIng; });
    EXPECT_FALSE(ui::EffectMgr::UpRoomEffIng);
    world::WaitOpen* next = SlotModel(3)->gameObject().GetComponentInChildren<world::WaitOpen>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->m_buildIndex, 3);

    // The new room's teaching assistant wanders between its points.
    classrooms::TeacherLogic* assistant = nullptr;
    for (classrooms::TeacherLogic* t : engine::FindObjectsOfType<classrooms::TeacherLogic>())
        if (t->m_classRoomIndex == 2) assistant = t;
    ASSERT_TRUE(assistant) << "an open classroom shows its teacher";
    EXPECT_EQ(assistant->m_classRoomID, id);
    ASSERT_GT(assistant->m_teacheWalkPosArrayLenth, 0);
    run.Run(20, [&] { return assistant->m_startWalk; });
    EXPECT_TRUE(assistant->m_startWalk);
    const glm::vec3 at2 = assistant->transform().position();
    bool onAPoint = false;
    for (const glm::vec3& p : assistant->teacheWalkPosArray)
        onAPoint = onAPoint || glm::distance(p, at2) < 0.2f;
    EXPECT_TRUE(onAPoint) << "idles at one of its wander points";
}

}  // namespace
