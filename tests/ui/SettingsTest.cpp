// The settings panel on its shipped prefab: the switches store the save's setting and reach the audio hooks,
// a language change saves and reloads, the language in use changes nothing.
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "ui/GameSettingPanel.h"
#include "ui/UiAudio.h"

namespace {

class SettingsTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        ui::UiAudio::PlayEffect = [this](std::string_view clip) { calls.push_back(std::string(clip)); };
        ui::UiAudio::PauseBG = [this] { calls.push_back("pause music"); };
        ui::UiAudio::ResumBG = [this] { calls.push_back("resume music"); };
        ui::UiAudio::PauseEffect = [this] { calls.push_back("pause effects"); };
        ui::UiAudio::ResumEffect = [this] { calls.push_back("resume effects"); };
        ui::GameSettingPanel::ReloadGame = [this] { calls.push_back("reload"); };
    }
    void TearDown() override {
        ui::UiAudio::PlayEffect = nullptr;
        ui::UiAudio::PauseBG = ui::UiAudio::ResumBG = ui::UiAudio::PauseEffect = ui::UiAudio::ResumEffect =
            nullptr;
        ui::GameSettingPanel::ReloadGame = nullptr;
        PanelFixture::TearDown();
    }
    ui::GameSettingPanel* Open() {
        ui::UIMgr::ShowPanel<ui::GameSettingPanel>();
        return ui::UIMgr::GetUI<ui::GameSettingPanel>();
    }
    std::tuple<bool, bool, int>& Setting() { return save::PlayerDataMgr::g_playerData->GameSetting; }
    std::vector<std::string> calls;
};

TEST_F(SettingsTest, SwitchesStoreTheSettingAndPlayTheirClicksInOrder) {
    ui::GameSettingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->MusicIsOn_Btn, nullptr);
    EXPECT_FALSE(panel->MusicOff_Obj->activeSelf());

    panel->MusicIsOn_Btn->Press();  // off: no click
    panel->SoundIsOn_Btn->Press();  // off: the click before the effects pause
    EXPECT_FALSE(std::get<0>(Setting()));
    EXPECT_FALSE(std::get<1>(Setting()));
    EXPECT_TRUE(panel->MusicOff_Obj->activeSelf());
    EXPECT_TRUE(panel->SoundOff_Obj->activeSelf());
    panel->MusicIsOn_Btn->Press();  // on: click, then the music resumes
    panel->SoundIsOn_Btn->Press();  // on: no click
    EXPECT_EQ(calls, (std::vector<std::string>{"pause music", "click", "pause effects", "click",
                                               "resume music", "resume effects"}));
    EXPECT_TRUE(std::get<0>(Setting()));
    EXPECT_TRUE(std::get<1>(Setting()));
}

TEST_F(SettingsTest, ALanguageChangeSavesAndReloadsButTheLanguageInUseDoesNothing) {
    std::get<2>(Setting()) = 2;
    ui::GameSettingPanel* panel = Open();
    ASSERT_NE(panel->LanaguageDropSelect_Dropdown, nullptr);
    EXPECT_TRUE(calls.empty());  // showing the stored choice is no change

    panel->ChangeLanguage(1);  // option 1 is language index 2, the one in use
    EXPECT_EQ(calls, (std::vector<std::string>{"click"}));
    panel->ChangeLanguage(3);
    EXPECT_EQ(std::get<2>(Setting()), 4);
    EXPECT_EQ(calls.back(), "reload");
}

TEST_F(SettingsTest, FollowingTheDeviceLanguageReloadsNothingAtShow) {
    std::get<2>(Setting()) = 0;
    Open();
    Frames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(std::get<2>(Setting()), 0);
}

TEST_F(SettingsTest, TheCloseButtonPlaysReturnAndHidesThePanelWithItsTween) {
    ui::GameSettingPanel* panel = Open();
    Frames(15);
    panel->BgCloseBtn->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"return"}));
    EXPECT_FALSE(ui::UIMgr::IsShowing<ui::GameSettingPanel>());
    EXPECT_TRUE(panel->gameObject().activeSelf());  // still shrinking
    Frames(15);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
