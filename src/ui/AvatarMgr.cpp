// Avatar unlocks: which table row a gain unlocks, and the toast and badge that announce it.
#include "ui/AvatarMgr.h"

#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"
#include "ui/HomePagePanel.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"

namespace ui {

namespace {
// Turns a gain into an avatar unlock: UnlockAvatar sends the id to the lookup for its type, which
// searches the ChooseAvatar table for a matching row and passes that row's ID to unlock. There the
// save record is marked and the toast opened. The result returns through isUnlock, which decides
// whether the home page is told as well. All of it works on the player's save, and the lookups
// return false while none is loaded.
save::PlayerData* Data() {
    return save::PlayerDataMgr::g_playerData.get();
}
int CurrentChapter() {
    return Data() ? Data()->curChapterID : 1;
}
}  // namespace

bool AvatarMgr::AvatarsAnnounced() {
    save::PlayerData* d = Data();
    if (!d || d->chapterDic.size() < 2) return false;
    // Two entries do not prove that key 2 is among them, so the chapter, and below it the room, is
    // still looked up by key.
    auto c2 = d->chapterDic.find(2);
    if (c2 == d->chapterDic.end() || c2->second.classRoomSaveDic.size() < 2) return false;
    auto room = c2->second.classRoomSaveDic.find(2);
    return room != c2->second.classRoomSaveDic.end() && room->second.roomState == save::RoomState::Open;
}

void AvatarMgr::UnlockAvatar(AvatarType type, int id, int count) {
    switch (type) {
        case AvatarType::AP_Wizard:
            isUnlock = UnlockWizardIdAvatar(id);
            break;
        case AvatarType::AP_Teacher:
            isUnlock = UnlockTeacherAvatar(id);
            break;
        case AvatarType::AP_Monster:
            isUnlock = UnlockMonsterAvatar(id, count);
            break;
        case AvatarType::AP_TowerLayer:
            // Tower layers unlock nothing here, and the flag is cleared so that no earlier result
            // remains.
            isUnlock = false;
            return;
    }
    if (!isUnlock) return;
    if (AvatarsAnnounced())
        if (HomePagePanel* home = UIMgr::GetUI<HomePagePanel>()) home->OpenAvatarTips();
}

// Callers must have checked that a save exists, since Data() is used here without a test. A
// missing record would be created by the index operator.
void AvatarMgr::unlock(int avatarId) {
    save::ChooseAvatarSave& record = Data()->chooseAvatarSaveDic[avatarId];
    record.avatarID = avatarId;
    record.isUnlock = true;
    record.isNew = true;
    TipsMgr::Instance()->OpenAvatarTipsUI(TipsType::Avatar, avatarId);
}

bool AvatarMgr::UnlockWizardIdAvatar(int magicianId) {
    if (!Data()) return false;
    for (const auto& row : ChooseAvatar_DataBase::GetArray())
        if (row.WizardId == magicianId && Data()->chooseAvatarSaveDic.count(row.ID)) {
            unlock(row.ID);
            return true;
        }
    return false;
}

bool AvatarMgr::UnlockTeacherAvatar(int teacherId) {
    if (!Data()) return false;
    int chapter = CurrentChapter();
    int classRoomId = 0;
    // The table rows name a classroom, not a teacher, so the teacher's room is found first. A row
    // whose Teacher is {2, 3} matches the teacher of classroom 3 while chapter 2 is current.
    for (const auto& room : ClassRoomBasic_DataBase::GetArray(0, chapter))
        if (room.TeacherID == teacherId) {
            classRoomId = room.ClassRoomID;
            break;
        }
    for (const auto& row : ChooseAvatar_DataBase::GetArray())
        if (row.Teacher && row.Teacher->size() >= 2 && (*row.Teacher)[0] == chapter &&
            (*row.Teacher)[1] == classRoomId && Data()->chooseAvatarSaveDic.count(row.ID)) {
            unlock(row.ID);
            return true;
        }
    return false;
}

bool AvatarMgr::UnlockMonsterAvatar(int monsterId, int count) {
    if (!Data()) return false;
    int chapter = CurrentChapter();
    for (const auto& row : ChooseAvatar_DataBase::GetArray()) {
        if (!row.Monster || row.Monster->size() < 3 || (*row.Monster)[0] != chapter ||
            (*row.Monster)[1] != monsterId)
            continue;
        // Monster holds chapter, monster id and needed count. With 10 needed, a count of 9 does
        // nothing, 10 unlocks, and 12 unlocks only if the avatar is not open yet.
        int needed = (*row.Monster)[2];
        auto it = Data()->chooseAvatarSaveDic.find(row.ID);
        bool open = it != Data()->chooseAvatarSaveDic.end() && it->second.isUnlock;
        // A count that passes the target without stopping on it still unlocks, once.
        if (count == needed || (count > needed && !open)) {
            // Unlike the other two lookups, this one accepts a row that has no save record and
            // adds the record first.
            if (it == Data()->chooseAvatarSaveDic.end())
                Data()->chooseAvatarSaveDic.emplace(row.ID, save::ChooseAvatarSave(row.ID));
            unlock(row.ID);
            return true;
        }
    }
    return false;
}

}  // namespace ui
