// The shipped chapter scenes against the code that reads them: every room kind finds its anchors, the
// "full" indicators are where each chapter wants them, and the camera's look points frame the rooms.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <string>

#include "CampusSceneTest.h"
#include "LogCapture.h"
#include "composition/GameMgr.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "save/PlayerDataMgr.h"
#include "world/CameraExcursion.h"
#include "world/CarmerMgr.h"
#include "world/LocalMgr.h"
#include "world/RaycastMgr.h"

namespace world {
namespace {

// What each campus holds, as designed.
struct Campus {
    int chapter;
    // These counts are exact: the tests compare them with the sizes of the anchor arrays and of
    // the camera's look lists. A count of 0 skips the matching loop, as for the dormitories of
    // chapter 4.
    int classrooms, dorms, shops;
    // A false canteen means an inactive anchor that can still be looked up; for the other three,
    // false means an empty anchor array.
    bool canteen, library, specShop, training;
    int clothParts;
};
// Rows are filled by position, so a changed field order would still compile with wrong meanings.
// The chapter 4 row reads as 6 classrooms, no dormitory, 2 shops, a library and a training ground,
// but no canteen, special shop or cloth part.
constexpr Campus kCampuses[] = {
    {1, 8, 6, 0, true, false, false, false, 3},
    {2, 5, 3, 4, true, true, true, true, 3},
    {3, 7, 5, 4, true, true, true, true, 3},
    {4, 6, 0, 2, false, true, false, true, 0},
};

using SceneAnchorsTest = testutil::CampusSceneTest;

// Child 0 "Model" and child 1 "Seats" of each anchor.
void ExpectRoomAnchor(engine::Transform* model, engine::Transform* seats, const std::string& what) {
    // A failed ASSERT leaves only this helper, so the calling loop goes on to the next room, and
    // `what` tells which one failed. It also keeps a null anchor from being dereferenced below.
    ASSERT_TRUE(model) << what;
    ASSERT_TRUE(seats) << what;
    EXPECT_EQ(model->gameObject().name(), "Model") << what;
    EXPECT_EQ(seats->gameObject().name(), "Seats") << what;
    // A common parent shows that both children came from the same room, which their names alone
    // can't, as each room uses the same two.
    EXPECT_EQ(model->parent(), seats->parent()) << what;
}

TEST_F(SceneAnchorsTest, EveryRoomOfEveryChapterFindsItsAnchors) {
    for (const Campus& c : kCampuses) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter));
        Load(c.chapter);
        LocalMgr* anchors = LocalMgr::Instance();
        ASSERT_TRUE(anchors);
        EXPECT_EQ(anchors->gameObject().name(), "LocalMgr");  // the scene's registry, not a made one
        // Cleared so that only errors logged by Init count.
        log_.Clear();
        anchors->Init();
        // The message after << is evaluated only when the check fails, so Errors()[0] is never
        // read from an empty list.
        EXPECT_TRUE(log_.Errors().empty()) << log_.Errors()[0];

