// The named routes: reading rule, caching, missing routes, the vending rotation and the dragon fly paths,
// on a small scene of its own and on the shipped chapter campuses.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "composition/GameMgr.h"
#include "core/AB_ResFilePath.h"
#include "core/AssetMgr.h"
#include "engine/scene/World.h"
#include "world/RoadPathMgr.h"

namespace {

using glm::vec3;
using world::PointList;
using world::RoadPathMgr;

engine::GameObject* At(const char* name, vec3 p, engine::GameObject* parent) {
    engine::GameObject* o = engine::GameObject::Create(name, &parent->transform());
    o->transform().SetPosition(p);
    return o;
}

class Routes : public ::testing::Test {
protected:
    void SetUp() override {
        root = engine::GameObject::Create("RoadPathMgr");
        root->transform().SetPosition(vec3(100, 0, 0));  // points are world positions, not local ones
        mgr = root->AddComponent<RoadPathMgr>();
        engine::GameObject* route = At("CashCheck-MoveIn", vec3(0), root);
        engine::GameObject* a = At("A", vec3(1, 0, 0), route);
        At("A1", vec3(2, 0, 0), a);
        At("B", vec3(3, 0, 0), route)->SetActive(false);
        At("ChangeCloth-MoveIn", vec3(0), root);  // no points
        engine::GameObject* stands = At("AutoSellStand", vec3(0), root);
        for (int i = 0; i < 3; ++i) At("S", vec3(0, 0, float(i)), stands);
        engine::GameObject* fly = At("Class6_FlyPath_Chapter4", vec3(0), root);
        for (int s = 0; s < 2; ++s) {
            engine::GameObject* seat = At("Seat", vec3(float(s), 5, 0), fly);
            engine::GameObject* p = At("P0", vec3(float(s), 6, 0), seat);
            At("Deep", vec3(9, 9, 9), p);  // a second level is not read
            At("P1", vec3(float(s), 7, 0), seat);
        }
        engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
        At("Shop-Out", vec3(5, 5, 5), elsewhere);  // not under the registry
    }

    testutil::LogCapture log;
    engine::World world;
    engine::GameObject* root = nullptr;
    RoadPathMgr* mgr = nullptr;
};

TEST_F(Routes, ReadsEveryObjectBelowDepthFirstInactiveIncluded) {
    ASSERT_EQ(RoadPathMgr::Instance(), mgr);
    const PointList* route = mgr->MoveInCashCheckList_1();
    ASSERT_TRUE(route);
    EXPECT_EQ(*route, (PointList{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(mgr->MoveInCashCheckList_1(), route);  // one shared list
    // Read once: moving the points later does not change the route.
    root->transform().Find("CashCheck-MoveIn/A")->SetPosition(vec3(-1));
    EXPECT_EQ((*mgr->MoveInCashCheckList_1())[0], vec3(1, 0, 0));
    EXPECT_EQ(RoadPathMgr::GetChildTrans(*root->transform().Find("CashCheck-MoveIn"), true, true),
              (PointList{{3, 0, 0}, {0, -1, -1}, {-1, -1, -1}}));
}

TEST_F(Routes, MissingAndEmptyRoutes) {
    EXPECT_EQ(mgr->ShopOut(), nullptr);  // only direct children of the registry count
    EXPECT_EQ(mgr->ShopOut(), nullptr);
    ASSERT_TRUE(mgr->MoveInClothChange_1());
    EXPECT_TRUE(mgr->MoveInClothChange_1()->empty());
    EXPECT_TRUE(log.Errors().empty());
    // A route added after a miss is found on the next call.
    At("P", vec3(7, 0, 7), At("Shop-Out", vec3(0), root));
    ASSERT_TRUE(mgr->ShopOut());
    EXPECT_EQ(mgr->ShopOut()->size(), 1u);
}

TEST_F(Routes, VendingStandsInTurn) {
    vec3 got[4];
    for (vec3& p : got) p = mgr->GetAutoSellStandPos();
    EXPECT_EQ(got[0], vec3(0, 0, 0));
    EXPECT_EQ(got[1], vec3(0, 0, 1));
    EXPECT_EQ(got[2], vec3(0, 0, 2));
    EXPECT_EQ(got[3], vec3(0, 0, 0));
}

TEST_F(Routes, DragonFlyPathsReadOneLevelPerSeat) {
    const PointList* seat1 = mgr->GetClass6_FlyPath_Chapter4(1);
    ASSERT_TRUE(seat1);
    EXPECT_EQ(*seat1, (PointList{{1, 6, 0}, {1, 7, 0}}));
    EXPECT_EQ(mgr->GetClass6_FlyPath_Chapter4(7), nullptr);
}

class ShippedRoutes : public ::testing::TestWithParam<int> {};

// Every route the students, teachers and horse ask for is laid out in each chapter campus, with points.
TEST_P(ShippedRoutes, EveryNamedRouteHasPoints) {
    testutil::LogCapture log;
    core::GameMgr::RegisterComponents();
    core::AB_ResFilePath::SetStreamingAssetPath(QM_BINARY_DIR "/src/app/StreamingAssets");
    engine::World world;
    core::AssetMgr::UseBundleScenes(world.scenes());
    ASSERT_TRUE(world.scenes().LoadScene("Capter_" + std::to_string(GetParam())));
    RoadPathMgr* mgr = RoadPathMgr::Instance();
    ASSERT_TRUE(mgr);
    EXPECT_EQ(mgr->gameObject().name(), "RoadPathMgr");  // the scene's own, not a made one
#define QM_CHECK_ROUTE(accessor, objectName)    \
    {                                           \
        const PointList* r = mgr->accessor();   \
        ASSERT_TRUE(r) << objectName;           \
        EXPECT_GE(r->size(), 2u) << objectName; \
    }
    QM_ROAD_PATHS(QM_CHECK_ROUTE)
#undef QM_CHECK_ROUTE
    EXPECT_GE(mgr->GetAutoSellStandList()->size(), 3u);
    for (int seat = 0; seat < 10; ++seat) {
        ASSERT_TRUE(mgr->GetClass6_FlyPath_Chapter4(seat)) << seat;
        EXPECT_GE(mgr->GetClass6_FlyPath_Chapter4(seat)->size(), 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, ShippedRoutes, ::testing::Values(1, 2, 3, 4));

}  // namespace
