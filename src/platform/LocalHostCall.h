// The desktop stand-in for the maker's Android plug-in: the device language from the desktop's locale
// (LC_ALL, LC_MESSAGES, LANG), and the store's review page, which a desktop can only log.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

class LocalHostCall {
public:
    static constexpr const char* kClassName = "com.pellworth.hostcall.HostCall";

    struct Settings {
        bool available = true;                // false: the class is missing, GetInstance throws
        std::optional<std::string> language;  // in place of the locale's language (tests)
    };
    static void Configure(const Settings& settings);
    static Settings Current();

    // The static "GetInstance" with the name of the scene object that receives the plug-in's messages.
    static std::shared_ptr<LocalHostCall> GetInstance(const std::string& receiverName);

    // The device's language code, lower case as the locale gives it ("zh", "hi"); empty when unknown.
    std::string GetLanguageName() const;
    // Opens the store's review page of this app; logs "OpenInSideGooglePlay".
    void OpenInSideGooglePlay() const;

    const std::string& receiver() const { return receiver_; }

private:
    LocalHostCall(std::string receiver, Settings settings)
        : receiver_(std::move(receiver)), settings_(std::move(settings)) {}
    std::string receiver_;
    Settings settings_;
};

}  // namespace platform
