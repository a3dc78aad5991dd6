// The settings panel on its shipped prefab: a language change saves and reloads, the language in use changes
// nothing, the close button plays its sound. The sound switches are with the sound player's tests.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tables/LanguageMgr.h"
#include "ui/GameSettingPanel.h"

namespace {

class SettingsTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        ui::GameSettingPanel::ReloadGame = [this] { calls.push_back("reload"); };
    }
    void TearDown() override {
        ui::GameSettingPanel::ReloadGame = nullptr;
        SoundFixture::TearDown();
    }
    ui::GameSettingPanel* Open() {
        ui::UIMgr::ShowPanel<ui::GameSettingPanel>();
        return ui::UIMgr::GetUI<ui::GameSettingPanel>();
    }
    std::tuple<bool, bool, int>& Setting() { return save::PlayerDataMgr::g_playerData->GameSetting; }
    std::vector<std::string> calls;
};

TEST_F(SettingsTest, ALanguageChangeSavesAndReloadsButTheLanguageInUseDoesNothing) {
    std::get<2>(Setting()) = 2;
    ui::GameSettingPanel* panel = Open();
    ASSERT_NE(panel->LanaguageDropSelect_Dropdown, nullptr);
    EXPECT_TRUE(calls.empty());  // showing the stored choice is no change

    panel->ChangeLanguage(1);  // option 1 is language index 2, the one in use
    EXPECT_EQ(Played(), (std::vector<std::string>{"click"}));
    EXPECT_TRUE(calls.empty());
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

// The switch labels and the exit button speak the language in use.
TEST_F(SettingsTest, TheSwitchAndExitLabelsComeFromTheLanguage) {
    std::ifstream in(QM_SOURCE_DIR "/content/languages/DE.txt", std::ios::binary);
    std::string german((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(LanguageMgr::InitLanguagText(german));
    ui::GameSettingPanel* panel = Open();
    auto textAt = [&](const char* object, const char* child = nullptr) {
        engine::Transform* t = panel->transform().FindDeep(object);
        if (t && child) t = t->Find(child);
        engine::Text* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("(none)");
    };
    EXPECT_EQ(textAt("MusicOn_Obj", "On"), "AN");
    panel->transform().FindDeep("MusicOff_Obj")->gameObject().SetActive(true);  // a label wakes when shown
    EXPECT_EQ(textAt("MusicOff_Obj", "Off"), "AUS");
    EXPECT_EQ(textAt("SoundOn_Obj", "On"), "AN");
    EXPECT_EQ(textAt("restoreBtnTxt"), "Beenden");
    LanguageMgr::_languageData.LanguageArray.clear();
}

TEST_F(SettingsTest, TheCloseButtonPlaysReturnAndHidesThePanelWithItsTween) {
    ui::GameSettingPanel* panel = Open();
    Frames(15);
    panel->BgCloseBtn->Press();
    EXPECT_EQ(Played(), (std::vector<std::string>{"return"}));
    EXPECT_FALSE(ui::UIMgr::IsShowing<ui::GameSettingPanel>());
    EXPECT_TRUE(panel->gameObject().activeSelf());  // still shrinking
    Frames(15);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
