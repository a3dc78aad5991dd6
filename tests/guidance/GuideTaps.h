// What the guide tests share: counting log lines, and tapping a guide through to its hand-back.
#pragma once

#include <algorithm>
#include <string>

#include "../core/GameRun.h"
#include "guidance/tutorial/NoviceGuideMgr.h"
#include "guidance/tutorial/NoviceGuidePanel.h"
#include "save/PlayerDataMgr.h"
#include "ui/EffectMgr.h"
#include "ui/UIMgr.h"

namespace guidetest {

inline int logged(testutil::GameRun& game, const std::string& part) {
    const auto& lines = game.log().lines;
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const auto& l) { return l.text.find(part) != std::string::npos; }));
}

// Taps the guide twice a second until the step has handed back to free play (progress 6, panel gone);
// false when it is still running after `maxSeconds`.
inline bool tapThrough(testutil::GameRun& game, double maxSeconds = 120) {
    for (double t = 0; t < maxSeconds; t += 0.5) {
        game.Run(0.5);
        if (save::PlayerDataMgr::GetNowGuidePro() == save::GuideStep::Guide_ContinOver &&
            !ui::UIMgr::IsShowing<guidance::NoviceGuidePanel>())
            return true;
        game.TapGuide();
    }
    return false;
}

// As a new process has it: no guide or unlock sequence left from an earlier game in this one.
inline void freshProcess() {
    guidance::NoviceGuideMgr::isBeginGuide = false;
    ui::EffectMgr::UpRoomEffIng = false;
    ui::EffectMgr::UpRoomEffOverAction.clear();
}

inline int counter() {
    auto* panel = ui::UIMgr::GetUI<guidance::NoviceGuidePanel>();
    return panel && panel->Guide_GameBegin ? panel->Guide_GameBegin->GuideDescCount : -1;
}

}  // namespace guidetest
