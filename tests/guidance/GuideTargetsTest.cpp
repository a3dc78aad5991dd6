// The guide's places in the shipped campus scenes: the task markers' table agrees with each scene's marker
// points, every target the first campus's guides point at is there and stands at its building, and the unused
// step registry logs what it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CampusSceneTest.h"
#include "engine/scene/GameObject.h"
#include "guidance/tutorial/GameBeginGuide.h"
#include "guidance/tutorial/GuideMgr.h"
#include "guidance/tutorial/GuidePointList.h"
#include "save/PlayerDataMgr.h"

namespace {

using guidance::GuidePointList;
using save::GuideStep;

// Compares what the guides expect with what the campus scenes hold: the marker table against the
// numbered marker objects, and the targets GameBeginGuide collects against the buildings they
// belong to. The scene tests load a campus first and then look objects up by path. The registry
// test needs no scene; it drives the GuideMgr singleton over a save of its own and reads the
// refusals from the log.
class GuideTargetsTest : public testutil::CampusSceneTest {
protected:
    // Gives null for a path that is not found, which lets the tests demand a place as well as its
    // absence.
    static engine::Transform* Find(const std::string& path) {
        engine::GameObject* o = engine::FindObject(path, true);
        return o ? &o->transform() : nullptr;
    }
};

TEST_F(GuideTargetsTest, TheMarkerTableMatchesEachCampusScene) {
    // The number in a marker's name is its index in one table shared by the three campuses, so it
    // runs on instead of restarting: 32 places, then 19, then 19, which is 70 in all. Adding a
    // place to an earlier campus shifts the later ranges.
    constexpr struct { int chapter, first, last; } kChapters[] = {{1, 0, 31}, {2, 32, 50}, {3, 51, 69}};
    for (const auto& c : kChapters) {
        Load(c.chapter);
        for (int n = c.first; n <= c.last; ++n) {
            engine::Transform* point = Find("GuideTargets/GuidePoints/GuidePoint_" + std::to_string(n));
            ASSERT_TRUE(point) << "chapter " << c.chapter << " has no marker place " << n;
            const glm::vec3 want = GuidePointList::PointList()[size_t(n)];
            const glm::vec3 got = point->position();
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(got[k], want[k], 1e-3) << "marker place " << n << " axis " << k;
        }
        // Looks at the first number past the range: 32 in campus 1, 51 in campus 2, and 70 in
        // campus 3, which lies beyond the last range.
        EXPECT_FALSE(Find("GuideTargets/GuidePoints/GuidePoint_" + std::to_string(c.last + 1)))
            << "chapter " << c.chapter << " holds another chapter's place";
    }
}

TEST_F(GuideTargetsTest, TheOpeningAndSideGuideTargetsStandAtTheirBuildings) {
    Load(1);
    auto* host = engine::GameObject::Create("GuideHost")->AddComponent<guidance::GameBeginGuide>();
    // Called by hand, and before the case list is built, because the list copies the pointers this
    // call fills in.
    host->FindTargets();
    struct Case {
        const char* what;
        engine::Transform* target;
        const char* building;  // the object the target must stand on (x and z)
    };
    const Case cases[] = {
        {"desk 1", host->CashcheckTargetPos.at(0), "CashCheckMgr/CashCheck_1"},
        {"classroom 1", host->ClassRoomTargetPos.at(0), "LocalMgr/ClassRoom/ClassRoom_1"},
        {"classroom 2's plot", host->ClassRoomTargetPos.at(1), "LocalMgr/ClassRoom/ClassRoom_2"},
        {"promotion station 1", host->PromotePos, "PromoteMgr/Promote_1/Collider"},
        {"the office", host->OfficePosPos, "LocalMgr/OfficeRoom/OfficeRoom_1"},
        {"dormitory 1", host->LiveRoomGuidePos, "LocalMgr/LiveRoom/LiveRoom_1"},
        {"the admissions hall", host->RecruitStudentPos, "HallBuilding"},
        {"the vending machine", host->VendingPos.at(0), "ground/DaTingOther/AutoSell"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.target) << c.what;
        engine::Transform* building = Find(c.building);
        ASSERT_TRUE(building) << c.building;
        // Height is left out of the comparison, so a target may float above its building as long
        // as it stands over the same spot.
        EXPECT_NEAR(c.target->position().x, building->position().x, 1e-3) << c.what;
        EXPECT_NEAR(c.target->position().z, building->position().z, 1e-3) << c.what;
    }
    // The list has a slot for the bubble from the start, but it stays null until there is a bubble
    // to point at.
    EXPECT_EQ(host->VendingPos.at(1), nullptr) << "the bubble is found when it shows";
    EXPECT_FALSE(host->Caper2_BuildShopPos) << "the first campus has no shop plot";
}

TEST(GuideMgrTest, RegistersOnceStartsKnownStepsOnly) {
    testutil::LogCapture log;
    save::PlayerDataMgr::Reset();
    // StartGuide records its step in the current save, so the test needs player data even though
    // no game runs.
    save::PlayerDataMgr::g_playerData = std::make_unique<save::PlayerData>();
    auto& mgr = guidance::GuideMgr::Instance();
    // The singleton may carry registrations from elsewhere in the process; with none left, moving
    // on has no starting step and just logs.
    mgr.Clear();
    int first = 0, second = 0;
    mgr.MoveToNextGuide();
    EXPECT_TRUE(log.HasInfo("需要确定一个起始引导事件！"));

    mgr.RegiestGuides(GuideStep::Guide_CashierDesk, [&] { ++first; });
    // A repeated registration is logged with the step's number, 2, and dropped, so starting the
    // step runs the first callback.
    mgr.RegiestGuides(GuideStep::Guide_CashierDesk, [&] { ++second; });
    EXPECT_TRUE(log.HasInfo("该引导已经注册过：2"));
    mgr.StartGuide(GuideStep::Guide_CashierDesk);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the first registration holds";
    EXPECT_EQ(save::PlayerDataMgr::GetNowGuidePro(), GuideStep::Guide_CashierDesk);

    // Step 4 was not registered, so the call logs it and progress stays at step 2.
    mgr.StartGuide(GuideStep::Guide_ClassRoom);
    EXPECT_TRUE(log.HasInfo("该引导没用注册：4"));
    EXPECT_EQ(save::PlayerDataMgr::GetNowGuidePro(), GuideStep::Guide_CashierDesk)
        << "an unknown step changes nothing";
    // The registered callbacks hold references to this function's local counters and must be gone
    // before it returns.
    mgr.Clear();
    save::PlayerDataMgr::Reset();
}

}  // namespace
