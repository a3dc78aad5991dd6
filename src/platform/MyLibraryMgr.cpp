// The plug-in's start, its language check and the review page.
#include "platform/MyLibraryMgr.h"

#include <exception>

#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"

namespace platform {

void MyLibraryMgr::Init() {
    try {
        jo = LocalHostCall::GetInstance(gameObject().name());
    } catch (const std::exception& e) {
        jo.reset();
        engine::log::Error("MyLibraryMgr: {} 打开失败: {}", ClassName, e.what());
    }
    engine::DontDestroyOnLoad(&gameObject());
}

void MyLibraryMgr::ShowRevie() {
    if (jo) jo->OpenInSideGooglePlay();
}

bool MyLibraryMgr::IsIndiaLanguage() {
    if (!jo) return false;
    std::string name = jo->GetLanguageName();
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return name == "hi";
}

void ThirdPartySdkMgr::InitSDK() {
    MyLibraryMgr::Instance()->Init();
    // A new save's default language asks the plug-in.
    save::PlayerDataMgr::Hooks().IsIndiaLanguage = [] {
        MyLibraryMgr* plugin = MyLibraryMgr::Instance();
        return plugin && plugin->IsIndiaLanguage();
    };
}

}  // namespace platform
