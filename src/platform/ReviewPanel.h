// The store-review prompt: accept opens the store's review page and remembers the answer in the save.
#pragma once

#include <memory>

#include "ui/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace platform {

struct ReviewPanelData : ui::UIDataBase {};

class ReviewPanel : public ui::UIBase {
public:
    engine::Text* Desc_Text = nullptr;
    engine::Button* Confirm_Btn = nullptr;
    engine::Text* Confirm_Text = nullptr;
    engine::Button* Refuse_Btn = nullptr;
    engine::Text* Refuse_Text = nullptr;
    std::shared_ptr<ReviewPanelData> mPanelData;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override {}

    void Confirm();
    void Refuse();

protected:
    void Awake() override;
};

}  // namespace platform
