// The game's preference store: one PreferenceStore, in the data folder unless opened elsewhere.
#pragma once

#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Main thread only. Opened on first use at platform::DataDir() + "/" + kFileName.
class Prefs {
public:
    static constexpr const char* kFileName = "prefs.txt";

    // Replaces the store with the one at `path` (tests, or a different folder).
    static void Open(const std::string& path);
    static PreferenceStore& Store();

    static int GetInt(std::string_view key, int def = 0) { return Store().GetInt(key, def); }
    static float GetFloat(std::string_view key, float def = 0) { return Store().GetFloat(key, def); }
    static std::string GetString(std::string_view key, std::string_view def = {}) {
        return Store().GetString(key, def);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
};

}  // namespace engine
