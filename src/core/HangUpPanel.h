// The idle panel: shown when the player has not touched the game for the tuning's idle minutes; it holds
// the game at 1 % speed until the player closes it. A plain component on the interface root until the
// panel framework carries it.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace core {

struct HangUpPanelData {};

class HangUpPanel : public engine::Component {
public:
    std::string Desc1_Text;
    std::string Click_Text;

    // Shows the panel, creating it on first use.
    static HangUpPanel* Show();
    // The shown panel, or null.
    static HangUpPanel* Current();
    // The close button.
    void Close();

protected:
    void Update() override;

private:
    void OnInit();
    void OnShow();
    bool initialised_ = false;
};

}  // namespace core
