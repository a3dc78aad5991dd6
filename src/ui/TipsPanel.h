// The toast: a short animated message, the campus-complete banner or a newly unlocked avatar.
#pragma once

#include "ui/TipsMgr.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ui {

class TipsPanel : public UIBase {
public:
    std::shared_ptr<TipsPanelData> mPanelData;
    engine::Transform* TipsBg_Trans = nullptr;
    engine::Text* Dec_Text = nullptr;
    engine::GameObject* Icon_obj = nullptr;
    engine::GameObject* AvatarIcon_Obj = nullptr;
    engine::Image* AvatarIcon_img = nullptr;
    engine::GameObject* BuildIcon_img = nullptr;

    void OnShow(const UIDataPtr& data) override;
    void ShowTips(TipsType type, int id);

protected:
    void Awake() override;

private:
    // The toast's animation: in, a moment on screen, out.
    void playTipsAnimation();
    engine::Sequence anim_;
};

}  // namespace ui
