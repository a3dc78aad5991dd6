// The level choice: selection by progress, pages of five, groups of fifteen, and the battle start.
#include "adventure/maps/ChooseLevelPanel.h"

#include <algorithm>

#include "adventure/battle/BattlePanel.h"
#include "adventure/battle/BattleingPanel.h"
#include "adventure/battle/CombatFighters.h"
#include "adventure/battle/RunMap.h"
#include "adventure/maps/AdventureRules.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Toggle.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"

namespace adventure {

using save::PlayerDataMgr;

// Tracks one map's selected level, visible page and drop-down group, and starts the battle.
// OnBegin must run first: it sets mapId, by which the other handlers look up the save record. The
// arrows and the drop-down move only the page, while OnClickLevel moves only the selection, so
// StartBattle plays curIldeLevel even when another page is in view. Progress, read from
// battleLevel(), limits clicks, paging and groups.
void ChooseLevelPanel::SetLevelName(const std::string& name, bool /*wide*/) {
    heading = name;
    if (battlePanel) battlePanel->levelName = name;
}

void ChooseLevelPanel::SetTipsText(const std::string& text) {
    tip = text;
}

// Reads progress for the current mapId, so it belongs after OnBegin. Level 15 enables only the
// first group, level 16 the second as well, level 31 all three.
void ChooseLevelPanel::SetDropdown(std::vector<engine::Toggle*> toggles) {
    dropdownToggles = std::move(toggles);
    save::AdventureSave* record = PlayerDataMgr::GetMagicianTowerSave(mapId);
    if (!record || dropdownToggles.size() < 3) return;
    const std::int32_t level = record->battleLevel();
    dropdownToggles[0]->interactable = level > 0;
    dropdownToggles[1]->interactable = level > 15;
    dropdownToggles[2]->interactable = level > 30;
}

void ChooseLevelPanel::OnBegin(std::int32_t map) {
    mapId = map;
    save::AdventureSave* record = PlayerDataMgr::GetMagicianTowerSave(map);
    const AdventureMap_Property* row = MapRow(map);
    if (!record || !row) {
        engine::log::Error("没有冒险地图数据:{0}", map);
        return;
    }
    maxLeveCount = row->maxLeveCount;
    // Progress can lie past the last level of the map, so the selection is capped at maxLeveCount.
    record->cureLevel = std::clamp(record->battleLevel(), 0, maxLeveCount);
    stripX = 0;
    // Only full pages get markers: 47 levels give 45.
    markers.resize(static_cast<std::size_t>(std::max(0, (maxLeveCount / 5) * 5)));
    for (std::size_t i = 0; i < markers.size(); ++i) markers[i] = static_cast<std::int32_t>(i + 1);
    curIldeLevel = record->cureLevel;
    if (runMap) runMap->OnInit(false);
    if (runMap && row->MapBgName) runMap->SetBgSpeite(*row->MapBgName);
    // Pages are 1-based. Level 15 gives 14 / 5 = 2, so page 3; level 16 gives page 4. Level 0 also
    // lands on page 1, because -1 / 5 truncates to 0.
    const std::int32_t p = (curIldeLevel - 1) / 5;
    slideTo(p + 1);
    if (curIldeLevel <= 15)
        dropdownGroup = 0;
    else if (curIldeLevel <= 30)
        dropdownGroup = 1;
    else if (curIldeLevel <= 45)
        dropdownGroup = 2;
    SetLevelName(LevelName(map, curIldeLevel, true), true);
}

// Does no range check, so callers must pass a valid page. Page 1 puts the strip at 0 and the
// background at 1256; page 3 puts them at -1220 and 0.
void ChooseLevelPanel::slideTo(std::int32_t page) {
    curLevelChapter = page;
    stripX = -kPageWidth * static_cast<float>(page - 1);
    if (runMap) runMap->MoveTo(1884.0f - kBgPageWidth * static_cast<float>(page));
}

// Three pages make a group, so page 4 selects group 1. Past page 9 the group keeps its value.
void ChooseLevelPanel::followPage() {
    if (curLevelChapter <= 3)
        dropdownGroup = 0;
    else if (curLevelChapter <= 6)
        dropdownGroup = 1;
    else if (curLevelChapter <= 9)
        dropdownGroup = 2;
}

// Does not test whether the level is unlocked; OnClickLevel does that first.
bool ChooseLevelPanel::JumpToLevel(std::int32_t level, std::int32_t /*battleLevel*/) {
    if (level == curIldeLevel) return false;
    curIldeLevel = level;
    SetLevelName(LevelName(mapId, level, true), true);
    return true;
}

void ChooseLevelPanel::OnClickLevel(std::int32_t level) {
    if (isJump) return;
    save::AdventureSave* record = PlayerDataMgr::GetMagicianTowerSave(mapId);
    if (!record) return;
    if (level > record->battleLevel()) {
        SetTipsText(LanguageMgr::GetTranstion(82, 26));
        return;
    }
    JumpToLevel(level, record->battleLevel());
}

void ChooseLevelPanel::OnLeft() {
    const float now = static_cast<float>(engine::Time::time());
    // Both arrows share this clock, so a press within 0.6 seconds of the last slide in either
    // direction is ignored.
    if (now - CurClockTime < 0.6f) return;
    // Page 1 sits at 0 and page 2 at -610, so anything above -10 is the first page.
    if (stripX > -10) {
        curLevelChapter = 1;
        return;
    }
    slideTo(curLevelChapter - 1);
    followPage();
    CurClockTime = now;
}

void ChooseLevelPanel::OnRight() {
    const float now = static_cast<float>(engine::Time::time());
    if (now - CurClockTime < 0.6f) return;
    // Stops at the last page. With 45 levels the limit is 1220 - 5490 = -4270, which is page 8:
    // from there one more slide is allowed, and page 9 at -4880 is refused.
    if (stripX < 1220.0f - static_cast<float>(maxLeveCount / 5) * kPageWidth) return;
    save::AdventureSave* record = PlayerDataMgr::GetMagicianTowerSave(mapId);
    if (!record) return;
    // The next page opens once its first level is reached: from page 1, progress 5 is refused and
    // 6 passes.
    if (curLevelChapter * 5 >= record->battleLevel()) {
        SetTipsText(LanguageMgr::GetTranstion(82, 19));
        return;
    }
    slideTo(curLevelChapter + 1);
    followPage();
    CurClockTime = now;
}

void ChooseLevelPanel::OnDropdown(std::int32_t group) {
    // Compares with the group of the visible page, not with dropdownGroup: pages 4 to 6 count as
    // group 1.
    if (group == (curLevelChapter - 1) / 3) return;
    save::AdventureSave* record = PlayerDataMgr::GetMagicianTowerSave(mapId);
    if (!record) return;
    if (group == 1 && record->battleLevel() > 15)
        slideTo(4);
    else if (group == 2 && record->battleLevel() > 30)
        slideTo(7);
    else if (group == 0)
        slideTo(1);
    else
        return;
    dropdownGroup = group;
}

bool ChooseLevelPanel::StartBattle() {
    save::AdventureSave* record = PlayerDataMgr::GetMagicianTowerSave(mapId);
    if (!record) return false;
    // Attempts are settled before the count is tested, so the test sees the current number.
    CheckCombatCount(*record);
    if (record->curCanBattleCount <= 0) {
        SetTipsText(LanguageMgr::GetTranstion(82, 25));
        return false;
    }
    // Pads a short team with -1, so that slot 0 can be read below.
    if (record->MateID.size() < 3) record->MateID.resize(3, -1);
    const MagicianTowerSave_Property* captain = TowerRow(record->MateID[0]);
    if (!captain || !LevelRow(mapId, curIldeLevel)) {
        engine::log::Error("冒险关卡无法开始:{0}_{1}_{2}", mapId, curIldeLevel, record->MateID[0]);
        return false;
    }
    const AdventureMap_Property* row = MapRow(mapId);
    if (runMap && row && row->MapBgName && !row->MapBgName->empty()) {
        // Level 12 takes picture index 2; a map with fewer pictures than pages repeats its last
        // one.
        const std::size_t page = static_cast<std::size_t>((curIldeLevel - 1) / 5);
        runMap->SetBgSpeite((*row->MapBgName)[std::min(page, row->MapBgName->size() - 1)]);
    }
    // Set only after the checks have passed, so a refused start leaves the record out of battle.
    // OnBeginCurTower of the map card reads this flag to reopen the battle area.
    record->IsBattleing = true;
    if (battle) {
        battle->gameObject().SetActive(true);
        battle->battlePanel = battlePanel;
        battle->SetPlayerSkeleton(captain, mapId);
        battle->OnBeginBattle(curIldeLevel);
    }
    gameObject().SetActive(false);
    SetLevelName(LevelName(mapId, curIldeLevel, false), false);
    return true;
}

void ChooseLevelPanel::OnBack() {
    if (battlePanel) {
        battlePanel->SetExpObjAcive(true);
        battlePanel->ChangeToHomepage();
    }
}

}  // namespace adventure
