// The gold top-up panel: names the gap and the uses left today, and fills the gap for jewels.
#pragma once

#include <functional>
#include <memory>

#include "core/BigInt.h"
#include "engine/scene/Object.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace progression {

class MakeFullBtn;

struct MakeFullPanelData : ui::UIDataBase {
    engine::Button* upBtn = nullptr;
    core::BigInteger UpGlod = 0;
    std::function<void(int, int)> BulidRoomAction;
    int buildIndex = 0;
    int roomId = 0;
    // The button that opened the panel: at the tap its latest price is read again.
    engine::Ref<MakeFullBtn> source;

    MakeFullPanelData() = default;
    MakeFullPanelData(engine::Button* button, core::BigInteger price)
        : upBtn(button), UpGlod(std::move(price)) {}
    MakeFullPanelData(std::function<void(int, int)> action, core::BigInteger price)
        : UpGlod(std::move(price)), BulidRoomAction(std::move(action)) {}
};

class MakeFullPanel : public ui::UIBase {
public:
    std::shared_ptr<MakeFullPanelData> mPanelData;
    engine::Text *HeadName_Text = nullptr, *Desc_Text = nullptr, *Desc2_Text = nullptr,
                 *MakeCount_Text = nullptr, *ReturnBtn_Text = nullptr, *JewelBtn_Text = nullptr,
                 *JewelGryBtn_Text = nullptr;
    engine::Button *Return_btn = nullptr, *jewel_btn = nullptr, *jewelGry_btn = nullptr;

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    // Runs the top-up; false when it was refused (no uses left, too few jewels, nothing to top up).
    bool MakeFull(bool free);

protected:
    void Awake() override;
};

}  // namespace progression
