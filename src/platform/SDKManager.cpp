// Analytics: logged and raised locally; the advert bridge starts with the dispatcher it answers through.
#include "platform/SDKManager.h"

#include "core/MainThreadUtil.h"
#include "engine/log/Log.h"

namespace platform {

void SDKManager::Init() {
    initialised_ = true;
    core::MainThreadUtil::Instance()->Sign();
    engine::log::Info("##SDKManager>>Init");
}

void SDKManager::SendEvent(std::string_view name, std::string_view key, std::string_view value) {
    if (!initialised_) return;
    engine::log::Info("##SDKManager>>SendEvent {} {} {}", name, key, value);
    if (OnEvent) OnEvent(name, key, value);
}

}  // namespace platform
