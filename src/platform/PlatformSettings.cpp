// Built-in defaults of the outside services' ids, each replaceable from the environment.
#include "platform/PlatformSettings.h"

#include <cstdlib>

namespace platform {
namespace {

// Builds the settings record from environment variables with built-in fallbacks and keeps it for
// the process. A variable that is set but empty counts as unset, so an empty QUILLMERE_PING_HOST
// still gives the built-in host. Get reads the environment on first use only; later changes to it
// show after Reload.
std::string setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string(fallback);
}

PlatformSettings read() {
    PlatformSettings s;
    s.adAppId = setting("QUILLMERE_AD_APP_ID", "5128603716402837391");
    s.rewardUnitId = setting("QUILLMERE_REWARD_UNIT_ID", "qm-reward-unit-0001");
    s.interstitialUnitId = setting("QUILLMERE_INTERSTITIAL_UNIT_ID", "qm-interstitial-unit-0001");
    s.pingHost = setting("QUILLMERE_PING_HOST", "quillmere.invalid");
    s.quenClientId = setting("QUILLMERE_QUEN_CLIENT_ID", "qm7f3k9x2c8v1b6n4z");
    s.quenClientToken = setting("QUILLMERE_QUEN_CLIENT_TOKEN", "Qm4n8Rt2Vx6Zb1Kd5Hf9Jp3Lw7Ys0Gc2Ea6Ui8Oq");
    s.quenServerSecret = setting("QUILLMERE_QUEN_SERVER_SECRET", "");
    s.commonFacebookAppId = setting("QUILLMERE_FACEBOOK_APP_ID", "qm-facebook-app");
    s.commonAdmobAppId = setting("QUILLMERE_ADMOB_APP_ID", "qm-admob-app");
    s.commonAnalyticsKey = setting("QUILLMERE_ANALYTICS_KEY", "qm-analytics-key");
    s.commonCrashReportKey = setting("QUILLMERE_CRASH_REPORT_KEY", "qm-crash-report-key");
    return s;
}

PlatformSettings& current() {
    static PlatformSettings s = read();
    return s;
}

}  // namespace

const PlatformSettings& PlatformSettings::Get() {
    return current();
}

void PlatformSettings::Reload() {
    // Assigns into the same static object, so references from Get stay valid but then show the new
    // values. Strings copied earlier keep the old ones.
    current() = read();
}

}  // namespace platform
