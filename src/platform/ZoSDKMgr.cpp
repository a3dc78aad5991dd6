// Login and exit through the store SDK; the login's visible effects run on the main thread.
#include "platform/ZoSDKMgr.h"

#include <fmt/format.h>

#include "core/MainThreadUtil.h"
#include "engine/log/Log.h"
#include "platform/SDKAndroid.h"
#include "ui/UICommonPopup.h"

namespace platform {

engine::CancelSource& ZoSDKMgr::CancellationToken() {
    static engine::CancelSource* source = new engine::CancelSource();
    return *source;
}

void ZoSDKMgr::Init() {
    SDKAndroid::Instance()->Init();
}
void ZoSDKMgr::Privacy() {
    SDKAndroid::Instance()->OnUserAgreed();
}

void ZoSDKMgr::Login() {
    core::MainThreadUtil::Instance()->Sign();
    SDKAndroid::Instance()->OnStartLogin(std::make_shared<OnLoginListener>());
}

void ZoSDKMgr::Exit() {
    SDKAndroid::Instance()->OnAppExit(std::make_shared<OnExitListener>());
}

void ZoSDKMgr::ResetForTests() {
    HasLogin = false;
    CancellationToken() = engine::CancelSource();
    SDKAndroid::Instance()->Shutdown();
}

void OnLoginListener::FinishLoginProcess(int code, std::unique_ptr<ZoAccountInfo> account) {
    // The account's user id and session id are credentials: only the code and the nickname reach the log.
    std::string nikename = account ? account->nikename : std::string();
    bool hasAccount = account != nullptr;
    core::MainThreadUtil::QueueOnMainThread(
        [code, nikename, hasAccount] {
            if (hasAccount)
                engine::log::Info("## 完成登录：code:{} nikename:{}", code, nikename);
            else
                engine::log::Info("## 完成登录：code:{}", code);
            ZoSDKMgr::HasLogin = code == 0;
            if (code == 0)
                ZoSDKMgr::CancellationToken().Cancel();
            else
                ui::UICommonPopup::Show(fmt::format("登录失败！code:{}", code));
        },
        0);
}

void OnExitListener::OnExit(int code) {
    engine::log::Info("## 退出！！ code：{}", code);
}

}  // namespace platform
