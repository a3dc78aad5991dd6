/*
 * Completes the current opening in one step when finishOpeningAtOnce is set, by changing the guide
 * save according to the guide step it is at.
 */
#include "core/StandIns.h"

#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"

namespace core::standin {

void NoviceGuideMgr::PlayGameBeginGuide() {
    if (!finishOpeningAtOnce) return;
    save::NoviceGuideSave* guide = save::PlayerDataMgr::GetNowGuideSave();
    if (!guide) return;
    switch (save::PlayerDataMgr::GetNowGuidePro()) {
        case save::GuideStep::Guide_Chaper2_BeginGame:
            guide->Chaper2_BeginGame = true;
            break;
        case save::GuideStep::Guide_Chaper3_GameStart:
            guide->Chaper3_GameStart = true;
            break;
        // Steps other than the two chapter starts have no flag here; the guide jumps straight to
        // its end step.
        default:
            save::PlayerDataMgr::SetNowGuidePro(save::GuideStep::Guide_ContinOver);
            break;
    }
    // The step is read again, so the log shows it after the change.
    engine::log::Info("opening finished at once (no tutorial yet): guide step {}",
                      int(save::PlayerDataMgr::GetNowGuidePro()));
}

}  // namespace core::standin
