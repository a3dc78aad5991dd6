// Opening every classroom of a chapter at its maximum, for testing late-game states.
#include "platform/DebugUnlock.h"

#include <algorithm>

#include "core/GameMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "save/PlayerDataMgr.h"
#include "save/SaveTables.h"

namespace platform {

using save::PlayerDataMgr;

void DebugUnlock::UnlockRecords(int chapter) {
    save::Chapter* c = PlayerDataMgr::GetChapter(chapter);
    if (!c) return;
    const save::SaveTables& t = PlayerDataMgr::Tables();
    const int slots = t.ClassRoomMaxCount(chapter - 1).value_or(0);
    for (int slot = 1; slot <= slots; ++slot) {
        // Chapter 1's last build slot offers three classrooms; the unlock takes the last of them.
        const int id = chapter == 1 && slot == 8 ? 10 : slot;
        auto [it, added] =
            c->classRoomSaveDic.try_emplace(slot, save::ClassRoomSave(id, save::RoomState::Open));
        save::ClassRoomSave& room = it->second;
        room.roomState = save::RoomState::Open;
        room.OpenSkillTuple = save::Array<bool>(4, true);
        room.IsOpenMagicRelic = true;
        room.classRoomLev = 100;
        room.classRoomStage = 10;
        if (auto seats = t.ClassRoomSeatMax(chapter, room.classRoomID - 1)) room.unLockSitCount = *seats;
    }
    if (chapter >= 1 && chapter <= 3) {
        // Dormitories the chapter holds: open, top level, every bed and furnishing at its maximum.
        for (auto& [d, dorm] : c->liveRoomSaveDic) {
            dorm.roomState = save::RoomState::Open;
            dorm.liveRoomLevel = 10;
            if (auto row = t.LiveRoomBase(chapter, d - 1)) {
                dorm.unlockSitCount = row->MaxSeatCount;
                for (std::size_t i = 0; i < row->PropsId.size(); ++i)
                    if (auto max = t.LiveRoomDressMaxLevel(chapter, row->PropsId[i]))
                        dorm.liveRoomItemDic[std::int32_t(i) + 1].itemLevel = *max;
            }
        }
        // Desk 1 has 3, 4 or 5 lines in chapters 1, 2, 3; every line of every desk at its maximum.
        for (int key = 1; key <= (chapter == 1 ? 3 : 2); ++key) {
            auto [desk, added] = c->cashCheckSaveDic.try_emplace(key, save::CashCheckSave::New());
            auto& lines = desk->second.cashCheckItemList;
            const std::size_t wanted = key == 1 ? std::size_t(chapter + 2) : 1;
            while (lines.size() < wanted) lines.emplace_back();
            if (auto max = t.CashCheckMaxLev(chapter, 0))
                for (auto& line : lines) line.serverTimeLev = *max;
        }
        // The changing room: at least three lockers at the maximum.
        auto [room, added] = c->changeClothSaveDic.try_emplace(1, save::ChangeClothSave::New());
        auto& lockers = room->second.changeClothItemSaveList;
        while (lockers.size() < 3) lockers.emplace_back();
        if (auto max = t.ChangeClothMaxLev(chapter, 0))
            for (auto& locker : lockers) locker.serverTimeLev = *max;
    }
    if (chapter >= 1 && chapter <= 3)
        if (auto first = c->cantingRoomSaveDic.find(1); first != c->cantingRoomSaveDic.end()) {
            save::CanTingRoomSave& canteen = first->second;
            canteen.roomState = save::RoomState::Open;
            canteen.canTingLevel = 10;
            if (auto row = t.CanTingBase(chapter, 0)) {
                canteen.unlockSitCount = row->MaxSeatCount;
                if (!canteen.foodRoomItemDic) canteen.foodRoomItemDic.emplace();
                for (std::size_t i = 0; i < row->PropsId.size(); ++i)
                    if (auto max = t.CanTingPropsMaxLevel(chapter, row->PropsId[i]))
                        (*canteen.foodRoomItemDic)[std::int32_t(i) + 1].itemLevel = *max;
            }
        }
    // The office and its hired teachers, the vending machine's goods and the school concept.
    if (auto office = c->officeRoomSaveDic.find(1); office != c->officeRoomSaveDic.end()) {
        office->second.roomState = save::RoomState::Open;
        for (auto& [id, teacher] : office->second.teacherDic)
            if (auto max = t.TeacherMaxLevel(chapter, id - 1)) teacher.level = *max;
    }
    c->VendingMachineSave.isUpgrade = true;
    for (auto& [id, prop] : c->VendingMachineSave.propDic)
        if (auto max = t.VendingPropMaxLevel(chapter, prop.ID)) prop.level = *max;
    c->recruitInfo.SchoolConceptGrade = std::max(
        c->recruitInfo.SchoolConceptGrade, std::min(20, t.InstituteOfPhilosophyCount(chapter).value_or(20)));
    if (chapter == 2)
        if (auto lib = c->libraryRoomSaveDic.find(1); lib != c->libraryRoomSaveDic.end()) {
            save::LibraryRoomSave& l = lib->second;
            l.roomState = save::RoomState::Open;
            l.ServiceTimeLevel = l.ServiceTimeMaxLev;
            l.level = 100;
            if (auto seats = t.LibrarySeatMax(0)) l.unlockSeatCount = *seats;
        }
}

void DebugUnlock::UnlockAll() {
    engine::World* world = engine::World::Current();
    const std::string scene = world ? world->scenes().ActiveSceneName() : std::string();
    if (scene == "Loading" || scene == "JumpScene") return;
    const int chapter = PlayerDataMgr::GetGameChaperId();
    UnlockRecords(chapter);
    if (core::GameMgr* game = core::GameMgr::Instance()) game->ReloadGame();
    if (chapter == 1) {
        if (save::Chapter* c = PlayerDataMgr::GetChapter(1)) c->curBuildComplete = true;
    } else if (chapter == 2) {
        PlayerDataMgr::ResAvatar();
    }
}

}  // namespace platform