        EXPECT_EQ(anchors->classRoomChairInsParentArray.size(), size_t(c.classrooms));
        // Slots and ids start at 1, while the second argument is a child index that starts at 0.
        for (int slot = 1; slot <= c.classrooms; ++slot)
            ExpectRoomAnchor(anchors->GetClassRoomViewParentTrans(slot, 0),
                             anchors->GetClassRoomViewParentTrans(slot, 1),
                             "classroom " + std::to_string(slot));
        EXPECT_EQ(anchors->liveRoomChairInsParentArray.size(), size_t(c.dorms));
        for (int id = 1; id <= c.dorms; ++id)
            ExpectRoomAnchor(anchors->GetLiveRoomViewParentTrans(id, 0),
                             anchors->GetLiveRoomViewParentTrans(id, 1), "dormitory " + std::to_string(id));
        EXPECT_EQ(anchors->shopRoomChairInsParentArray.size(), size_t(c.shops));
        for (int slot = 1; slot <= c.shops; ++slot)
            ExpectRoomAnchor(anchors->GetShopRoomViewParentTrans(slot, 0),
                             anchors->GetShopRoomViewParentTrans(slot, 1), "shop " + std::to_string(slot));
        ExpectRoomAnchor(anchors->GetCanTingRoomViewParentTrans(0), anchors->GetCanTingRoomViewParentTrans(1),
                         "canteen");
        // The two lookups above must succeed in chapter 4 as well; only the active flag tells
        // whether the campus has a canteen.
        EXPECT_EQ(anchors->canTingRoomChairInsParent->activeSelf(), c.canteen);
        ExpectRoomAnchor(anchors->GetOfficeRoomViewParentTrans(1, 0),
                         anchors->GetOfficeRoomViewParentTrans(1, 1), "office");
        EXPECT_EQ(anchors->libraryRoomChairInsParentArray.size(), c.library ? 1u : 0u);
        if (c.library)
            ExpectRoomAnchor(anchors->GetLibrartRoomViewParentTrans(1, 0),
                             anchors->GetLibrartRoomViewParentTrans(1, 1), "library");
        EXPECT_EQ(anchors->specShopRoomChairInsParentArray.size(), c.specShop ? 1u : 0u);
        if (c.specShop)
            ExpectRoomAnchor(anchors->GetSpecShopRoomViewParentTrans(0),
                             anchors->GetSpecShopRoomViewParentTrans(1), "special shop");
        EXPECT_EQ(anchors->trainRoomChairInsParentArray.size(), c.training ? 1u : 0u);
        if (c.training)
            ExpectRoomAnchor(anchors->GetSpecTrainRoomViewParentTrans(0),
                             anchors->GetSpecTrainRoomViewParentTrans(1), "training ground");
        // ASSERT, because the loop below asks for each index up to this count.
        ASSERT_EQ(anchors->changeClothChairInsParentArray.size(), size_t(c.clothParts));
        for (int i = 0; i < c.clothParts; ++i) {
            // The part's anchor itself, unlike the rooms' accessors.
            engine::Transform* part = anchors->GetChangeClothTrans(i);
            ASSERT_TRUE(part);
            // The accessor counts from 0 and the object names from 1: index 0 is ChangeCloth_1.
            EXPECT_EQ(part->gameObject().name(), "ChangeCloth_" + std::to_string(i + 1));
        }

        engine::Transform* root = &anchors->transform();
        EXPECT_EQ(anchors->GetFountainPos(), root->Find("Fountain")->position());
        EXPECT_EQ(anchors->GetWishHousePos(), root->Find("WishHouse")->position());
        EXPECT_EQ(anchors->GetReporterPos(), root->Find("ReporterPos")->position());
        // Level 1 is child 0 of TechTree and level 3 is child 2.
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(anchors->GetTechTreePos(level),
                      root->Find("TechTree")->GetChild(level - 1)->position());
    }
}

TEST_F(SceneAnchorsTest, AnAnchorPastTheSceneIsAnErrorAndNothing) {
    Load(1);
    LocalMgr* anchors = LocalMgr::Instance();
    anchors->Init();
    // Init's own messages are dropped, so the total at the end counts just the failed lookups.
    log_.Clear();
    // Chapter 1 has 8 classrooms, so slot 9 is the first one past the end.
    EXPECT_FALSE(anchors->GetClassRoomViewParentTrans(9, 0));
    // The slot is valid here and the child is not: a room has child 0 and child 1 only.
    EXPECT_FALSE(anchors->GetClassRoomViewParentTrans(1, 2));
    EXPECT_FALSE(anchors->GetLibrartRoomViewParentTrans(1, 0));  // chapter 1 has no library
    // With three cloth parts the valid indexes are 0 to 2.
    EXPECT_FALSE(anchors->GetChangeClothTrans(3));
    // A position can't be null, so a level past the third gives the zero vector instead.
    EXPECT_EQ(anchors->GetTechTreePos(4), glm::vec3(0));
    // One error for each of the five lookups above; a lookup that fails silently or logs twice
    // breaks the count.
    EXPECT_EQ(log_.Errors().size(), 5u);
}

