// Opening every classroom of a chapter at its maximum, for testing late-game states.
#include "platform/DebugUnlock.h"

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
