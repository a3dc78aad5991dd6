// The adventure's developer previews: each opens the panel and drives the first card as a player would.
#include "adventure/maps/AdventurePreview.h"

#include "adventure/battle/BattlePanel.h"
#include "adventure/battle/BattleingPanel.h"
#include "adventure/maps/ChooseLevelPanel.h"
#include "adventure/maps/MagicianTowerItemPanel.h"
#include "adventure/maps/MagicianTowerPanel.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {

using save::PlayerDataMgr;

// Returns false only when the view name does not start with the panel's name. An unknown part, or
// a panel without cards, still returns true.
bool PreviewAdventure(const std::string& view) {
    if (view.rfind("MagicianTowerPanel", 0) != 0) return false;
    // 19 is the length of "MagicianTowerPanel/", so "MagicianTowerPanel/Team" leaves "Team". The
    // bare name leaves an empty part and just opens the panel.
    const std::string part = view.size() > 19 ? view.substr(19) : "";
    // Owning 10005 stands for the whole set: if it is present, the other two are not looked at.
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
        // Lifts the level to at least CambatTrainCond + 1 and never lowers it: with a condition of
        // 5, level 2 becomes 6 and level 9 stays 9.
        if (save::AdventureSave* record = card->Record())
            record->_battleLevel =
                std::max(record->_battleLevel, AppConst_Data::DataArray.CambatTrainCond + 1);
        card->OnTraining();
        card->OnChooseTrainee();
    } else if (part == "Battle" || part == "Win") {
        card->OnFight();
        if (card->battleArea && card->battleArea->chooseLevel) card->battleArea->chooseLevel->StartBattle();
        // The win: the little monsters are already behind the captain and only the boss is left.
        BattleingPanel* battle = card->battleArea ? card->battleArea->battle : nullptr;
        if (part == "Win" && battle)
            if (save::CombatState* state = battle->State())
                state->CurMonsterCount = battle->MonsterTotal() - 1;
    }
    return true;
}

}  // namespace adventure
