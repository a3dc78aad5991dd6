// Anchor points of upgrade sparkles: which anchors each room kind gives, and anchors the asset lacks.
#include "ui/SceneModelEffertPos.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "PanelFixture.h"

using ui::Eff_Id;
using ui::UpgradeEff;

namespace {

// Each test lays out the anchor tree by hand under one root, sets the chapter's save where a query
// needs it, then attaches the component and asks it for anchors. What the asset lacks is tested by
// not creating it, so adding a node to a test can change what it proves.
class SceneModelEffertPosTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        root = engine::GameObject::Create("scenemodeleffertpos_1");
    }
    // Makes every object of a path of names below the asset root ("A/B/C"), reusing those that exist.
    engine::GameObject* Node(const std::string& path) {
        engine::Transform* at = &root->transform();
        size_t start = 0;
        // The bound includes path.size() because end + 1 is what stops the loop: for "A/B" start
        // goes 0, 2, 4 and ends past size 3. An empty path therefore still makes one child, with
        // an empty name.
        while (start <= path.size()) {
            size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            const std::string name = path.substr(start, end - start);
            engine::Transform* next = nullptr;
            for (int i = 0; i < at->childCount(); ++i)
                if (at->GetChild(i)->gameObject().name() == name) next = at->GetChild(i);
            // Reusing a found child keeps one group per name; without it, P0 and P1 would end up
            // under two separate groups with the same name.
            at = next ? next : &engine::GameObject::Create(name, at)->transform();
            start = end + 1;
        }
        return &at->gameObject();
    }
    // `count` children named P<k> under the group.
    void Points(const std::string& group, int count) {
        // Numbering starts at 0, so the k in P<k> is the child's position in its group and an
        // expected name shows which index was picked. A count of 0 doesn't even create the group.
        for (int k = 0; k < count; ++k) Node(group + "/P" + std::to_string(k));
    }
    template <class T = ui::SceneModelEffertPos_1>
    T* Make() {
        return root->AddComponent<T>();
    }
    // The parent's name is included because P0 and P1 repeat in every group; "Stage_1/P0" tells
    // which one answered. A reference whose object no longer exists becomes "<gone>" instead of
    // being dereferenced.
    static std::vector<std::string> Names(const ui::ObjectList& list) {
        std::vector<std::string> out;
        for (const auto& r : list) {
            engine::GameObject* o = r.get();
            out.push_back(o ? o->transform().parent()->gameObject().name() + "/" + o->name() : "<gone>");
        }
        return out;
    }
    // Returns a reference, so what a test assigns through it lands in the player's save itself.
    save::Chapter& Chapter() { return save::PlayerDataMgr::g_playerData->chapterDic[1]; }

    testutil::LogCapture log;
    engine::GameObject* root = nullptr;
};

