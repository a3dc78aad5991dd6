// The teachers office on the chapter-1 campus: its unlock at the fourth classroom plot, the card order and
// group rule of the office panel, a hire for gold that walks out to its classroom after the close, and the
// desk paths.
#include <gtest/gtest.h>

#include <memory>

#include "PanelCampus.h"
#include "classrooms/OfficePanel.h"
#include "classrooms/OfficeRoomMgr.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/EffectMgr.h"
#include "ui/UIMgr.h"
#include "world/RaycastMgr.h"
#include "world/TagType.h"
#include "world/TeacherLogic.h"

namespace {

using classrooms::OfficePanel;
using classrooms::OfficeRoomMgr;
using classrooms::TeacherUIState;
using save::BigInteger;
using save::PlayerDataMgr;

class Office : public paneltest::PanelCampus {
protected:
    OfficePanel* Tap() {
        engine::GameObject* any = engine::GameObject::Create("Tapped");
        world::RaycastMgr::TagActions()[static_cast<std::size_t>(world::TagType::OfficeRoom)](*any);
        run->Run(0.5);
        return ui::UIMgr::IsShowing<OfficePanel>() ? ui::UIMgr::GetUI<OfficePanel>() : nullptr;
    }
};

TEST_F(Office, ChapterOneAddsTheWaitingOfficeAtTheFourthPlotOnly) {
    auto* offices = PlayerDataMgr::GetOfficeRoomDataList(-1);
    ASSERT_NE(offices, nullptr);
    offices->clear();
    OfficeRoomMgr::CheckUnlockOffice(3);
    EXPECT_TRUE(offices->empty());
    OfficeRoomMgr::CheckUnlockOffice(4);
    ASSERT_EQ(offices->size(), 1u);
    EXPECT_EQ(offices->at(1).roomState, save::RoomState::WaitOpen);
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    OfficeRoomMgr::UnLockOfficeRoom();
    EXPECT_EQ(offices->at(1).roomState, save::RoomState::Open);
    EXPECT_EQ(PlayerDataMgr::GetSchoolStar(-1) - stars,
              Office_DataBase::GetPropertyByID(1, -1)->BuildAddStar);
    OfficeRoomMgr::UnLockOfficeRoom();  // a second opening changes nothing
    EXPECT_EQ(offices->at(1).roomState, save::RoomState::Open);
}

TEST_F(Office, AHireIsPaidOnceAndWalksToItsClassroomAfterTheClose) {
    PlayerDataMgr::SetSchoolStar(500, -1);
    OfficePanel* panel = Tap();
    ASSERT_NE(panel, nullptr);
    classrooms::OfficeTeacherItem* card = panel->card(1);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->teacherUIState, TeacherUIState::TS_WaitUnlock);
    // Hireable cards come after hired ones and before locked ones.
    int lastHireable = -1, firstLocked = 1 << 20;
    for (auto* item : panel->teacherList) {
        if (!item->gameObject().activeSelf()) continue;
        const int at = item->transform().GetSiblingIndex();
        if (item->teacherUIState == TeacherUIState::TS_WaitUnlock) lastHireable = std::max(lastHireable, at);
        if (item->teacherUIState == TeacherUIState::TS_lock) firstLocked = std::min(firstLocked, at);
    }
    EXPECT_LT(lastHireable, firstLocked);
    const BigInteger gold = PlayerDataMgr::GetGold(-1);
    const BigInteger price = Teachers_DataBase::GetPropertyByIndex(0, -1)->RecruitGold;
    ASSERT_TRUE(card->UnclockTeacher(false));
    EXPECT_EQ(gold - PlayerDataMgr::GetGold(-1), price);
    EXPECT_NE(PlayerDataMgr::GetUnlockTeacherSave(1, -1), nullptr);
    EXPECT_EQ(
        card->teacherUIState == TeacherUIState::TS_CanUp || card->teacherUIState == TeacherUIState::TS_NotUp,
        true);
    EXPECT_FALSE(card->UnclockTeacher(false) && PlayerDataMgr::GetGold(-1) != gold - price) << "hired once";
    engine::GameObject* assistant = OfficeRoomMgr::teachObjDic[1].get();
    panel->Close();
    run->Run(15);
    EXPECT_TRUE(ui::EffectMgr::Instance()->upgradeEff.empty());
    EXPECT_TRUE(!assistant || !OfficeRoomMgr::teachObjDic[1]) << "the assistant leaves";
    engine::Transform* parent = OfficeRoomMgr::TeacherParentTrans();
    bool hiredWalks = false;
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* t = parent->GetChild(i)->gameObject().GetComponent<world::TeacherLogic>())
            hiredWalks |= t->m_classRoomID == 1;
    EXPECT_TRUE(hiredWalks);
}

TEST_F(Office, GroupMatesOfAHiredTeacherLeaveTheList) {
    int a = 0, b = 0;
    for (const auto& row : Teachers_DataBase::GetArray(0, -1))
        for (const auto& other : Teachers_DataBase::GetArray(0, -1))
            if (row.Grouping != 0 && row.ID < other.ID && row.Grouping == other.Grouping && !a)
                a = row.ID, b = other.ID;
    ASSERT_GT(a, 0) << "chapter 1 has a teacher group";
    PlayerDataMgr::SetTeacherToDic(a, -1);
    OfficePanel* panel = Tap();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->card(b), nullptr);
    EXPECT_FALSE(panel->card(b)->gameObject().activeSelf());
}

TEST(OfficePaths, DesksPastTheLastServeFromTheLast) {
    classrooms::OfficePathMgr::deskInPathDic = {{0, {{0, 0, 0}, {1, 0, 0}}}, {1, {{2, 0, 0}}}};
    classrooms::OfficePathMgr::deskOutPathDic = {{0, {{1, 0, 0}, {0, 0, 0}}}, {1, {{2, 0, 0}}}};
    EXPECT_EQ(classrooms::OfficePathMgr::GetDeskOutPath(1).front().x, 1);
    EXPECT_EQ(classrooms::OfficePathMgr::GetDeskOutPath(9).front().x, 2);
    classrooms::OfficePathMgr::deskInPathDic.clear();
    classrooms::OfficePathMgr::deskOutPathDic.clear();
}

}  // namespace
