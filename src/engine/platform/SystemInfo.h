// What the device tells about itself: language and network reachability.
#pragma once

#include <string>

namespace engine::platform {

struct SystemLanguage {
    std::string language;  // lower case, "zh", "en", "pt"; empty when unknown (C/POSIX or unset)
    std::string region;    // upper case, "CN", "BR"; may be empty
    std::string raw;       // the setting as found, "zh_CN.UTF-8"
};

// From LC_ALL, then LC_MESSAGES, then LANG (the first that is set and not empty).
SystemLanguage GetSystemLanguage();
// Parses one locale name such as "pt_BR.UTF-8@euro".
SystemLanguage ParseLocale(const std::string& name);

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// A desktop build has no radio to ask: it reports the local network as reachable.
NetworkReachability GetNetworkReachability();

}  // namespace engine::platform
