// The naming panel shown by the tower button while the school has no name.
#pragma once

#include <string>

#include "ui/UIBase.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace adventure {

struct TowerShowPanelData : ui::UIDataBase {};

class TowerShowPanel : public ui::UIBase {
public:
    engine::Text *Title_Text = nullptr, *Desc_Text = nullptr, *RenameDesc_Text = nullptr, *Confirm_Text = nullptr,
                 *Placeholder = nullptr;
    engine::InputField* Name_Input = nullptr;
    engine::Button *Confirm_Btn = nullptr, *Close_Btn = nullptr, *Random_Btn = nullptr;

    // The input's rules: strip on change, refuse a long name when editing ends.
    void OnValueChanged(const std::string& text);
    void OnEndEdit(const std::string& text);
    // The confirm button; true when the name was taken.
    bool Confirm();

    void Awake() override;
    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
};

}  // namespace adventure
