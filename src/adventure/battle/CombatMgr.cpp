// The combat driver's turn-taking over the registered battle views.
#include "adventure/battle/CombatMgr.h"

#include <algorithm>

#include "adventure/battle/BattleingPanel.h"

namespace adventure {

// Registered views take turns: each step looks at one entry of battleList, picked by a rotating
// index, so the work of several battles is spread over the frames. A view is acted on once its
// state timer has run out, and its current state decides which of its methods is called. Adding
// the first view switches the driver on, and removing the last one or clearing the list switches
// it off.
void CombatMgr::AddBattleList(BattleingPanel* battle) {
    if (std::find(battleList.begin(), battleList.end(), battle) == battleList.end())
        battleList.push_back(battle);
    isBegainBattle = true;
}

void CombatMgr::RemoveBattleList(BattleingPanel* battle) {
    auto it = std::find(battleList.begin(), battleList.end(), battle);
    if (it == battleList.end()) return;
    battleList.erase(it);
    isBegainBattle = !battleList.empty();
}

void CombatMgr::ChangeLanguage() {
    isBegainBattle = false;
    battleList.clear();
}

void CombatMgr::Step() {
    if (!isBegainBattle || battleList.empty()) return;
    // The list can shrink between steps, so the index is wrapped here, just before use, and
    // removal does not have to adjust it.
    if (index >= battleList.size()) index = 0;
    BattleingPanel* battle = battleList[index];
    if (save::CombatState* state = battle->State(); state && state->timer <= 0) {
        switch (state->playerState) {
            case save::PlayerBattaleState::walk:
                battle->AppearMonter();
                break;
            case save::PlayerBattaleState::attack:
                battle->PlayerAttack();
                break;
            case save::PlayerBattaleState::wait:
                battle->GoToNextMonster();
                break;
            default:
                break;
        }
        // A battle whose opening never completed (its view was hidden) starts walking here.
        if (state->playerState == save::PlayerBattaleState::start && state->timer <= -5) {
            battle->AppearMonter();
            battle->SetPlayerWalk();
        }
    }
    // The turn passes on even when this view had no state or was still waiting, so one idle battle
    // never holds up the others.
    ++index;
}

}  // namespace adventure
