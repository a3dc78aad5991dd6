// The chapter's task chain: rebuilt from its table and the saved position at each chapter set-up, and
// polled so that the current task turns claimable when its condition holds.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "guidance/tasks/TaskDecideCheck.h"
#include "save/records/GuidanceRecords.h"
#include "ui/E_GuidePoint.h"

namespace guidance {

// A task's condition values, as the checks read them.
TaskDecideCheck::Values ValuesOf(const save::GameTask& task);

class TaskManager : public core::Singleton<TaskManager> {
public:
    static constexpr std::int32_t kAllDone = 2147483647;
    static constexpr float kInterval = 0.75f;
    static constexpr float kAfterClaim = 0.1f;

    save::GameTask InProgressTask;
    std::vector<save::GameTask> GameTaskList;
    TaskDecideCheck check;
    bool isChecking = false;
    int checkTaskID = 1;
    float checkTime = 0;
    float checkTimeInit = 0;
    float checkTimeInterval = kInterval;
    engine::Event<int> CheckFinishDelegate;
    std::vector<int> ClassConditionArr{5, 6, 7, 9};
    std::vector<int> ShopConditionArr{25, 26, 27, 28};
    std::vector<int> WuShiConditionArr{10};
    bool isShowTips = false;
    // The go-there floor marker ("GuideTag"): one for the chapter, hidden by each rebuild.
    engine::Ref<engine::GameObject> GuideObj;

    // The game manager's chapter set-up: rebuild the chain and start polling (not in chapter 3).
    static void GetGameTaskData();
    static void SetIsChecking(bool checking);

    void Rebuild();
    // One poll as the frame loop runs it, with `dt` seconds since the last frame.
    void Tick(float dt);
    save::GameTask* Find(int taskId);
    // The claim: pays, moves the chain on and starts the next task's counters.
    void Claim(int taskId);
    // Moves the marker to a guide point and shows it; its own animation hides it again.
    void GenerationGuidePoint(ui::E_GuidePoint point);

protected:
    void Update() override;

private:
    void poll();
    int badLogged_ = 0;
};

}  // namespace guidance
