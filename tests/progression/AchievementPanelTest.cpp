// Achievements: one record per row in a new chapter, the campus counting into them, claiming (last in the
// list, one more medal of its colour, counted no further) and a goal with no target.
#include <gtest/gtest.h>

#include "DailyRewardsRun.h"
#include "engine/scene/GameObject.h"
#include "progression/AchievementPanel.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/UIMgr.h"

namespace {

using progression::Achie_Item;
using progression::Achie_State;
using progression::AchievementMgr;
using progression::AchievementPanel;
using save::PlayerDataMgr;

class Achievements : public DailyRewardsRun {
protected:
    void SetUp() override { Boot(1); }
    AchievementPanel* Open() {
        AchievementPanel::Open();
        run->Run(0.5);
        return ui::UIMgr::GetUI<AchievementPanel>();
    }
    save::AchievementSave& record(int id) { return (*PlayerDataMgr::GetAchievementDic(-1))[id]; }
    Achie_Item* itemOf(AchievementPanel& panel, int id) {
        for (Achie_Item* item : panel.achie_ItemsList)
            if (item->achievData && item->achievData->ID == id) return item;
        return nullptr;
    }
};

TEST_F(Achievements, ANewChapterHasOneRecordPerRowAndTheCampusCountsIntoThem) {
    auto& dic = *PlayerDataMgr::GetAchievementDic(-1);
    ASSERT_EQ(int(dic.size()), Achievement_DataBase::GetArrayLenth());
    for (int p = 0; p < int(dic.size()); ++p) {
        const auto* row = Achievement_DataBase::GetPropertyByIndex(p);
        EXPECT_EQ(dic[p + 1].achId, row->EAchievemID);
        EXPECT_EQ(dic[p + 1].maxCount, row->Precondition->back());
    }
    int open = 0;
    for (const auto& [id, room] : data().chapterDic[1].classRoomSaveDic)
        open += room.roomState == save::RoomState::Open;
    ASSERT_GT(open, 0);
    AchievementMgr::Instance()->Refresh();
    for (const auto& [key, a] : dic)
        if (a.achId == int(save::EAchievemId::ID_ClassRoomType)) EXPECT_EQ(a.count, open);
}

TEST_F(Achievements, AClaimGoesLastAddsItsMedalAndStaysClaimed) {
    record(1).count = record(1).maxCount;  // row 1 reached
    AchievementPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Achie_Item* item = itemOf(*panel, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->achie_State, Achie_State::AS_WiatReceive);
    EXPECT_EQ(item->transform().GetSiblingIndex(), 0) << "claimable first";
    const int medal = Achievement_DataBase::GetPropertyByIndex(0)->Medal;
    const auto before = AchievementPanel::MedalCounts();
    item->GetAward();
    EXPECT_EQ(record(1).count, -1);
    EXPECT_EQ(item->achie_State, Achie_State::AS_Got);
    EXPECT_EQ(item->transform().GetSiblingIndex(), item->transform().parent()->childCount() - 1)
        << "claimed last";
    EXPECT_EQ(AchievementPanel::MedalCounts()[medal - 1], before[medal - 1] + 1);
    // The counting never reopens a claim, and a new show keeps it last.
    AchievementMgr::Instance()->SetAchievementCount(save::EAchievemId(record(1).achId), 1000);
    EXPECT_EQ(record(1).count, -1);
    ui::UIMgr::HideUI<AchievementPanel>();
    run->Run(0.5);
    panel = Open();
    item = itemOf(*panel, 1);
    EXPECT_EQ(item->achie_State, Achie_State::AS_Got);
    EXPECT_EQ(item->transform().GetSiblingIndex(), item->transform().parent()->childCount() - 1);
}

TEST_F(Achievements, AGoalWithoutATargetIsClaimableAtOnce) {
    record(2).maxCount = 0;
    record(2).count = 0;
    AchievementPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Achie_Item* item = itemOf(*panel, 2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->achie_State, Achie_State::AS_WiatReceive);
    EXPECT_EQ(item->progressText, "0 / 0");
    EXPECT_EQ(item->fill, 1);
}

}  // namespace
