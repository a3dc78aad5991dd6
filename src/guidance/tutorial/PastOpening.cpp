// The state that the chapters' openings leave behind, applied straight to the save.
#include "guidance/tutorial/PastOpening.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace guidance {

namespace {

using save::GuideStep;
using save::PlayerDataMgr;

// The level and seat gains are added to what the save holds, so a second run would add them again.
// The progress set at the end prevents that, because PastOpening calls this for progress up to
// Guide_Task.
void chapterOneOpening(save::PlayerData& data) {
    save::Chapter* c = PlayerDataMgr::GetChapter(1);
    if (!c) return;
    if (auto desk = c->cashCheckSaveDic.find(1); desk != c->cashCheckSaveDic.end())
        if (!desk->second.cashCheckItemList.empty())
            desk->second.cashCheckItemList.front().serverTimeLev += 1;
    if (auto room = c->classRoomSaveDic.find(1); room != c->classRoomSaveDic.end()) {
        room->second.classRoomLev += 1;
        room->second.unLockSitCount += 1;
        if (const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(1, 1))
            PlayerDataMgr::SetSchoolStar(row->UnlockSitAddStart, 1);
    }
    // The task step claims task 1 at progress 5, where gains apply.
    if (const auto* task = TaskSystem_DataBase::GetPropertyByIndex(0, 1)) {
        // A negative reward in the table is taken as 0.
        PlayerDataMgr::SetGold(save::BigInteger(std::max(0, task->RewardGold)), 1);
        PlayerDataMgr::SetMagicStone(std::max(0, task->RewarDiamond));
        // Task 2 follows if the table has more than one row; with a single row the largest 32-bit
        // int is stored instead.
        PlayerDataMgr::SetInprogressTaskID(TaskSystem_DataBase::GetArrayLenth(1) > 1 ? 2 : 2147483647, 1);
    }
    data.NoviceGuide.GuideProgres = GuideStep::Guide_ContinOver;
}

}  // namespace

bool PastOpening(int chapter) {
    save::PlayerData* data = PlayerDataMgr::g_playerData.get();
    if (!data) return false;
    // Out-of-range requests are pulled in: 0 becomes 1 and 9 becomes 4.
    const int target = std::clamp(chapter, 1, 4);
    data->curChapterID = 1;
    if (data->NoviceGuide.GuideProgres <= GuideStep::Guide_Task) chapterOneOpening(*data);
    // Chapters are entered in order, so a target of 4 also creates 2 and 3 and sets their flags. A
    // chapter already in the save keeps its data, and a target of 1 skips the loop.
    for (int n = 2; n <= target; ++n) {
        if (!data->chapterDic.contains(n)) {
            data->AddChapter(n);
            data->SetNewChapterData(n, PlayerDataMgr::Tables(), PlayerDataMgr::Now());
        }
        data->curChapterID = n;
        // The flag is tested so that a save which has played this opening keeps its classroom as
        // it is.
        if (n == 2 && !data->NoviceGuide.Chaper2_BeginGame) {
            // The second part of chapter 2's opening builds its first classroom.
            if (save::Chapter* c = PlayerDataMgr::GetChapter(2))
                if (auto room = c->classRoomSaveDic.find(1); room != c->classRoomSaveDic.end())
                    room->second.roomState = save::RoomState::Open;
            data->NoviceGuide.Chaper2_BeginGame = true;
        }
        if (n == 3) data->NoviceGuide.Chaper3_GameStart = true;
    }
    data->curChapterID = target;
    engine::log::Info("save past the openings up to chapter {}", target);
    return true;
}

}  // namespace guidance
