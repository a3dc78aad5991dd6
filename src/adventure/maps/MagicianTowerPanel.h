// The adventure overview: one card per map, the team chooser, the add-attempt popup, and the training
// exclusivity. Shown once, then parked off-screen so its cards keep counting down.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIBase.h"

namespace engine {
class Transform;
}

namespace adventure {

class MagicianTowerItemPanel;
class MateItem;

struct MagicianTowerPanelData : ui::UIDataBase {};

class MagicianTowerPanel : public ui::UIBase {
public:
    static constexpr float kParkedX = -2000.0f;

    std::vector<MagicianTowerItemPanel*> TowerPanelList;
    bool uiIsOpen = false;
    bool unload = false;
    float panelX = kParkedX;
    float bgHeight = 0;

    // The team chooser's working copy.
    std::int32_t chooserMapId = 0;
    std::array<std::int32_t, 3> mateIDArr{-1, -1, -1};
    bool chooserShown = false;
    std::string chooserTip;
    std::vector<MateItem*> mateItemList;
    std::string teamPowerText;
    // The add-attempt popup.
    MagicianTowerItemPanel* addCountCard = nullptr;
    bool addCountShown = false;
    bool jewelsShort = false;
    // The card whose battle plays on the battle screen; none while the screen is closed.
    MagicianTowerItemPanel* battleScreenCard = nullptr;

    // The instance parked off-screen, or null before the first show.
    static MagicianTowerPanel* Current();
    // The first, normal show builds the cards off-screen and parks the panel, so that its countdowns run
    // from then on; later calls do nothing.
    static void PreShow();
    // Brings the panel on screen (after the pre-show when it never was shown).
    static void Open();

    void OnInit() override;
    void OnShow(const ui::UIDataPtr& data) override;
    void OnSpeacShow(const ui::UIDataPtr& data) override;
    void Close();

    void OfflineRevenue();
    void OpenAddCombatCountPanel(MagicianTowerItemPanel* card);
    void ConfirmAddCombatCount();
    void ChooseMate(std::int32_t mapId);
    std::int32_t OnClickChooseItem(std::int32_t magicianId);
    // The chooser's close button: writes the team when it has a captain.
    bool ConfirmTeam();
    void ChooseMateTips(bool isCaptain);
    // Redraws one place of the working team (0 captain, 1 and 2 mates) and the team's power.
    void DrawPlace(std::int32_t slot);
    void ComputeCombatPower();
    void ChangeTrainPanel(std::int32_t mapId, std::int32_t magicianId);
    void SetBgHeight();
    // Builds or rebinds the four cards (without a prefab, bare cards are made).
    void OnInitItem();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The chooser's fixed texts and buttons.
    void InitChooser();
    void ShowTip(const std::string& text);
    // A place's three stars in the sprite of the star level's tier, greyed where unlit.
    void drawStars(engine::Transform* place, std::int32_t starLevel);
};

}  // namespace adventure
