// Locale parsing from the environment; the reachability stand-in.
#include "engine/platform/SystemInfo.h"

#include <cctype>
#include <cstdlib>

namespace engine::platform {

// Splits a locale name into language and region, taking the name from the environment when the
// system language is asked for. The encoding and modifier are cut off first, so "C.UTF-8" counts
// as "C" and "pt_BR.UTF-8@euro" gives "pt" and "BR". Names without a language keep only raw.
// Reachability is a fixed answer.
SystemLanguage ParseLocale(const std::string& name) {
    SystemLanguage out;
    out.raw = name;
    std::string base = name.substr(0, name.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") return out;
    size_t sep = base.find_first_of("_-");
    std::string lang = base.substr(0, sep);
    std::string region = sep == std::string::npos ? "" : base.substr(sep + 1);
    for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    out.language = lang;
    out.region = region;
    return out;
}

SystemLanguage GetSystemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return ParseLocale(v);
    }
    // Here raw is empty too, whereas a setting of "C" would be kept in it.
    return {};
}

NetworkReachability GetNetworkReachability() {
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace engine::platform