TEST_F(SceneAnchorsTest, TheFullIndicatorsOfEachChapter) {
    for (int chapter = 1; chapter <= 4; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        Load(chapter);
        LocalMgr* anchors = LocalMgr::Instance();
        engine::GameObject* lockers[] = {anchors->LodkerFullShowImg_1(), anchors->LodkerFullShowImg_2(),
                                         anchors->LodkerFullShowImg_3()};
        for (engine::GameObject* sign : lockers) {
            ASSERT_TRUE(sign);
            EXPECT_EQ(sign->transform().parent(), &anchors->transform());
            EXPECT_FALSE(sign->activeSelf());
            // Chapter 1 shows child 0 alone, chapter 2 child 1 alone, and chapters 3 and 4 both.
            // The children's own flags are read because the sign above them starts switched off.
            EXPECT_EQ(sign->transform().GetChild(0)->gameObject().activeSelf(), chapter != 2);
            EXPECT_EQ(sign->transform().GetChild(1)->gameObject().activeSelf(), chapter != 1);
        }
        // Presence goes by chapter and not by dormitory count: chapter 2 has three dormitories and
        // yet no bed indicator.
        EXPECT_EQ(bool(anchors->BedFullShowImg()), chapter == 1 || chapter == 3);
        EXPECT_EQ(bool(anchors->BedFullShowImg2()), chapter == 1);
        if (chapter == 2) {
            EXPECT_EQ(lockers[0]->transform().localPosition(), glm::vec3(15, 3, 8.6f));
        }
        if (chapter == 3) {
            EXPECT_EQ(anchors->BedFullShowImg()->transform().localPosition(),
                      glm::vec3(13.7f, 1.43f, -25.34f));
            EXPECT_FALSE(anchors->BedFullShowImg()->activeSelf());
        }
    }
}

// Where the middle of the screen meets the ground with the rig at `rig`.
glm::vec3 LookedAt(engine::Camera& camera, glm::vec3 rig) {
    // The camera is left where it was put, so each call sets its own position first. The view is
    // taken after the move, or it would describe the previous rig.
    camera.transform().SetPosition(rig);
    engine::CameraView view = camera.View();
    glm::vec3 ground{0};
    EXPECT_TRUE(view.ScreenPointToGround({view.viewportWidth / 2.0f, view.viewportHeight / 2.0f}, 0, ground));
    return ground;
}

