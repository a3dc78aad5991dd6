// Rebuilding the task chain (with the move from the old saved list), its poll, and the claim.
#include "guidance/tasks/TaskManager.h"

#include <algorithm>

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "guidance/tasks/TaskSystemPanel.h"
#include "guidance/tutorial/GuidePointList.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/HomePagePanel.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"

namespace guidance {

namespace {

using save::E_TaskStatue;
using save::PlayerDataMgr;

ui::HomePagePanel* home() {
    return ui::UIMgr::GetUI<ui::HomePagePanel>();
}

// The two table arrays are optional. When one is absent the task's field stays empty, and poll
// then treats missing condition values as a broken row.
save::GameTask fromRow(const TaskSystem_PropertyBase& row, E_TaskStatue state) {
    save::GameTask t;
    t.TaskId = row.TaskID;
    t.ConditionId = row.ConditionID;
    t.RewardGold = row.RewardGold;
    t.RewardDiamond = row.RewarDiamond;
    if (row.ConditionValue)
        t.ConditionValueArr.emplace(row.ConditionValue->begin(), row.ConditionValue->end());
    if (row.TaskDesc) t.TaskDesc.emplace(row.TaskDesc->begin(), row.TaskDesc->end());
    t.taskStatue = state;
    return t;
}

// Returns a pointer into the list, so a state written through it changes the chain itself.
save::GameTask* firstIn(std::vector<save::GameTask>& list, E_TaskStatue state) {
    auto it =
        std::find_if(list.begin(), list.end(), [state](const auto& t) { return t.taskStatue == state; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

TaskDecideCheck::Values ValuesOf(const save::GameTask& task) {
    if (!task.ConditionValueArr) return {};
    return {task.ConditionValueArr->begin(), task.ConditionValueArr->end()};
}

void TaskManager::GetGameTaskData() {
    if (TaskManager* m = Instance()) m->Rebuild();
}

void TaskManager::SetIsChecking(bool checking) {
    if (TaskManager* m = Instance()) m->isChecking = checking;
}

// The pointer leads into GameTaskList and dangles once Rebuild clears the list, so callers should
// not keep it across a rebuild.
save::GameTask* TaskManager::Find(int taskId) {
    auto it = std::find_if(GameTaskList.begin(), GameTaskList.end(),
                           [taskId](const auto& t) { return t.TaskId == taskId; });
    return it == GameTaskList.end() ? nullptr : &*it;
}

void TaskManager::GenerationGuidePoint(ui::E_GuidePoint point) {
    const std::optional<glm::vec3> at = GuidePointList::Get(point);
    if (!at) return;
    // The marker is loaded only while the reference is empty and is moved on later calls, so one
    // object serves repeated requests.
    if (!GuideObj.get())
        if (engine::Transform* t = core::AssetMgr::Instance().LoadGameobj("GuideTag"))
            GuideObj = &t->gameObject();
    engine::GameObject* marker = GuideObj.get();
    if (!marker) {
        engine::log::Error("task marker: no \"GuideTag\"");
        return;
    }
    marker->transform().SetPosition(*at);
    marker->SetActive(true);
}

// Turns the saved id into a full list of states, then picks the task to poll. Polling is switched
// off first and back on at the end, so an exit with nothing left to do leaves it off.
void TaskManager::Rebuild() {
    if (PlayerDataMgr::GetGameChaperId() == 3) return;
    if (engine::GameObject* marker = GuideObj.get()) marker->SetActive(false);
    isChecking = false;
    GameTaskList.clear();
    int id = PlayerDataMgr::GetInprogressTaskID(-1);
    // An id of 0 means no position is stored yet, so it is derived once from the older saved list
    // and written back.
    if (id == 0) {
        engine::log::Info("本地正在进行的任务id是0");
        const save::List<save::GameTask>* legacy = PlayerDataMgr::GetGameTaskList(-1);
        if (legacy && !legacy->empty()) {
            // Without a break, the last task in progress or claimable wins. A finished last entry
            // overrides it below with kAllDone, and if nothing matches the chain starts at 1.
            for (const save::GameTask& t : *legacy)
                if (t.taskStatue == E_TaskStatue::E_InProgress || t.taskStatue == E_TaskStatue::E_CanReward) {
                    engine::log::Info("匹配到正在进行的任务id是：{}", t.TaskId);
                    id = t.TaskId;
                }
            if (legacy->back().taskStatue == E_TaskStatue::E_HasFinish) id = kAllDone;
        }
        if (id == 0) id = 1;
        PlayerDataMgr::SetInprogressTaskID(id, -1);
    }
    // Must come after the older list has been read above, since that list is the source of the
    // position.
    PlayerDataMgr::ClearGameTaskList(-1);
    int position = 0;
    for (const TaskSystem_PropertyBase& row :
         TaskSystem_DataBase::GetArray(0, PlayerDataMgr::GetGameChaperId())) {
        ++position;
        // The saved id is compared with the 1-based row position, so the table's TaskIDs must run
        // 1, 2, 3 in row order. With id 3, rows 1 and 2 are finished, row 3 is in progress and
        // later rows wait; kAllDone exceeds the positions and finishes the whole list.
        const E_TaskStatue state = position < id    ? E_TaskStatue::E_HasFinish
                                   : position == id ? E_TaskStatue::E_InProgress
                                                    : E_TaskStatue::E_UnReceived;
        GameTaskList.push_back(fromRow(row, state));
    }
    save::GameTask* current = firstIn(GameTaskList, E_TaskStatue::E_InProgress);
    save::GameTask* next = firstIn(GameTaskList, E_TaskStatue::E_UnReceived);
    save::GameTask* claimable = firstIn(GameTaskList, E_TaskStatue::E_CanReward);
    if (!current && !next && !claimable) {
        engine::log::Info("全部任务已完成隐藏任务ui");
        if (auto* h = home()) h->HideTaskUI();
        return;
    }
    if (current) {
        checkTaskID = current->TaskId;
    } else if (claimable) {
        checkTaskID = claimable->TaskId;
        if (auto* h = home()) h->RushTaskStatue(true);
        isShowTips = false;
        isChecking = true;
        return;
    } else {
        next->taskStatue = E_TaskStatue::E_InProgress;
        current = next;
        checkTaskID = current->TaskId;
    }
    // This is a copy; later state changes in GameTaskList do not reach it.
    InProgressTask = *current;
    isChecking = true;
    isShowTips = false;
}

void TaskManager::Update() {
    Tick(float(engine::Time::deltaTime()));
}

void TaskManager::Tick(float dt) {
    if (!isChecking || PlayerDataMgr::GetGameChaperId() == 3) return;
    checkTime += dt;
    // The limit itself does not trigger a poll. At 0.75 with frames of 0.25 seconds, the third
    // frame reaches 0.75 and waits, and the fourth polls at 1.0.
    if (checkTime <= checkTimeInterval) return;
    poll();
}

void TaskManager::poll() {
    // Tasks finish in order, so a finished last task means the chain is done. The empty test
    // guards back().
    if (GameTaskList.empty() || GameTaskList.back().taskStatue == E_TaskStatue::E_HasFinish) {
        isChecking = false;
        if (auto* h = home()) h->HideTaskUI();
        return;
    }
    // Restores the normal pace after the shorter wait that TaskSystemPanel::claim sets.
    checkTimeInterval = kInterval;
    save::GameTask* task = Find(checkTaskID);
    bool done = false;
    if (!task) {
        // With no task found, done stays false, so task is not dereferenced below.
        engine::log::Error("task chain: no task {} in the chapter's table", checkTaskID);
    } else if (!task->ConditionValueArr || task->ConditionValueArr->size() < 3) {
        // The panel formats three values: a row with fewer is broken and its task never completes.
        if (badLogged_ != task->TaskId)
            engine::log::Error("task {}: {} condition values, three needed", task->TaskId,
                               task->ConditionValueArr ? task->ConditionValueArr->size() : 0);
        badLogged_ = task->TaskId;
    } else {
        done = check.Run(task->ConditionId, ValuesOf(*task));
    }
    if (done) {
        if (auto* h = home()) h->RushTaskStatue(true);
        // Polling goes on while a reward waits, so this flag keeps the tip from opening again at
        // each poll.
        if (!isShowTips) {
            isShowTips = true;
            if (auto* tips = ui::TipsMgr::Instance())
                tips->OpenTipsUI(ui::TipsType::CommonTips, LanguageMgr::GetTranstion(55, 5));
        }
        // Must precede the delegate call, because the listening panel rebuilds itself from these
        // states and would otherwise still offer the go-there button. The state is not turned back
        // if the condition later fails.
        if (task->taskStatue == E_TaskStatue::E_InProgress) task->taskStatue = E_TaskStatue::E_CanReward;
        if (CheckFinishDelegate.ListenerCount() > 0) CheckFinishDelegate.Invoke(checkTaskID);
    } else if (auto* h = home()) {
        h->RushTaskStatue(false);
    }
    checkTime = checkTimeInit;
}

// Changes the chain only; the reward is handed out by TaskSystemPanel::claim before it calls this.
// An unknown id changes nothing.
void TaskManager::Claim(int taskId) {
    save::GameTask* task = Find(taskId);
    if (!task) return;
    task->taskStatue = E_TaskStatue::E_HasFinish;
    if (save::GameTask* next = Find(taskId + 1)) {
        next->taskStatue = E_TaskStatue::E_InProgress;
        PlayerDataMgr::SetInprogressTaskID(next->TaskId, -1);
        // Conditions 30 and 10 read running counters, so these are zeroed as the task starts;
        // otherwise earlier gold or earlier counts would already fill the goal.
        if (next->ConditionId == 30) PlayerDataMgr::SetTaskGold(0, -1);
        if (next->ConditionId == 10 && next->ConditionValueArr && !next->ConditionValueArr->empty())
            if (save::HaveWizardGuideSave* m =
                    PlayerDataMgr::GetHaveWizardGuide((*next->ConditionValueArr)[0]))
                m->NumCount = 0;
    } else {
        // With no following task the marker value is saved, and the next Rebuild then lists the
        // whole chain as finished.
        PlayerDataMgr::SetInprogressTaskID(kAllDone, -1);
    }
    checkTime = checkTimeInit;
    // Polling stays off until the panel has drawn the next task and turns it on again.
    isChecking = false;
    isShowTips = false;
}

}  // namespace guidance
