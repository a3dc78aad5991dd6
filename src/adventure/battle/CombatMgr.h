// The combat driver: serves one running battle view per frame, in turn, one state step at a time.
#pragma once

#include <vector>

#include "core/Singleton.h"

namespace adventure {

class BattleingPanel;

class CombatMgr : public core::Singleton<CombatMgr> {
public:
    bool isBegainBattle = false;
    std::vector<BattleingPanel*> battleList;
    std::size_t index = 0;

    void AddBattleList(BattleingPanel* battle);
    void RemoveBattleList(BattleingPanel* battle);
    // The game reload forgets every battle view before it returns to the loading scene.
    void ChangeLanguage();
    // One step of the driver (the per-frame routine).
    void Step();

protected:
    void Update() override { Step(); }
};

}  // namespace adventure
