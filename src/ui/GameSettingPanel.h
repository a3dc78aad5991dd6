// The settings panel: music and sound-effect switches, the language list and the exit button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/UIBase.h"

namespace engine {
class Button;
class Dropdown;
class Text;
}  // namespace engine

namespace ui {

struct GameSettingPanelData : UIDataBase {};

class GameSettingPanel : public UIBase {
public:
    // Clears the global make-full state before a language change; set by its owner.
    static inline std::function<void()> ClearMakeFull;
    // Leaves the game through the store's exit dialog.
    static inline std::function<void()> ExitGame;
    // Replaces the game manager's reload (tests); by default the game returns to the loading scene, which
    // rebuilds the interface in the new language.
    static inline std::function<void()> ReloadGame;
    // The interface's part of a reload: the language again, the interface root destroyed and flagged for
    // rebuilding, then the loading scene.
    static void ReloadThroughLoading();

    std::shared_ptr<GameSettingPanelData> mPanelData;
    engine::Text* SettingTitle_Text = nullptr;
    engine::Button* SettingClose_Btn = nullptr;
    engine::Text* MusicTitle_Text = nullptr;
    engine::Button* MusicIsOn_Btn = nullptr;
    engine::GameObject* MusicOn_Obj = nullptr;
    engine::GameObject* MusicOff_Obj = nullptr;
    engine::Text* SoundTitle_Text = nullptr;
    engine::Button* SoundIsOn_Btn = nullptr;
    engine::GameObject* SoundOn_Obj = nullptr;
    engine::GameObject* SoundOff_Obj = nullptr;
    engine::Text* LanguageTitle_Text = nullptr;
    engine::Dropdown* LanaguageDropSelect_Dropdown = nullptr;
    engine::Button* DropSelect_Btn = nullptr;
    std::vector<std::string> LanagueArr;
    engine::Button* BgCloseBtn = nullptr;
    int LanagueIndex = 1;
    bool isMusicOn = true;
    bool isEffectOn = true;
    engine::Transform* content = nullptr;
    engine::Text* restoreDesc = nullptr;
    engine::Button* restoreBtn = nullptr;
    engine::Text* restoreBtnTxt = nullptr;

    void OnInit() override;
    void OnShow(const UIDataPtr& data) override;

    void SwitchMusic();
    void SwitchSound();
    void ChangeLanguage(int option);

protected:
    void Awake() override;

private:
    void rebuildLanguageList();
};

}  // namespace ui
