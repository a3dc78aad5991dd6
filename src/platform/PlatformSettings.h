// The ids and keys of the outside services, as settings: each has a built-in default that the environment
// may replace (QUILLMERE_<NAME>). Secrets have no default in the repository.
#pragma once

#include <string>

namespace platform {

struct PlatformSettings {
    std::string adAppId;              // the advert bridge's application id (19 digits)
    std::string rewardUnitId;         // the reward unit of the advert-funnel hooks
    std::string interstitialUnitId;   // the interstitial stub's unit
    std::string pingHost;             // the host the network checker pings
    std::string quenClientId;         // another store platform's client id (18 characters)
    std::string quenClientToken;      // and its client token (40 characters)
    std::string quenServerSecret;     // and its server secret: only from the environment, never logged
    std::string commonFacebookAppId;  // identifiers of outside advert, social and analytics services
    std::string commonAdmobAppId;
    std::string commonAnalyticsKey;
    std::string commonCrashReportKey;

    // The defaults, with every QUILLMERE_<NAME> variable that is set in place of its default.
    static const PlatformSettings& Get();
    // Reads the environment again (tests).
    static void Reload();
};

}  // namespace platform
