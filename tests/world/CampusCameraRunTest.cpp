// The camera when a chapter scene starts, in the whole game: the opening shows the school door at once,
// a running school shows its newest classroom, a school without classrooms glides to the door.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/GameRun.h"
#include "engine/input/Input.h"
#include "engine/render/ModelRenderer.h"
#include "save/PlayerDataMgr.h"
#include "world/CameraExcursion.h"
#include "world/LocalMgr.h"
#include "world/RaycastMgr.h"

namespace world {
namespace {

using save::GuideStep;
using save::RoomState;

glm::vec3 Rig() {
    return CameraExcursion::Instance()->gameObject().transform().position();
}

TEST(CampusCamera, TheOpeningStartsAtTheSchoolDoor) {
    testutil::TempDir dir;
    testutil::GameRun run(dir);
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    run.Run(0.2);
    CameraExcursion* cam = CameraExcursion::Instance();
    EXPECT_EQ(cam->gameObject().name(), "Main Camera");
    EXPECT_EQ(cam->LookClassRoomPos.size(), 8u);  // the chapter's template was read
    EXPECT_LT(glm::distance(Rig(), cam->LookDoorPos), 1e-3f);
    // The anchors were filled by the campus set-up.
    EXPECT_EQ(LocalMgr::Instance()->classRoomChairInsParentArray.size(), 8u);
}

TEST(CampusCamera, ARunningSchoolOpensOnItsNewestClassroomAndAnEmptyOneGlidesToTheDoor) {
    for (int open : {3, 0}) {
        SCOPED_TRACE(std::to_string(open) + " classrooms open");
        testutil::TempDir dir;
        testutil::GameRun::Options options;
        options.afterStartUp = [open] {
            save::PlayerData& data = *save::PlayerDataMgr::g_playerData;
            data.NoviceGuide.GuideProgres = GuideStep::Guide_Null;
            auto& rooms = data.chapterDic[1].classRoomSaveDic;
            rooms.clear();
            for (int slot = 1; slot <= 8; ++slot)
                rooms[slot] = save::ClassRoomSave(slot, slot <= open ? RoomState::Open : RoomState::WaitOpen);
        };
        testutil::GameRun run(dir, options);
        ASSERT_TRUE(run.RunUntilScene("Capter_1"));
        run.Run(0.1);
        CameraExcursion* cam = CameraExcursion::Instance();
        if (open) {
            EXPECT_LT(glm::distance(Rig(), cam->LookClassRoomPos[size_t(open - 1)]), 1e-3f);
        } else {
            EXPECT_GT(glm::distance(Rig(), cam->LookDoorPos), 1e-3f);  // still on its way
            run.Run(0.5);
            EXPECT_LT(glm::distance(Rig(), cam->LookDoorPos), 1e-3f);
        }
    }
}

TEST(CampusCamera, AFingerTapOnAClassroomReachesItsTagPastTheHomePage) {
    testutil::TempDir dir;
    testutil::GameRun run(dir, {.pastOpening = 1});
    ASSERT_TRUE(run.RunUntilScene("Capter_1"));
    run.Run(0.5);
    std::vector<std::string> taps;
    const RaycastMgr::TagActionTable installed = RaycastMgr::TagActions();
    RaycastMgr::SetTagAction(TagType::ClassRoom, [&](engine::GameObject& o) { taps.push_back(o.name()); });
    CameraExcursion* cam = CameraExcursion::Instance();
    cam->UpdateChangeCamPos(ui::Eff_Id::CamTo_ClassRoom, 1, false);
    run.Run(0.6);
    engine::CameraView view = cam->GetComponent<engine::Camera>()->View();
    const glm::vec2 centre{view.viewportWidth / 2.0f, view.viewportHeight / 2.0f};
    engine::Input& input = engine::Input::Get();
    auto frame = [&] {
        input.BeginFrame();
        run.Frame();
    };
    input.FingerDown(0, centre);
    frame();
    input.FingerUp(0, centre);
    frame();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].rfind("ClassRoom_1_", 0), 0u) << taps[0];

    // With the classroom moved under the home page's bottom bar, a touch there is the interface's.
    const glm::vec2 bar{view.viewportWidth / 2.0f, 60};
    glm::vec3 ground;
    ASSERT_TRUE(view.ScreenPointToGround(bar, 1.5f, ground));
    engine::Transform& rig = cam->gameObject().transform();
    const glm::vec3 room = LocalMgr::Instance()->GetClassRoomViewParentTrans(1, 0)->position();
    rig.SetPosition(rig.position() + glm::vec3(room.x - ground.x, 0, room.z - ground.z));
    frame();
    input.FingerDown(0, bar);
    frame();
    input.FingerUp(0, bar);
    frame();
    EXPECT_EQ(taps.size(), 1u);
    RaycastMgr::Instance()->ShootPointRay(bar);  // the room is there behind the bar
    EXPECT_EQ(taps.size(), 2u);
    RaycastMgr::SetTagActions(installed);
    input.Reset();
}

}  // namespace
}  // namespace world
