// The process-wide preference store.
#include "engine/prefs/Prefs.h"

#include <memory>

#include "engine/platform/Paths.h"

namespace engine {
namespace {
// Holds the one store of the process, opened at the default path on first use; a later Open
// destroys it, so references from Store must not be kept across that call.
std::unique_ptr<PreferenceStore>& store() {
    static std::unique_ptr<PreferenceStore> s;
    return s;
}
}  // namespace

void Prefs::Open(const std::string& path) {
    store() = std::make_unique<PreferenceStore>(path);
}

PreferenceStore& Prefs::Store() {
    if (!store()) Open(platform::DataDir() + "/" + kFileName);
    return *store();
}

}  // namespace engine
