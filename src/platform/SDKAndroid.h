// Holds the store SDK's handles and makes its calls; every call first writes its own log line.
#pragma once

#include <memory>
#include <string_view>

#include "core/Singleton.h"
#include "platform/LocalGameCenter.h"
#include "platform/ZoAccountInfo.h"

namespace platform {

class SDKAndroid : public core::CSingleton<SDKAndroid> {
public:
    // Captures the activity and the SDK object, then reports the player's consent. A missing SDK class is
    // logged and leaves the handles empty, so the game goes on without the store.
    void Init();
    void OnUserAgreed();
    void OnStartLogin(std::shared_ptr<IZoSDKLoginCallback> callback);
    void OnAppExit(std::shared_ptr<IZoSDKExitCallback> callback);

    static void Log(std::string_view text);

    void* activity = nullptr;
    std::shared_ptr<LocalGameCenter> sdk;

    // Drops the handles, waiting for answers still on their way; called before the game shuts down and
    // by tests that start from a fresh process state.
    void Shutdown();

private:
    friend class core::CSingleton<SDKAndroid>;
    SDKAndroid() = default;
};

}  // namespace platform
