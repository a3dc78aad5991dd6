// The task panel: the current task with its description, bar and reward, and the go-there or claim button.
#pragma once

#include <functional>
#include <memory>

#include "save/SaveTypes.h"
#include "save/records/GuidanceRecords.h"
#include "ui/UIBase.h"

namespace engine {
// Declares the panel that shows one task at a time, kept in nowTask, with its progress, rewards
// and action button. Besides the player's own taps, the tutorial drives it from outside: it opens
// the panel through UIMgr, asks GetGuideHandPos where to point, and calls TaskBtnEvent_Guide.
class Button;
class Image;
class Text;
}  // namespace engine

namespace guidance {

struct TaskSystemPanelData : ui::UIDataBase {};

class TaskSystemPanel : public ui::UIBase {
public:
    engine::Button* TaskClose_Btn = nullptr;
    engine::Text* TaskTitle_Text = nullptr;
    engine::Text* TaskDesc_Text = nullptr;
    engine::Text* TaskReward_Text = nullptr;
    engine::Image* TaskSliderValue_Img = nullptr;
    engine::Text* TaskSliderValue_Text = nullptr;
    engine::GameObject* RewardCoin_Obj = nullptr;
    engine::Text* RewardCoinNum_Text = nullptr;
    engine::GameObject* RewardDiamon_Obj = nullptr;
    engine::Text* RewardDiamonNum_Text = nullptr;
    engine::Button* TaskGet_Btn = nullptr;
    engine::GameObject* TaskGetTwo_Img = nullptr;
    engine::Text* TaskGetName_Text = nullptr;
    engine::Button* BgCloseBtn = nullptr;

    std::shared_ptr<TaskSystemPanelData> mPanelData;
    save::GameTask nowTask;
    std::function<void(int)> TaskInprogressBegin;
    std::function<void(int)> RushClassroomTimeProgressAction;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    void ShowUI();
    void WhenTaskFinish(int taskId);
    // An int argument, or even a double, picks this overload, because a built-in conversion ranks
    // above one into a class type. Pass a BigInteger for amounts beyond the range of long.
    void RushSlider(long value, float target);
    void RushSlider(const save::BigInteger& value, float target);
    // The tutorial asks for index 1 before the tap that runs TaskBtnEvent_Guide and for index 2
    // before the tap that closes the panel.
    engine::Transform* GetGuideHandPos(int index) const;
    void TaskBtnEvent_Guide();
    static void TaskEvent(int taskId);

protected:
    void Awake() override;

private:
    void goThere();
    void claim();
    void setBar(const std::string& text, float fill, int value);
    int subscription_ = 0;
};

}  // namespace guidance
