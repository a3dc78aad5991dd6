// The avatar chooser inside the ranking tower panel: one entry per avatar, locked ones last, and the choice.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "save/PlayerData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ui {

class ChooseAvatarPanel;

class AvatarItem : public engine::Component {
public:
    engine::Image* Icon = nullptr;
    engine::Image* UnlockIcon = nullptr;
    engine::GameObject* New_Obj = nullptr;
    engine::GameObject* unlock_obj = nullptr;
    engine::GameObject* choose_obj = nullptr;
    engine::Button* choose_Btn = nullptr;
    ChooseAvatarPanel* chooseAvatarPanel = nullptr;
    int avatarID = 0;
    bool isChoose = false;

    void OnBegain(int rowIndex);
    void ChooseThisAvatar();
    void CancelHeadChoose();

protected:
    void Awake() override;
    void Start() override;
};

class ChooseAvatarPanel : public engine::Component {
public:
    // The ranking tower panel's head icon and the player's row of the ranking list follow a new choice, and
    // the tower's avatar badge follows the home page's.
    static inline std::function<void()> SetAvatarIcon, ChangeAvatar, OpenTowerAvatarTips;

    engine::Text* Head_Text = nullptr;
    engine::Button* Close_Btn = nullptr;
    engine::Text* HeadName_Text = nullptr;
    engine::Text* Desc_Text = nullptr;
    engine::Text* ChooseBtn_text = nullptr;
    engine::Button* Choose_Btn = nullptr;
    engine::Transform* Content_Trans = nullptr;
    std::vector<AvatarItem*> avatarItems;
    save::Dict<std::int32_t, save::ChooseAvatarSave>* chooseAvatarSaveDic = nullptr;
    int chooseHeadID = 0;

    void BegainGame();
    void OnInit();
    void SetHeadDescText(int id);
    void OpenAvatarTips();
    void Confirm();

protected:
    void Awake() override;
};

}  // namespace ui
