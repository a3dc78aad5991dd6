// The adventure's developer previews: each opens the panel and drives the first card as a player would.
#include "adventure/maps/AdventurePreview.h"

#include "adventure/battle/BattlePanel.h"
#include "adventure/maps/ChooseLevelPanel.h"
#include "adventure/maps/MagicianTowerItemPanel.h"
#include "adventure/maps/MagicianTowerPanel.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {

using save::PlayerDataMgr;

bool PreviewAdventure(const std::string& view) {
    if (view.rfind("MagicianTowerPanel", 0) != 0) return false;
    const std::string part = view.size() > 19 ? view.substr(19) : "";
    if (!part.empty() && !PlayerDataMgr::GetHaveWizardGuide(10005)) {
        engine::log::Info("preview: the school is given magicians 10005, 10006 and 10009");
        for (std::int32_t id : {10005, 10006, 10009}) PlayerDataMgr::AddWizarGuide_toPromote(0, id, 1);
    }
    MagicianTowerPanel::Open();
    MagicianTowerPanel* panel = MagicianTowerPanel::Current();
    if (!panel || panel->TowerPanelList.empty() || part.empty()) return true;
    MagicianTowerItemPanel* card = panel->TowerPanelList[0];
    if (part == "Team") {
        panel->ChooseMate(card->ChapterID);
    } else if (part == "Train") {
        if (save::AdventureSave* record = card->Record())
            record->_battleLevel =
                std::max(record->_battleLevel, AppConst_Data::DataArray.CambatTrainCond + 1);
        card->OnTraining();
        card->OnChooseTrainee();
    } else if (part == "Battle") {
        card->OnFight();
        if (card->battleArea && card->battleArea->chooseLevel) card->battleArea->chooseLevel->StartBattle();
    }
    return true;
}

}  // namespace adventure
