// Avatar unlocks by monster kills, magicians and teachers, and when they are announced.
#include "PanelFixture.h"
#include "tables/TableFamilies.h"
#include "ui/AvatarMgr.h"
#include "ui/TipsPanel.h"

namespace {

// Swaps the avatar table for four small rows, calls UnlockAvatar and checks the save records it
// leaves. The manager's isUnlock tells whether the latest call unlocked something, so it is read
// right after each call. The table is static, so the original rows are saved in SetUp and put back
// in TearDown. SetChooseAvatarDataLenth follows every change of the rows, the restoring one
// included.
class AvatarTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        saved = ChooseAvatar_Data::DataArray;
        ChooseAvatar_Data::DataArray.clear();
        Row(1, 0, {}, {});
        Row(2, 10003, {}, {});
        Row(3, 0, {}, {1, 7, 5});   // monster 7 of chapter 1, 5 kills
        Row(4, 0, {}, {1, 7, 10});  // the same monster, 10 kills
        ChooseAvatar_Data::SetChooseAvatarDataLenth();
        save::PlayerData& d = *save::PlayerDataMgr::g_playerData;
        // Only avatar 2 starts with a record; those of the monster avatars 3 and 4 appear when
        // they are unlocked.
        d.chooseAvatarSaveDic.emplace(2, save::ChooseAvatarSave(2));
    }
    void TearDown() override {
        ChooseAvatar_Data::DataArray = saved;
        ChooseAvatar_Data::SetChooseAvatarDataLenth();
        PanelFixture::TearDown();
    }
    static void Row(int id, int wizard, std::vector<int> teacher, std::vector<int> monster) {
        ChooseAvatar_Property row;
        row.ID = id;
        row.WizardId = wizard;
        // An empty list leaves the field at its default instead of storing an empty condition.
        if (!teacher.empty()) row.Teacher = teacher;
        if (!monster.empty()) row.Monster = monster;
        ChooseAvatar_Data::DataArray.push_back(row);
    }
    const save::ChooseAvatarSave* Record(int id) {
        auto& dic = save::PlayerDataMgr::g_playerData->chooseAvatarSaveDic;
        // Uses find because indexing would create the record, and the checks for a missing one
        // could then never pass.
        auto it = dic.find(id);
        return it == dic.end() ? nullptr : &it->second;
    }
    std::vector<ChooseAvatar_Property> saved;
};

TEST_F(AvatarTest, KillCountsUnlockEachMonsterAvatarAtItsOwnTarget) {
    ui::AvatarMgr& avatars = *ui::AvatarMgr::Instance();
    avatars.UnlockAvatar(save::AvatarType::AP_Monster, 7, 3);
    EXPECT_FALSE(avatars.isUnlock);
    EXPECT_EQ(Record(3), nullptr);

    // Passing the target without stopping on it still unlocks the first avatar, once.
    avatars.UnlockAvatar(save::AvatarType::AP_Monster, 7, 6);
    EXPECT_TRUE(avatars.isUnlock);
    ASSERT_NE(Record(3), nullptr);
    EXPECT_TRUE(Record(3)->isUnlock && Record(3)->isNew);
    EXPECT_EQ(Record(4), nullptr);
    // 7 kills are past the 5 of avatar 3, which is already unlocked, and short of the 10 of avatar
    // 4, so this call unlocks nothing.
    avatars.UnlockAvatar(save::AvatarType::AP_Monster, 7, 7);
    EXPECT_FALSE(avatars.isUnlock);

    avatars.UnlockAvatar(save::AvatarType::AP_Monster, 7, 10);
    ASSERT_NE(Record(4), nullptr);
    EXPECT_TRUE(Record(4)->isUnlock);
    avatars.UnlockAvatar(save::AvatarType::AP_Monster, 8, 10);  // another monster
    EXPECT_FALSE(avatars.isUnlock);
}

TEST_F(AvatarTest, AMagicianUnlocksOnlyAnAvatarWithARecordAndTowerLayersNever) {
    ui::AvatarMgr& avatars = *ui::AvatarMgr::Instance();
    avatars.UnlockAvatar(save::AvatarType::AP_Wizard, 10003, 0);
    EXPECT_TRUE(avatars.isUnlock);
    EXPECT_TRUE(Record(2)->isNew);
    // No row names magician 10009.
    avatars.UnlockAvatar(save::AvatarType::AP_Wizard, 10009, 0);
    EXPECT_FALSE(avatars.isUnlock);
    avatars.UnlockAvatar(save::AvatarType::AP_TowerLayer, 1, 0);
    EXPECT_FALSE(avatars.isUnlock);
}

TEST_F(AvatarTest, UnlocksBeforeChapterTwoSecondClassroomAreNotAnnounced) {
    EXPECT_FALSE(ui::AvatarMgr::AvatarsAnnounced());
    ui::AvatarMgr::Instance()->UnlockAvatar(save::AvatarType::AP_Wizard, 10003, 0);
    EXPECT_TRUE(Record(2)->isUnlock);
    EXPECT_EQ(ui::UIMgr::GetUI<ui::TipsPanel>(), nullptr);  // no toast was loaded

    save::Chapter& c2 = save::PlayerDataMgr::g_playerData->chapterDic[2];
    // Indexing alone creates classroom 1 with its default state; only classroom 2 is opened
    // explicitly.
    c2.classRoomSaveDic[1];
    c2.classRoomSaveDic[2].roomState = save::RoomState::Open;
    EXPECT_TRUE(ui::AvatarMgr::AvatarsAnnounced());
    // Repeats the earlier call with avatar 2 already unlocked. Only the open classroom differs, so
    // the toast comes from the announcement rule and not from a new unlock.
    ui::AvatarMgr::Instance()->UnlockAvatar(save::AvatarType::AP_Wizard, 10003, 0);
    EXPECT_NE(ui::UIMgr::GetUI<ui::TipsPanel>(), nullptr);
}

}  // namespace
