// The bridge to the maker's own plug-in: the device language and the store's review page.
#pragma once

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/LocalHostCall.h"

namespace platform {

class MyLibraryMgr : public core::Singleton<MyLibraryMgr> {
public:
    static constexpr const char* ClassName = LocalHostCall::kClassName;

    // Opens the plug-in with this object's name as its message target. A missing plug-in is logged and
    // leaves the handle empty: the start-up goes on, the language check answers false.
    void Init();
    // The plug-in's message target; nothing to do with its messages.
    void GoolgleRecved(const std::string& message) {}
    void ShowRevie();
    // The device language is Hindi ("hi" in any letter case).
    bool IsIndiaLanguage();
    bool IsSimulator() const { return false; }

    std::shared_ptr<LocalHostCall> jo;
};

// Starts the plug-ins at start-up, before the game data loads.
class ThirdPartySdkMgr : public core::Singleton<ThirdPartySdkMgr> {
public:
    void InitSDK();
};

}  // namespace platform
