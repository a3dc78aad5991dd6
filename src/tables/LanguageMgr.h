// The language table: picks the language from the player's setting, loads its sheets, and answers every
// visible text by a 1-based sheet and a 0-based row.
#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/SystemInfo.h"
#include "tables/BigInt.h"
#include "tables/LanguageData.h"
#include "tables/NumberArray.h"
#include "tables/SystemLanguage.h"

class LanguageMgr {
public:
    static constexpr const char* kError = "多语言错误!";

    static inline LanguageData _languageData;
    // Code of the language in use; empty until the first load that succeeds.
    static inline std::string loadLuanguageName;
    // Why the last language load failed; empty after a load that worked.
    static inline std::string lastLoadError;

    // Loads the language of the current setting. False when it failed; the previous language stays.
    static bool InitLanguage();
    static tables::SystemLanguage GetPlayerLauguage();
    static bool LoadLanguage(tables::SystemLanguage systemLanguage);
    // Loads and installs the sheets of `code` from the text source; the error text when it fails.
    static std::optional<std::string> LoadLanguageInAssetBundle(const std::string& code);
    // The editor load mode reads no file.
    static void LoadLanguageInEditor() {}
    // Turns a language file's text into sheets and installs them; nothing changes when it fails.
    static std::optional<std::string> InitLanguagText(const std::string& jsonValue);

    // The text at sheet `index1` (1-based), row `index2` (0-based), formatted with the arguments when there
    // are any ("{0}", "{1}", ...; "{{" and "}}" for braces). Any failure logs and gives "多语言错误!".
    template <class... Args>
    static std::string GetTranstion(int index1, int index2, const Args&... pObjects) {
        std::vector<std::string> args{ArgText(pObjects)...};
        return GetTranstionWith(index1, index2, &args);
    }
    // The same for a text key [sheet, row].
    template <class... Args>
    static std::string GetTranstion(const tables::NumberArray<int32_t>& languageArray,
                                    const Args&... pObjects) {
        std::vector<std::string> args{ArgText(pObjects)...};
        return GetTranstionKey(languageArray ? std::optional(std::span<const int32_t>(languageArray.data(),
                                                                                      languageArray.size()))
                                             : std::nullopt,
                               &args);
    }
    template <class... Args>
    static std::string GetTranstion(const std::optional<std::vector<int32_t>>& languageArray,
                                    const Args&... pObjects) {
        std::vector<std::string> args{ArgText(pObjects)...};
        return GetTranstionKey(
            languageArray ? std::optional(std::span<const int32_t>(*languageArray)) : std::nullopt, &args);
    }
    template <class... Args>
    static std::string GetTranstion(const std::vector<int32_t>& languageArray, const Args&... pObjects) {
        std::vector<std::string> args{ArgText(pObjects)...};
        return GetTranstionKey(std::span<const int32_t>(languageArray), &args);
    }
    // `pObjects` null stands for no argument list at all, which fails.
    static std::string GetTranstionWith(int index1, int index2, const std::vector<std::string>* pObjects);
    static std::string GetTranstionKey(std::optional<std::span<const int32_t>> languageArray,
                                       const std::vector<std::string>* pObjects);

    // The whole sheet `index` (1-based); a sheet that does not exist logs and gives a sheet holding only
    // "多语言错误!".
    static const std::vector<std::string>& GetLanguageArr(int index);
    static const std::string& GetLanguageType() { return loadLuanguageName; }

    // The language of setting item 3 (0: the device's language; outside 0..15: Chinese).
    static tables::SystemLanguage LanguageOfSetting(int setting);
    static std::string CodeOf(tables::SystemLanguage language);
    // The device language of a desktop locale ("zh_TW.UTF-8" is Chinese Traditional); Unknown for C/POSIX.
    static tables::SystemLanguage OfLocale(const engine::platform::SystemLanguage& locale);
    // Sheets of a language file, without installing them; the error text when the text is not a list of
    // sheets.
    static std::optional<std::string> ParseSheets(const std::string& jsonValue, LanguageData& out);
    // The composite format of the texts; false when a placeholder has no argument or a brace is malformed.
    static bool Format(std::string_view text, const std::vector<std::string>& args, std::string& out);

private:
    static std::string ArgText(const std::string& s) { return s; }
    static std::string ArgText(std::string_view s) { return std::string(s); }
    static std::string ArgText(const char* s) { return s ? s : ""; }
    static std::string ArgText(const tables::BigInt& b) { return b.str(); }
    template <class T>
    requires std::is_arithmetic_v<T>
    static std::string ArgText(T v) {
        if constexpr (std::is_same_v<T, bool>)
            return v ? "True" : "False";
        else
            return fmt::format("{}", v);
    }
};
