// The few vendor hooks that write a log line.
#include "platform/AnalyticsHooks.h"

#include "engine/log/Log.h"
#include "platform/PlatformSettings.h"
#include "save/PlayerDataMgr.h"

namespace platform {

// Logs a line for three vendor hooks and answers two queries, one from the save and one from the
// platform settings.
void GoogleADSManager::DisposeRewardAD() {
    engine::log::Info("{}释放GooGleAds激励对象!!!", tag);
}

void GoogleADSManager::FirebaseLog(std::string_view text) {
    engine::log::Info("##Firebase==>{}", text);
}

int GoogleADSManager::gloryNum() {
    // Without a loaded save the count is 0, so callers need no check of their own.
    return save::PlayerDataMgr::g_playerData ? save::PlayerDataMgr::GetAllChaperSchoolStar() : 0;
}

const std::string& GoogleADSManager::rewardUnitId() {
    return PlatformSettings::Get().rewardUnitId;
}

void KochavaSDKManager::Sign() {
    engine::log::Info("##KochavaSDK==>开始初始化！");
}

}  // namespace platform