TEST_F(SceneAnchorsTest, TheCameraTemplateOfEachChapterFramesItsRooms) {
    for (const Campus& c : kCampuses) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter));
        Load(c.chapter);
        CameraExcursion* cam = CameraExcursion::Instance();
        ASSERT_EQ(cam->gameObject().name(), "Main Camera");
        log_.Clear();
        cam->OnInit();
        EXPECT_TRUE(log_.Errors().empty()) << log_.Errors()[0];
        ASSERT_TRUE(cam->panZoomCamera);
        // OnInit must already have given back its reference to the template asset; the instance in
        // the scene is checked only after a step.
        EXPECT_FALSE(core::AssetMgr::Instance().ReferenceCount(CameraExcursion::TemplateName(c.chapter)));
        world_->Step(1.0 / 45);  // the template instance is gone
        EXPECT_FALSE(engine::FindObject(CameraExcursion::TemplateName(c.chapter), true));

        LocalMgr* anchors = LocalMgr::Instance();
        anchors->Init();
        // The look lists are indexed by slot - 1 below, so a wrong size has to end the test here.
        ASSERT_EQ(cam->LookClassRoomPos.size(), size_t(c.classrooms));
        ASSERT_EQ(cam->LookLiveRoomPos.size(), size_t(c.dorms));
        ASSERT_EQ(cam->LookShopRoomPos.size(), size_t(c.shops));
        EXPECT_EQ(cam->LookOfficeRoomPos.size(), 1u);
        EXPECT_GE(cam->classRoom7.size(), 5u);
        engine::Camera& camera = *cam->GetComponent<engine::Camera>();
        // Height is left out: the looked-at point lies on the ground, while an anchor keeps its
        // own y. Half a unit of error is allowed on the x-z plane.
        auto near = [](glm::vec3 a, glm::vec3 b) {
            return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)) < 0.5f;
        };
        // A classroom's look is framed halfway to the next plot, the last one's on itself.
        for (int slot = 1; slot <= c.classrooms; ++slot) {
            const glm::vec3 room = anchors->GetClassRoomViewParentTrans(slot, 0)->position();
            // With plots at x = 0 and x = 10 the first look is framed at x = 5. The last slot has
            // no successor; asking for slot + 1 there would give null and log an error.
            const glm::vec3 framed =
                slot < c.classrooms
                    ? (room + anchors->GetClassRoomViewParentTrans(slot + 1, 0)->position()) * 0.5f
                    : room;
            EXPECT_TRUE(near(LookedAt(camera, cam->LookClassRoomPos[size_t(slot - 1)]), framed))
                << "classroom " << slot;
        }
        for (int id = 1; id <= c.dorms; ++id)
            EXPECT_TRUE(near(LookedAt(camera, cam->LookLiveRoomPos[size_t(id - 1)]),
                             anchors->GetLiveRoomViewParentTrans(id, 0)->position()))
                << "dormitory " << id;
        for (int slot = 1; slot <= c.shops; ++slot)
            EXPECT_TRUE(near(LookedAt(camera, cam->LookShopRoomPos[size_t(slot - 1)]),
                             anchors->GetShopRoomViewParentTrans(slot, 0)->position()))
                << "shop " << slot;
        EXPECT_TRUE(near(LookedAt(camera, cam->LookOfficeRoomPos[0]),
                         anchors->GetOfficeRoomViewParentTrans(1, 0)->position()));
        // Every look point lies inside the area the rig is kept in, or the clamp would fight the glides.
        const engine::PanZoom& pz = cam->panZoomCamera->settings();
        EXPECT_TRUE(pz.clampArea);
        // Points for places a chapter lacks are checked too, such as the library look in chapter
        // 1, so these must also stay inside the area.
        std::vector<glm::vec3> all = {cam->LookLockerPos,   cam->LookTechTreePos, cam->LookWishHousePos,
                                      cam->LookFountainPos, cam->LookVendingPos,  cam->LookDoorPos,
                                      cam->LookLibraryPos,  cam->LookSpecShopPos, cam->doorEff_chapter4};
        for (const auto* list :
             {&cam->LookClassRoomPos, &cam->LookLiveRoomPos, &cam->LookOfficeRoomPos,
              &cam->LookCanTingRoomPos, &cam->LookShopRoomPos, &cam->LookPromotePos, &cam->LookCashCheckPos,
              &cam->LookReceptionPosList, &cam->LookLiExamPosList, &cam->classRoom7})
            all.insert(all.end(), list->begin(), list->end());
        for (const glm::vec3& p : all) {
            EXPECT_GE(p.x, pz.areaMin.x);
            EXPECT_LE(p.x, pz.areaMax.x);
            // The area is two-dimensional: its y holds the world z. Points exactly on the border
            // pass.
            EXPECT_GE(p.z, pz.areaMin.y);
            EXPECT_LE(p.z, pz.areaMax.y);
        }
    }
}

TEST_F(SceneAnchorsTest, ATapOnAShippedRoomReachesItsTag) {
    Load(1);
    std::vector<std::string> taps;
    // The action table is static and outlives this test, so a copy is kept before one entry is
    // replaced.
    const RaycastMgr::TagActionTable installed = RaycastMgr::TagActions();
    RaycastMgr::SetTagAction(TagType::ClassRoom, [&](engine::GameObject& o) { taps.push_back(o.name()); });
    CameraExcursion* cam = CameraExcursion::Instance();
    cam->OnInit();
    engine::Camera& camera = *cam->GetComponent<engine::Camera>();
    camera.transform().SetPosition(cam->LookClassRoomPos[0]);
    engine::CameraView view = camera.View();
    // The tap is sent straight to the raycaster at the middle of the screen, and its action must
    // have run by the time the call returns, as no step follows.
    RaycastMgr::Instance()->ShootPointRay({view.viewportWidth / 2.0f, view.viewportHeight / 2.0f});
    // Put back before the ASSERT, which could leave the test early and keep a lambda in the table
    // that refers to the dead `taps`.
    RaycastMgr::SetTagActions(installed);
    ASSERT_EQ(taps.size(), 1u);
    // rfind with position 0 matches only at the start of the name. The underscore after the 1
    // keeps a name such as ClassRoom_10_ from passing; what follows is free.
    EXPECT_EQ(taps[0].rfind("ClassRoom_1_", 0), 0u) << taps[0];
}

}  // namespace
}  // namespace world
