// The developer panel's cheats that reach into a feature: the black market's goods, the divination and
// the training ground's figures.
#include "composition/Wiring.h"

#include "living/TrainingMgr.h"
#include "platform/DebugTools.h"
#include "platform/DebugUnlock.h"
#include "progression/DailyDivinationPanel.h"
#include "progression/JewelMallPanel.h"
#include "ui/UIMgr.h"

namespace core {

void WireDeveloperCheats() {
    platform::DebugTools::FeatureCheats[21] = [] {
        if (ui::UIMgr::IsShowing<progression::JewelMallPanel>())
            if (auto* mall = ui::UIMgr::GetUI<progression::JewelMallPanel>()) mall->RefreshIllicitGoods();
    };
    platform::DebugTools::FeatureCheats[22] = [] { progression::DailyDivinationPanel::Open(); };
    platform::DebugUnlock::RecomputeTraining = [](save::TrainingSave& ground, int chapter) {
        living::ComputeCurseExamTime(ground, chapter);
        living::ComputeInComeCount(ground);
        living::ComputeExpAward(ground);
    };
}

}  // namespace core
