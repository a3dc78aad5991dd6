// The store SDK's calls, on the local game-center stand-in.
#include "platform/SDKAndroid.h"

#include "engine/log/Log.h"

namespace platform {

std::unique_ptr<ZoAccountInfo> ZoAccountInfo::parse(const GameCenterAccount* object) {
    if (!object) return nullptr;
    auto info = std::make_unique<ZoAccountInfo>();
    info->uid = object->uid;
    info->sessionId = object->sessionId;
    info->nikename = object->nikename;
    return info;
}

void SDKAndroid::Log(std::string_view text) {
    engine::log::Info("## ZoSdk==>{}", text);
}

void SDKAndroid::Init() {
    Log("Init!!!");
    // The desktop has no activity object; a non-null marker stands for "captured".
    static int desktopActivity = 0;
    activity = &desktopActivity;
    Log("activity: desktop");
    sdk = LocalGameCenter::getInstance();
    if (!sdk) {
        engine::log::Error("## ZoSdk==>getInstance failed: {} is not available", LocalGameCenter::kClassName);
        OnUserAgreed();
        return;
    }
    Log(std::string("sdk: ") + LocalGameCenter::kClassName);
    OnUserAgreed();
}

void SDKAndroid::OnUserAgreed() {
    Log("OnUserAgreed!!!");
    if (sdk) sdk->onUserAgreed(activity);
}

void SDKAndroid::OnStartLogin(std::shared_ptr<IZoSDKLoginCallback> callback) {
    Log("OnStartLogin!!!");
    if (!sdk) return;
    // The proxy: parses the account on the store's thread and calls the game-side callback, if any.
    sdk->zoLogin(activity, [callback](int code, const GameCenterAccount* account) {
        if (callback) callback->FinishLoginProcess(code, ZoAccountInfo::parse(account));
    });
}

void SDKAndroid::OnAppExit(std::shared_ptr<IZoSDKExitCallback> callback) {
    Log("OnAppExit!!!");
    if (!sdk) return;
    sdk->zoAppExit(activity, [callback](int code) {
        if (callback) callback->OnExit(code);
    });
}

void SDKAndroid::Shutdown() {
    sdk.reset();
    activity = nullptr;
}

}  // namespace platform
