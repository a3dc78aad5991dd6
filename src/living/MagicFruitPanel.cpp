// Filling and buying on the magic tree panel.
#include "living/MagicFruitPanel.h"

#include <fmt/format.h>

#include "core/GlobeFormat.h"
#include "engine/ui/Text.h"
#include "living/MagicFruitClickUI.h"
#include "platform/SDKManager.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/MusicMgr.h"

namespace living {

using save::PlayerDataMgr;

namespace {

std::string countText(int count) {
    return fmt::format("{}{}", count, LanguageMgr::GetTranstion(67, 6));
}

// Reaching either limit exactly is enough. Both limits come from the row of the level being left,
// not the one being bought.
bool offered(const MagicTree_Property& row) {
    return PlayerDataMgr::GetMagicStone() >= row.UpgradeGold &&
           PlayerDataMgr::GetAllChaperSchoolStar() >= row.UpNeedSchoolStart;
}

}  // namespace

void MagicFruitPanel::Awake() {
    FacilityUpgradePanel::Awake();
    upCond_Text = Widget<engine::Text>("upCond_Text");
    SchoolStoneCount_Text = Widget<engine::Text>("SchoolStoneCount_Text");
}

void MagicFruitPanel::InitTexts() {
    if (Title_Text) Title_Text->SetText(LanguageMgr::GetTranstion(67, 2));
    if (Desc_Text) Desc_Text->SetText(LanguageMgr::GetTranstion(67, 3));
    // The green and the gray button are two widgets with the same caption, so both are filled
    // whichever one is shown later.
    for (engine::Text* t : {UpgradeGreen_Text, UpgradeGray_Text})
        if (t) t->SetText(LanguageMgr::GetTranstion(1, 3));
    if (upCond_Text) upCond_Text->SetText(LanguageMgr::GetTranstion(67, 8));
}

// Switches the text's parent object, so whatever else sits under that parent disappears together
// with the number.
void MagicFruitPanel::showStarLine(bool shown) {
    if (SchoolStoneCount_Text && SchoolStoneCount_Text->transform().parent())
        SchoolStoneCount_Text->transform().parent()->gameObject().SetActive(shown);
}

void MagicFruitPanel::InitMsg() {
    CurLevel = MagicFruitClickUI::TreeLevel();
    // Level n lives in row n - 1, so the following level is row CurLevel: at level 3 the panel
    // compares rows 2 and 3.
    magicTree_Property = MagicTree_DataBase::GetPropertyByIndex(CurLevel - 1);
    if (!magicTree_Property) return;
    if (MaxDesc_text)
        MaxDesc_text->SetText(
            "(" + LanguageMgr::GetTranstion(DescTime[0], DescTime[1], magicTree_Property->BearFruitTime) +
            ")");
    const int levels = MagicTree_Data::ArrayLenth;
    if (CurLevel < levels) {
        const MagicTree_Property* next = MagicTree_DataBase::GetPropertyByIndex(CurLevel);
        ShowLevels(levels, countText(magicTree_Property->BearFruitCount),
                   countText(next ? next->BearFruitCount : 0));
    } else {
        // At the last level there is nothing left to buy, so the star requirement goes and the
        // next level's text stays empty.
        showStarLine(false);
        ShowLevels(levels, countText(magicTree_Property->BearFruitCount), {});
    }
}

void MagicFruitPanel::RefreshButton() {
    // At the last level this leaves the buttons and the star line as InitMsg set them.
    if (!magicTree_Property || CurLevel >= MagicTree_Data::ArrayLenth) return;
    const int need = magicTree_Property->UpNeedSchoolStart;
    showStarLine(need > 0);
    if (need > 0 && SchoolStoneCount_Text) {
        // The number turns from red to green once the stars reach it: with 20 needed, 19 is red
        // and 20 is green.
        const char* colour = PlayerDataMgr::GetAllChaperSchoolStar() < need ? "#ff0300" : "#739F38";
        SchoolStoneCount_Text->SetText(
            fmt::format("<color={}>{}</color>", colour, core::NumberExtension(need)));
    }
    ShowButtons(offered(*magicTree_Property), magicTree_Property->UpgradeGold);
}

bool MagicFruitPanel::UpgradeBtnEvent() {
    ui::MusicMgr::Play("click");
    // Jewels, stars and level are read again at the tap: the panel may show a stale view.
    CurLevel = MagicFruitClickUI::TreeLevel();
    const MagicTree_Property* row = MagicTree_DataBase::GetPropertyByIndex(CurLevel - 1);
    if (!row || CurLevel >= MagicTree_Data::ArrayLenth || !offered(*row)) {
        // A refused tap changes no saved value; the panel is filled again so that it shows the
        // state that led to the refusal.
        InitMsg();
        return false;
    }
    PlayerDataMgr::SetMagicTreeLevel(CurLevel + 1);
    // The price is passed as a negative amount. It comes from `row`, fetched before the level went
    // up, so the buyer pays the old level's price.
    PlayerDataMgr::SetMagicStone(-row->UpgradeGold);
    // Also reads CurLevel again from the save, so the event sent below carries the new level.
    InitMsg();
    // The marker over the tree keeps its own row and would go on ripening at the old level's pace
    // without this. There may be no marker at all.
    if (MagicFruitClickUI* marker = MagicFruitClickUI::Current()) marker->UpgradeTree();
    isUpgrade = true;
    platform::SDKManager::SendEvent(platform::E_EventAnalysis::diamond_magicTree, "magicTree_num",
                                    std::to_string(CurLevel));
    return true;
}

}  // namespace living
