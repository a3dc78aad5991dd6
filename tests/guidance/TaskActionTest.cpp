// Where each go-there action takes the camera and the marker, by chapter, on a new save over the shipped
// tables; and the fixed marker places.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../save/RecordsFixture.h"
#include "LogCapture.h"
#include "guidance/tasks/TaskAction.h"
#include "guidance/tutorial/GuidePointList.h"

namespace {

using guidance::GuidePointList;
using guidance::TaskAction;
using Destination = TaskAction::Destination;
using ui::E_GuidePoint;
using ui::Eff_Id;

// Builds an expected destination from plain numbers, so the table below can give markers as ints.
// The test is on whether the optional holds a value, not on the value itself: 0 becomes the real
// marker E_GuidePoint(0), and std::nullopt alone means a destination without a marker.
Destination to(Eff_Id eff, int room, std::optional<int> marker) {
    return {eff, room, marker ? std::optional<E_GuidePoint>(E_GuidePoint(*marker)) : std::nullopt};
}

class TaskActionTest : public save::test::RecordsTest {};

// One row of the table. There are two kinds of "nothing" in `expected`: std::nullopt means the
// lookup yields no destination at all, while Destination{} means it succeeds with an action that
// has no place to go.
struct ActionCase {
    int chapter, condition;
    std::vector<int> values;
    std::optional<Destination> expected;
};

TEST_F(TaskActionTest, EachActionGoesToItsRoomAndMarkerByChapter) {
    const ActionCase cases[] = {
        {1, 1, {}, to(Eff_Id::CamTo_ClassRoom, 1, 0)},
        {1, 3, {}, to(Eff_Id::CamTo_CashCheck, 1, 10)},
        {1, 4, {}, to(Eff_Id::CamTo_Reception, 2, 29)},
        {2, 4, {}, to(Eff_Id::CamTo_Reception, 2, 50)},
        {1, 7, {1}, to(Eff_Id::CamTo_ClassRoom, 1, 0)},
        {2, 9, {1}, to(Eff_Id::CamTo_ClassRoom, 1, 34)},
        {1, 7, {99}, std::nullopt},  // no classroom record with that id
        {1, 12, {}, to(Eff_Id::CamTo_Locker, 1, 13)},
        {2, 12, {}, to(Eff_Id::CamTo_Locker, 1, 33)},
        {2, 14, {}, to(Eff_Id::CamTo_CashCheck, 1, 32)},
        {1, 16, {2}, to(Eff_Id::Eff_Promote, 2, 17)},
        {1, 19, {3}, to(Eff_Id::CamTo_LiveRoom, 3, 20)},
        {2, 20, {1}, to(Eff_Id::CamTo_LiveRoom, 1, 39)},
        {1, 22, {}, to(Eff_Id::CamTo_CanTingRoom, 1, 24)},
        {2, 24, {}, to(Eff_Id::CamTo_CashCheck, 2, 11)},
        {1, 29, {}, Destination{}},  // school stars: no place, the panel only closes
        {1, 30, {}, Destination{}},
        {2, 31, {}, to(Eff_Id::CamTo_Library, 1, 44)},
        {2, 36, {}, to(Eff_Id::CamTo_SpecShop, 1, 49)},
        {4, 3, {}, to(Eff_Id::CamTo_CashCheck, 1, std::nullopt)},  // chapter 4: the camera, no marker
        {4, 2, {}, to(Eff_Id::CamTo_ClassRoom, 1, 0)},
        {4, 24, {}, to(Eff_Id::CamTo_CashCheck, 2, 11)},
        {4, 25, {}, std::nullopt},  // not even the camera
        {1, 0, {}, std::nullopt},
        {1, 37, {}, std::nullopt},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + ", condition " + std::to_string(c.condition));
        enter(c.chapter);
        // DestinationOf receives just the condition and its values, so the chapter has to be in
        // the save before the call. Condition 4 shows why it matters: chapter 1 gives marker 29
        // and chapter 2 gives marker 50.
        data().curChapterID = c.chapter;
        EXPECT_EQ(TaskAction::DestinationOf(c.condition, c.values), c.expected);
    }
}

TEST_F(TaskActionTest, BuildAShopGoesToTheNextSlotAndStopsPastTheLast) {
    save::Chapter& two = enter(2);
    data().curChapterID = 2;
    two.shopRoomSaveDic.clear();
    // Indexing creates the slot records. With 1 and 2 open, slot 3 is the next to build.
    for (int slot : {1, 2}) two.shopRoomSaveDic[slot].roomState = save::RoomState::Open;
    // The value {1} does not pick the slot: the answer is room 3, which follows from the slots
    // already open.
    EXPECT_EQ(TaskAction::DestinationOf(25, {1}),
              to(Eff_Id::CamTo_ShopRoom, 3, int(E_GuidePoint::E_ShopC2_3)));
    two.shopRoomSaveDic[3].roomState = save::RoomState::Open;
    // Capturing starts after the successful lookup, so the error found below can come just from
    // the call with all three slots open.
    testutil::LogCapture log;
    EXPECT_EQ(TaskAction::DestinationOf(25, {1}), std::nullopt);
    EXPECT_TRUE(log.HasError("超出最大商铺数量"));
}

TEST(GuidePoints, TheFixedPlacesAndTheEndsOfTheList) {
    GuidePointList points;
    EXPECT_EQ(points[E_GuidePoint::E_SHOP_4], glm::vec3(0));
    EXPECT_EQ(points[E_GuidePoint::E_SHOP_5], glm::vec3(0));
    // Several list entries share one place, so equal positions do not mean equal guide points.
    EXPECT_EQ(points[E_GuidePoint::E_CLASSROOM_8], points[E_GuidePoint::E_CLASSROOM_9]);
    EXPECT_EQ(points[E_GuidePoint::E_CLASSROOM_8], points[E_GuidePoint::E_CLASSROOM_10]);
    EXPECT_EQ(points[E_GuidePoint::E_SHOP_1], points[E_GuidePoint::E_LIVEROOM_4]);
    EXPECT_EQ(std::distance(points.begin(), points.end()), GuidePointList::Count);
    testutil::LogCapture log;
    // 70 and -1 lie outside the list. Get reports that as std::nullopt, while operator[] falls
    // back to the zero vector. E_SHOP_4 and E_SHOP_5 are zero as well, so a zero from operator[]
    // does not by itself tell a bad index from a listed point.
    EXPECT_EQ(GuidePointList::Get(E_GuidePoint(70)), std::nullopt);
    EXPECT_EQ(GuidePointList::Get(E_GuidePoint(-1)), std::nullopt);
    EXPECT_EQ(points[E_GuidePoint(70)], glm::vec3(0)) << "logged and skipped, never a throw";
}

}  // namespace
