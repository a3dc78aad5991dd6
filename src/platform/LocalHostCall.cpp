// The local plug-in's answers.
#include "platform/LocalHostCall.h"

#include <mutex>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/platform/SystemInfo.h"

namespace platform {
namespace {
// Keeps one process-wide settings record behind a mutex and hands out objects that answer from it.
// GetInstance copies the record into the new object, so a later Configure reaches only objects
// made afterwards.
std::mutex g_mutex;
LocalHostCall::Settings g_settings;
}  // namespace

void LocalHostCall::Configure(const Settings& settings) {
    std::lock_guard lock(g_mutex);
    g_settings = settings;
}

LocalHostCall::Settings LocalHostCall::Current() {
    std::lock_guard lock(g_mutex);
    return g_settings;
}

std::shared_ptr<LocalHostCall> LocalHostCall::GetInstance(const std::string& receiverName) {
    Settings settings = Current();
    if (!settings.available) throw std::runtime_error(std::string("ClassNotFoundException: ") + kClassName);
    // The constructor is private, so std::make_shared cannot call it.
    return std::shared_ptr<LocalHostCall>(new LocalHostCall(receiverName, std::move(settings)));
}

std::string LocalHostCall::GetLanguageName() const {
    // Only presence is tested: a configured empty string also replaces the locale's language.
    if (settings_.language) return *settings_.language;
    return engine::platform::GetSystemLanguage().language;
}

void LocalHostCall::OpenInSideGooglePlay() const {
    engine::log::Info("OpenInSideGooglePlay");
}

}  // namespace platform
