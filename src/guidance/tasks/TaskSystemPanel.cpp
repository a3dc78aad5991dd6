// Filling the task panel from the chain, its bar, and the go-there and claim buttons.
#include "guidance/tasks/TaskSystemPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "guidance/tasks/TaskAction.h"
#include "guidance/tasks/TaskManager.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/AddGoldAnimPanel.h"
#include "ui/EffectMgr.h"
#include "ui/HomePagePanel.h"
#include "ui/MusicMgr.h"
#include "ui/UICommonPopup.h"
#include "ui/UIMgr.h"

namespace guidance {

namespace {

using save::E_TaskStatue;
using save::PlayerDataMgr;

// Missing values read as 0, the same rule the checks in TaskDecideCheck use.
int valueAt(const save::GameTask& t, size_t i) {
    return t.ConditionValueArr && i < t.ConditionValueArr->size() ? (*t.ConditionValueArr)[i] : 0;
}

bool in(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The classroom, shop or magician a task names, or value a itself.
std::string nameOf(const save::GameTask& t, const TaskManager& chain) {
    // The condition id decides which table the first value is looked up in. If the condition is in
    // none of the three lists, the row is missing or its name is empty, the number itself is used:
    // 12 gives "12".
    const int a = valueAt(t, 0);
    std::string name;
    if (in(chain.ClassConditionArr, t.ConditionId)) {
        if (const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(a))
            name = LanguageMgr::GetTranstion(row->ClassNameID);
    } else if (in(chain.ShopConditionArr, t.ConditionId)) {
        if (const auto* row = Shops_DataBase::GetPropertyByID(a))
            name = LanguageMgr::GetTranstion(row->ShopName);
    } else if (in(chain.WuShiConditionArr, t.ConditionId)) {
        if (const auto* row = WizardGuide_DataBase::GetPropertyByID(a))
            name = LanguageMgr::GetTranstion(row->MagicianName);
    }
    return name.empty() ? std::to_string(a) : name;
}

std::string twoDecimals(float v) {
    return fmt::format("{:.2f}", v);
}

}  // namespace

// Must run before OnInit, which attaches its click handlers only to buttons already found here.
void TaskSystemPanel::Awake() {
    UIBase::Awake();
    TaskClose_Btn = Widget<engine::Button>("TaskClose_Btn");
    TaskTitle_Text = Widget<engine::Text>("TaskTitle_Text");
    TaskDesc_Text = Widget<engine::Text>("TaskDesc_Text");
    TaskReward_Text = Widget<engine::Text>("TaskReward_Text");
    TaskSliderValue_Img = Widget<engine::Image>("TaskSliderValue_Img");
    TaskSliderValue_Text = Widget<engine::Text>("TaskSliderValue_Text");
    RewardCoin_Obj = Obj("RewardCoin_Obj");
    RewardCoinNum_Text = Widget<engine::Text>("RewardCoinNum_Text");
    RewardDiamon_Obj = Obj("RewardDiamon_Obj");
    RewardDiamonNum_Text = Widget<engine::Text>("RewardDiamonNum_Text");
    TaskGet_Btn = Widget<engine::Button>("TaskGet_Btn");
    TaskGetTwo_Img = Obj("TaskGetTwo_Img");
    TaskGetName_Text = Widget<engine::Text>("TaskGetName_Text");
    BgCloseBtn = Widget<engine::Button>("BgCloseBtn");
}

void TaskSystemPanel::OnInit() {
    if (TaskClose_Btn)
        TaskClose_Btn->onClick.AddListener([] {
            ui::MusicMgr::Play("return");
            ui::UIMgr::HideUI<TaskSystemPanel>();
        });
    if (BgCloseBtn)
        BgCloseBtn->onClick.AddListener([this] {
            // Forwards to the close button, so both ways out share one handler with its sound.
            if (TaskClose_Btn) TaskClose_Btn->onClick.Invoke();
        });
    // Zeroes the same counters as TaskManager::Claim for conditions 30 and 10. The claim runs
    // both, which is harmless because setting 0 twice gives the same state.
    TaskInprogressBegin = [](int taskId) {
        TaskManager* chain = TaskManager::Instance();
        save::GameTask* t = chain ? chain->Find(taskId) : nullptr;
        if (!t) return;
        if (t->ConditionId == 30) {
            PlayerDataMgr::SetTaskGold(0, -1);
        } else if (t->ConditionId == 10) {
            if (save::HaveWizardGuideSave* m = PlayerDataMgr::GetHaveWizardGuide(valueAt(*t, 0)))
                m->NumCount = 0;
        }
    };
}

void TaskSystemPanel::OnShow(const ui::UIDataPtr& data) {
    // Data that is null or of another type fails the cast and leaves the previous panel data in
    // place.
    if (auto d = std::dynamic_pointer_cast<TaskSystemPanelData>(data)) mPanelData = d;
    if (TaskReward_Text) TaskReward_Text->SetText(LanguageMgr::GetTranstion(1, 26));
    ShowUI();
    if (TaskManager* chain = TaskManager::Instance()) {
        // Drops an earlier subscription first, so showing the panel twice without hiding it still
        // leaves one listener and one redraw per event.
        if (subscription_) chain->CheckFinishDelegate.RemoveListener(subscription_);
        subscription_ = chain->CheckFinishDelegate.AddListener([this](int id) { WhenTaskFinish(id); });
    }
}

void TaskSystemPanel::OnHide() {
    if (TaskManager* chain = TaskManager::Instance(); chain && subscription_)
        chain->CheckFinishDelegate.RemoveListener(subscription_);
    // Zero stands for "not subscribed"; OnShow and OnHide both test it before removing a listener.
    subscription_ = 0;
    if (TaskGet_Btn) TaskGet_Btn->onClick.RemoveAllListeners();
}

void TaskSystemPanel::WhenTaskFinish(int) {
    ShowUI();
}

// Redraws the panel from the chain's states and also steers the chain: it sets checkTaskID, may
// start polling and may promote a waiting task. It runs on show, after a claim and whenever the
// delegate reports the current condition as met.
void TaskSystemPanel::ShowUI() {
    TaskManager* chain = TaskManager::Instance();
    if (!chain) return;
    auto first = [chain](E_TaskStatue s) -> save::GameTask* {
        for (save::GameTask& t : chain->GameTaskList)
            if (t.taskStatue == s) return &t;
        return nullptr;
    };
    save::GameTask* claimable = first(E_TaskStatue::E_CanReward);
    // A claimable task goes before one in progress, and a waiting one is the last resort, so a
    // reward is not hidden behind the next goal.
    save::GameTask* shown = claimable ? claimable : first(E_TaskStatue::E_InProgress);
    if (!shown) shown = first(E_TaskStatue::E_UnReceived);
    if (claimable) {
        // The panel itself now shows the reward, so the flag stops poll from opening the tip as
        // well.
        chain->isShowTips = true;
        if (!chain->isChecking) setBar("", 1, 0);
    }
    if (!shown) {
        engine::log::Info("任务列表中没有未完成或者待领取的任务了");
        chain->isChecking = false;
        ui::UIMgr::HideUI<TaskSystemPanel>();
        if (auto* home = ui::UIMgr::GetUI<ui::HomePagePanel>()) home->HideTaskUI();
        ui::UICommonPopup::Show(LanguageMgr::GetTranstion(55, 4));
        return;
    }
    // A copy, so the button handlers keep the task that was drawn even if the list changes behind
    // it.
    nowTask = *shown;
    chain->InProgressTask = *shown;
    if (TaskTitle_Text)
        TaskTitle_Text->SetText(LanguageMgr::GetTranstion(55, 1) + std::to_string(shown->TaskId));
    const int b = valueAt(*shown, 1), c = valueAt(*shown, 2);
    std::optional<std::vector<int32_t>> key;
    if (shown->TaskDesc) key.emplace(shown->TaskDesc->begin(), shown->TaskDesc->end());
    const std::string name = nameOf(*shown, *chain);
    std::string desc = LanguageMgr::GetTranstion(key, name, b, c);
    // Cleared on each redraw, or the time text of an earlier condition 7 task would overwrite the
    // bar text of the next one.
    RushClassroomTimeProgressAction = nullptr;
    if (shown->ConditionId == 7) {
        const int a = valueAt(*shown, 0);
        if (const auto* time = ClassRoomStudyTime_DataBase::GetPropertyByID(a)) {
            // Each level takes ReduceTime off the base. With a StudyTime of 10, a ReduceTime of
            // 0.5 and b = 4 the target is 8; at level 1 the current time is 9.5.
            const float target = time->StudyTime - time->ReduceTime * float(b);
            int plot = 0;
            // Finds the plot whose classroom list contains the task's classroom. There is no
            // break, so the last matching row wins, and without a match plot stays 0.
            for (const auto& row : ClassRoomPlot_DataBase::GetArray(0, -1))
                if (row.ClassRoomID &&
                    in(std::vector<int>(row.ClassRoomID->begin(), row.ClassRoomID->end()), a))
                    plot = row.PlotID;
            // Without a classroom record the current time is that of level 0.
            const save::ClassRoomSave* room = PlayerDataMgr::GetClassRoomData(plot);
            const float now =
                time->StudyTime - time->ReduceTime * float(room ? room->classRoomServerTimeLev : 0);
            // Builds the description again, because for this condition the second argument is the
            // target time and not the level b.
            desc = LanguageMgr::GetTranstion(key, name, fmt::format("{}", target), c);
            // Both times are captured by value here and recomputed at the next ShowUI. With 9.5
            // against 8 the text is 9.50/8.00 with the unit after each number and the first one
            // red, since a lower time is better.
            RushClassroomTimeProgressAction = [this, now, target](int) {
                const std::string unit = LanguageMgr::GetTranstion(1, 20);
                std::string current = twoDecimals(now);
                if (now > target) current = "<color=red>" + current + "</color>";
                if (TaskSliderValue_Text)
                    TaskSliderValue_Text->SetText(current + unit + "/" + twoDecimals(target) + unit);
            };
        }
    }
    if (TaskDesc_Text) TaskDesc_Text->SetText(desc);
    // One reward is shown: a nonzero diamond amount hides the coin side, even if RewardGold is set
    // too.
    const bool jewels = shown->RewardDiamond != 0;
    ui::SetActive(RewardDiamon_Obj, jewels);
    ui::SetActive(RewardCoin_Obj, !jewels);
    if (jewels && RewardDiamonNum_Text)
        RewardDiamonNum_Text->SetText(fmt::format(" +{}", shown->RewardDiamond));
    if (!jewels && RewardCoinNum_Text) RewardCoinNum_Text->SetText(fmt::format(" +{}", shown->RewardGold));
    // Redraws are frequent, and without this the handlers would pile up, so one click could claim
    // several times or both claim and go there.
    if (TaskGet_Btn) TaskGet_Btn->onClick.RemoveAllListeners();
    switch (shown->taskStatue) {
        case E_TaskStatue::E_UnReceived:
            shown->taskStatue = E_TaskStatue::E_InProgress;
            // The task is now in progress, so the second pass takes the branch below and the
            // recursion ends after one step.
            ShowUI();
            return;
        case E_TaskStatue::E_InProgress:
            ui::SetActive(TaskGetTwo_Img, false);
            if (TaskGetName_Text) TaskGetName_Text->SetText(LanguageMgr::GetTranstion(55, 2));
            if (TaskGet_Btn) TaskGet_Btn->onClick.AddListener([this] { goThere(); });
            chain->checkTaskID = shown->TaskId;
            chain->isChecking = true;
            break;
        case E_TaskStatue::E_CanReward:
            ui::SetActive(TaskGetTwo_Img, false);
            if (TaskGetName_Text) TaskGetName_Text->SetText(LanguageMgr::GetTranstion(55, 3));
            if (TaskGet_Btn) TaskGet_Btn->onClick.AddListener([this] { claim(); });
            chain->checkTaskID = shown->TaskId;
            break;
        default:
            break;
    }
}

void TaskSystemPanel::goThere() {
    ui::MusicMgr::Play("click");
    ui::UIMgr::HideUI<TaskSystemPanel>();
    // Runs on nowTask, the task the button was drawn for, after the panel has been hidden.
    TaskAction::Run(nowTask.ConditionId, ValuesOf(nowTask));
}

// The order matters: the reward is paid from the drawn task, Claim moves the chain on, and only
// then does ShowUI redraw, since it picks its task from the states Claim has changed.
void TaskSystemPanel::claim() {
    ui::MusicMgr::Play("click");
    TaskManager* chain = TaskManager::Instance();
    if (!chain) return;
    const save::GameTask task = nowTask;
    // A negative reward is raised to 0 before it is passed on.
    PlayerDataMgr::SetMagicStone(std::int32_t(std::max<std::int64_t>(0, task.RewardDiamond)));
    PlayerDataMgr::SetGold(save::BigInteger(std::max<std::int64_t>(0, task.RewardGold)), -1);
    if (task.RewardDiamond >= 1)
        ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Jewel, std::to_string(task.RewardDiamond));
    else
        ui::EffectMgr::PlayGoldUIEff(ui::UIEffType::Ui_Gold, std::to_string(task.RewardGold));
    TaskEvent(task.TaskId);
    chain->Claim(task.TaskId);
    if (chain->Find(task.TaskId + 1) && TaskInprogressBegin) TaskInprogressBegin(task.TaskId + 1);
    ShowUI();
    // Set even when the chain has just ended; the next poll then sees the finished last task,
    // switches polling off and hides the task UI.
    chain->isChecking = true;
    // Makes the first check of the new task come after about 0.1 seconds instead of 0.75, so a
    // goal that is already met shows quickly. poll puts the normal interval back.
    chain->checkTimeInterval = TaskManager::kAfterClaim;
}

void TaskSystemPanel::setBar(const std::string& text, float fill, int value) {
    if (TaskSliderValue_Text) TaskSliderValue_Text->SetText(text);
    if (TaskSliderValue_Img) TaskSliderValue_Img->fillAmount = fill;
    // Must come last: for condition 7 this callback replaces the text written above, while the
    // fill stays as passed in.
    if (RushClassroomTimeProgressAction) RushClassroomTimeProgressAction(value);
}

void TaskSystemPanel::RushSlider(long value, float target) {
    // A target of 0 counts as full and avoids a division by zero; otherwise 3 of 4 gives 0.75.
    const float fill = std::fabs(target) < 1e-6f ? 1.0f : float(value) / target;
    setBar(core::GlobeFunction::NumberExtension(std::int64_t(value)) + "/" +
               core::GlobeFunction::NumberExtension(std::int64_t(target)),
           fill, int(value));
}

void TaskSystemPanel::RushSlider(const save::BigInteger& value, float target) {
    // Divides as doubles and narrows only the quotient, so a very large sum does not have to fit a
    // float first.
    const float fill = std::fabs(target) < 1e-6f ? 1.0f : float(value.convert_to<double>() / double(target));
    setBar(core::GlobeFunction::NumberExtension(value) + "/" +
               core::GlobeFunction::NumberExtension(std::int64_t(target)),
           fill, value.convert_to<int>());
}

engine::Transform* TaskSystemPanel::GetGuideHandPos(int index) const {
    if (index == 1) return TaskGet_Btn ? &TaskGet_Btn->transform() : nullptr;
    if (index == 2) return TaskClose_Btn ? &TaskClose_Btn->transform() : nullptr;
    return nullptr;
}

void TaskSystemPanel::TaskBtnEvent_Guide() {
    // Fires whatever handler ShowUI last attached, so it goes to the goal or claims depending on
    // the task's state.
    if (TaskGet_Btn) TaskGet_Btn->onClick.Invoke();
}

void TaskSystemPanel::TaskEvent(int taskId) {
    // Reports the ids 20, 30 and so on up to 80; others are skipped.
    if (taskId < 20 || taskId > 80 || taskId % 10 != 0) return;
    // Relies on the event values being consecutive from Task_20: id 50 gives offset 50 / 10 - 2 =
    // 3, the fourth event.
    const auto event = platform::E_EventAnalysis(int(platform::E_EventAnalysis::Task_20) + taskId / 10 - 2);
    const std::string value = "t_" + std::to_string(taskId);
    platform::SDKManager::SendEvent(event, "Taskid", value);
}

}  // namespace guidance
