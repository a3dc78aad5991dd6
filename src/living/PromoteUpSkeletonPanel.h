// The promotion overlay: the queued results of students who became magicians, shown one at a time.
#pragma once

#include <memory>
#include <vector>

#include "ui/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace living {

// One promotion result: the student's magician before and after, where it happened (a promotion station or
// a classroom) and whether a promotion station made it.
struct PromoteUpgradetID {
    int oldID = 0;
    int newID = 0;
    int promotePlace = 0;
    bool isPromote = false;
};

struct PromoteUpSkeletonPanelData : ui::UIDataBase {
    // The queue itself, shared with the skeletal-animation manager that fills it.
    std::shared_ptr<std::vector<PromoteUpgradetID>> promoteUpID;
};

class PromoteUpSkeletonPanel : public ui::UIBase {
public:
    std::shared_ptr<PromoteUpSkeletonPanelData> mPanelData;
    engine::Text* Name_Text = nullptr;
    engine::Button* Close_Btn = nullptr;
    int shownNewID = 0;  // the magician of the result on screen

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override;
    // Shows the first queued result.
    void PlaySkeletonAnimation();

protected:
    void Awake() override;
};

}  // namespace living