TEST_F(SceneModelEffertPosTest, ClassroomStagesSeatsAndRelic) {
    // Stages 0 and 3 exist although no case expects them: a query that took one stage too many
    // would then return real anchors and fail the comparison.
    for (int s = 0; s <= 3; ++s) Points("ClassRoomList/Room_1/Stage_" + std::to_string(s), 2);
    Points("ClassRoomChairList/Chairs_1", 3);
    Points("magicRelic", 1);
    // With four seats unlocked and two of them new, the new ones start at 4 - 2 = 2.
    Chapter().classRoomSaveDic[1].unLockSitCount = 4;
    auto* anchors = Make();
    struct Case {
        int oldLevel, newLevel;
        bool upChair;
        int upChairCount;
        bool relic;
        std::vector<std::string> expected;
    };
    // A classroom shows a stage for each ten its level newly reaches: 9 to 25 passes 10 and 20,
    // giving stages 1 and 2, while 10 to 19 stays within one ten and gives nothing.
    const Case cases[] = {
        {9, 10, false, 0, false, {"Stage_1/P0", "Stage_1/P1"}},
        {10, 19, false, 0, false, {}},
        {9, 25, false, 0, false, {"Stage_1/P0", "Stage_1/P1", "Stage_2/P0", "Stage_2/P1"}},
        // Seats 2 and 3 are new; the asset has anchors for seats 0 to 2 only.
        {12, 12, true, 2, false, {"Chairs_1/P2"}},
        {12, 12, false, 0, true, {"magicRelic/P0"}},
    };
    for (const Case& c : cases) {
        UpgradeEff d;
        d.effid = Eff_Id::CamTo_ClassRoom;
        d.buildId = d.roomId = 1;
        d.oldLevel = c.oldLevel;
        d.newLevel = c.newLevel;
        d.isUpChair = c.upChair;
        d.UpChairCount = c.upChairCount;
        d.magicRelic = c.relic;
        // Cleared for each row so that the error count below belongs to this query alone.
        log.Clear();
        EXPECT_EQ(Names(anchors->GetClassRoomEffPos(d)), c.expected) << c.oldLevel << " to " << c.newLevel;
        if (c.upChair) {
            EXPECT_EQ(log.Errors().size(), 1u) << "the missing seat anchor is logged";
        }
    }
    // A classroom the asset has no group for: logged, nothing to show.
    UpgradeEff missing;
    // The levels pass 10, so a stage would be due; only the absent Room_4 group makes the result
    // empty.
    missing.effid = Eff_Id::CamTo_ClassRoom;
    missing.buildId = missing.roomId = 4;
    missing.oldLevel = 9;
    missing.newLevel = 10;
    log.Clear();
    EXPECT_TRUE(anchors->GetClassRoomEffPos(missing).empty());
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(SceneModelEffertPosTest, DormitoryBedsWrapOntoTheirAnchorsAndFurnitureShowsItsLevel) {
    Points("LiveRoomChairList/Beds_1", 4);
    Points("LiveRoomList/Live_1/Item_1/Lv_1", 1);
    Points("LiveRoomList/Live_1/Item_2/Lv_1", 1);
    Points("LiveRoomList/Live_1/Item_2/Lv_2", 2);
    Chapter().liveRoomSaveDic[1].unlockSitCount = 2;
    Chapter().liveRoomSaveDic[1].liveRoomItemDic[2].itemLevel = 2;
    Chapter().liveRoomSaveDic[1].liveRoomItemDic[3].itemLevel = 1;  // the asset has no group for item 3
    auto* anchors = Make();
    UpgradeEff d;
    d.effid = Eff_Id::CamTo_LiveRoom;
    d.buildId = d.roomId = 1;
    d.oldLevel = 4;
    d.newLevel = 8;
    // Beds 4 to 7 are new but there are four anchors, so each index wraps modulo 4 onto P0 to P3.
    EXPECT_EQ(Names(anchors->GetLiveRoomEffPos(d)),
              (std::vector<std::string>{"Beds_1/P0", "Beds_1/P1", "Beds_1/P2", "Beds_1/P3"}));
    // Equal levels add no beds, so the anchors come from the listed items. The two beds match
    // unlockSitCount, item 1's own Lv_1 anchor stays out, and item 2 at level 2 shows Lv_2 without
    // Lv_1.
    d.oldLevel = d.newLevel = 8;
    d.UpgradePropId = {1, 2, 3};
    log.Clear();
    EXPECT_EQ(Names(anchors->GetLiveRoomEffPos(d)),
              (std::vector<std::string>{"Beds_1/P0", "Beds_1/P1", "Lv_2/P0", "Lv_2/P1"}));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(SceneModelEffertPosTest, ReceptionDeskLinesAndLinesPastTheList) {
    // Here the lines are the anchors themselves, with no points below them.
    for (int i = 0; i < 6; ++i) Node("CashCheckList/Line_" + std::to_string(i));
    auto* anchors = Make();
    UpgradeEff d;
    d.effid = Eff_Id::CamTo_CashCheck;
    d.buildId = 2;
    d.UnlockPropId = {0, 5};
    // Bound by reference, not copied, so the checks on it come before the next query.
    auto& list = anchors->GetCashCheckEffPos(d);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->name(), "Line_3");
    EXPECT_TRUE(log.HasError("EffPosList下标越界:5_count:6"));
    d.buildId = 1;
    d.UnlockPropId = {1};
    EXPECT_EQ(anchors->GetCashCheckEffPos(d)[0]->name(), "Line_1");
}

TEST_F(SceneModelEffertPosTest, CanteenLockersAndPromotionStations) {
    Points("CinTingChairList", 2);
    Points("CinTingRoom/Food_1", 2);
    Points("LockerRoomList", 3);
    Points("PromoteList", 2);
    // These are the lockers' new levels; the upgrade record carries only the old ones.
    Chapter().changeClothSaveDic[1].changeClothItemSaveList = {{14}, {30}, {20}};
    auto* anchors = Make();

    UpgradeEff canteen;
    canteen.oldLevel = 1;
    canteen.newLevel = 3;  // seat unit 2 has no anchor
    canteen.UnlockPropId = {1};
    log.Clear();
    EXPECT_EQ(Names(anchors->GetCanTingRoomEffPos(canteen)),
              (std::vector<std::string>{"CinTingChairList/P1", "Food_1/P0", "Food_1/P1"}));
    EXPECT_EQ(log.Errors().size(), 1u);

    UpgradeEff locker;
    locker.lockerOldLevel = {14, 16, 14};  // line 0 crosses no multiple of 15, lines 1 and 2 do
    EXPECT_EQ(Names(anchors->GetLockerRoomEffPos(locker)),
              (std::vector<std::string>{"LockerRoomList/P1", "LockerRoomList/P2"}));

    UpgradeEff promote;
    // Stations count from 1 and anchors from 0, so station 2 is P1.
    promote.roomId = 2;
    promote.oldLevel = 1;
    promote.newLevel = 2;
    EXPECT_EQ(Names(anchors->GetPromoteEffPos(promote)), std::vector<std::string>{"PromoteList/P1"});
    promote.newLevel = 1;
    EXPECT_TRUE(anchors->GetPromoteEffPos(promote).empty());
}

TEST_F(SceneModelEffertPosTest, ChaptersWithoutLibraryAnchorsAnswerNothingRatherThanTheLastQuery) {
    Points("PromoteList", 1);
    auto* anchors = Make();
    UpgradeEff promote;
    promote.roomId = 1;
    promote.newLevel = 1;
    // This query must find something first; otherwise the empty answers below could not show that
    // its result isn't handed out again.
    ASSERT_EQ(anchors->GetPromoteEffPos(promote).size(), 1u);
    EXPECT_TRUE(anchors->GetLibraryRoomEffPos(UpgradeEff{}).empty());
    EXPECT_TRUE(anchors->GetExamRoomEffPos(UpgradeEff{}).empty());
}

TEST_F(SceneModelEffertPosTest, ChapterTwoLibraryAndTrainingGround) {
    for (int s = 0; s <= 2; ++s) Points("LibraryRoomList/Stage_" + std::to_string(s), 1);
    Points("LibraryRoom_ChairList", 3);
    Points("ExamRoomList", 3);
    Chapter().libraryRoomSaveDic[1].unlockSeatCount = 3;
    auto* anchors = Make<ui::SceneModelEffertPos_2>();
    UpgradeEff library;
    library.oldLevel = 9;
    library.newLevel = 10;
    library.isUpChair = true;
    library.UpChairCount = 1;
    // The level passes 10, giving stage 1, and the one new seat of three is index 3 - 1 = 2.
    EXPECT_EQ(Names(anchors->GetLibraryRoomEffPos(library)),
              (std::vector<std::string>{"Stage_1/P0", "LibraryRoom_ChairList/P2"}));
    // Unlike the classroom stages, the stage of the old level is included, so the list starts at
    // P0.
    UpgradeEff exam;
    exam.oldLevel = 5;
    exam.newLevel = 31;  // stages 0 to 2; the asset has exactly those
    EXPECT_EQ(Names(anchors->GetExamRoomEffPos(exam)),
              (std::vector<std::string>{"ExamRoomList/P0", "ExamRoomList/P1", "ExamRoomList/P2"}));
    exam.newLevel = 45;  // stage 3 is missing: logged and left out
    log.Clear();
    // Still three, not six: the previous answer isn't added to.
    EXPECT_EQ(anchors->GetExamRoomEffPos(exam).size(), 3u);
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
