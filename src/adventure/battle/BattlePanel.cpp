// The battle area: switches between the level choice and the battle view of its map.
#include "adventure/battle/BattlePanel.h"

#include "adventure/battle/BattleingPanel.h"
#include "adventure/maps/ChooseLevelPanel.h"
#include "adventure/maps/MagicianTowerItemPanel.h"
#include "engine/scene/GameObject.h"
#include "save/PlayerDataMgr.h"

namespace adventure {

// Picks which of a map card's two views is active and passes heading, experience and home page
// updates on to the card. OnBegin stores the map id that later calls use to look up the save
// record, then tries to resume a battle marked as running. If ContinueBattle fails, the mark is
// cleared and ChangeToChoosePanel runs, which is also the way back when a battle is left. Parts
// that are not set are skipped.
void BattlePanel::OnBegin(std::int32_t mapId) {
    ChapterMapID = mapId;
    save::AdventureSave* record = save::PlayerDataMgr::GetMagicianTowerSave(mapId);
    if (battle) battle->battlePanel = this;
    if (chooseLevel) chooseLevel->battlePanel = this;
    if (record && record->IsBattleing && battle) {
        battle->gameObject().SetActive(true);
        if (chooseLevel) chooseLevel->gameObject().SetActive(false);
        if (battle->ContinueBattle(mapId)) return;
        // Nothing could be restored: the level choice shows instead.
        record->IsBattleing = false;
    }
    ChangeToChoosePanel();
}

void BattlePanel::ChangeToChoosePanel() {
    SetExpObjAcive(false);
    if (battle) battle->gameObject().SetActive(false);
    save::AdventureSave* record = save::PlayerDataMgr::GetMagicianTowerSave(ChapterMapID);
    if (chooseLevel) {
        chooseLevel->gameObject().SetActive(true);
        // The level choice is filled only when the map has a record; without one it is switched on
        // but keeps its content.
        if (record) chooseLevel->OnBegin(ChapterMapID);
    }
}

void BattlePanel::ChangeToHomepage() {
    if (card) card->OnBeginCurTower(ChapterMapID);
}

void BattlePanel::SetExpFill(const save::HaveWizardGuideSave& save, std::int32_t oldLevel, bool isTrain) {
    if (card) card->SetExpFill(save, oldLevel, isTrain);
}

void BattlePanel::SetHomePageCambatTipPos() {
    if (card) card->SetHomePageCambatTipPos();
}

void BattlePanel::SetLevelName(const std::string& name) {
    // Kept even when no card is set, because the battle screen reads its title from here.
    levelName = name;
    if (card) card->SetHeadName(name, false);
}

void BattlePanel::SetExpObjAcive(bool active) {
    if (expObj) expObj->SetActive(active);
}

}  // namespace adventure
