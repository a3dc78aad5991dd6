// The idle panel: shown when the player has not touched the game for the tuning's idle minutes; it holds
// the game at 1 % speed until the player closes it.
#pragma once

#include <memory>

#include "ui/UIBase.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

namespace core {

struct HangUpPanelData : ui::UIDataBase {};

class HangUpPanel : public ui::UIBase {
public:
    std::shared_ptr<HangUpPanelData> mPanelData;
    engine::Text* Desc1_Text = nullptr;
    engine::Text* Click_Text = nullptr;
    engine::Button* CloseBtn_Btn = nullptr;

    // Shows the panel (no argument).
    static void Show();
    // The panel while it is showing, or null.
    static HangUpPanel* Current();
    // The close button's action.
    void Close();

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnHide() override {}

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace core
