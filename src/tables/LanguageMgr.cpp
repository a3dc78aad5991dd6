// Language choice, loading of the sheets and text lookup.
#include "tables/LanguageMgr.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/assets/JsonValue.h"
#include "engine/log/Log.h"
#include "tables/GameLink.h"
#include "tables/TableReader.h"
#include "tables/TableSource.h"

using tables::SystemLanguage;

// Starts the path from setting to installed sheets: GetPlayerLauguage finds the language, CodeOf
// names its file, and LoadLanguageInAssetBundle passes the text to InitLanguagText. The lookups
// further down read the static _languageData filled there, so they give the error text until a
// load has succeeded.
bool LanguageMgr::InitLanguage() {
    return LoadLanguage(GetPlayerLauguage());
}

SystemLanguage LanguageMgr::LanguageOfSetting(int setting) {
    // The position in this array is the setting's number, so reordering entries would change what
    // a stored setting means.
    static constexpr SystemLanguage kBySetting[] = {
        SystemLanguage::Unknown,  // 0: the device's, resolved by the caller
        SystemLanguage::Chinese,    SystemLanguage::English,    SystemLanguage::ChineseTraditional,
        SystemLanguage::German,     SystemLanguage::Japanese,   SystemLanguage::Korean,
        SystemLanguage::French,     SystemLanguage::Russian,    SystemLanguage::Spanish,
        SystemLanguage::Portuguese, SystemLanguage::Thai,       SystemLanguage::Italian,
        SystemLanguage::Icelandic,  SystemLanguage::Indonesian, SystemLanguage::Vietnamese,
    };
    // Answered before the table is used, so entry 0 is never read. With no system language link
    // the result is Unknown, which CodeOf turns into "EN".
    if (setting == 0) {
        auto& device = tables::Link().systemLanguage;
        return device ? device() : SystemLanguage::Unknown;
    }
    // The limit 15 is the last index of kBySetting and has to change along with the array.
    if (setting < 0 || setting > 15) return SystemLanguage::Chinese;
    return kBySetting[setting];
}

SystemLanguage LanguageMgr::GetPlayerLauguage() {
    auto& link = tables::Link().languageSetting;
    // An unset link and a link without player data both end as nullopt, and so as setting 0.
    std::optional<int> setting = link ? link() : std::nullopt;
    return LanguageOfSetting(setting.value_or(0));
}

SystemLanguage LanguageMgr::OfLocale(const engine::platform::SystemLanguage& locale) {
    const std::string& l = locale.language;
    if (l == "zh") {
        const std::string& r = locale.region;
        // The raw locale text is searched as well, so the script tag in "zh-Hant-SG" is enough
        // whatever the region field holds.
        bool traditional = r == "TW" || r == "HK" || r == "MO" || r == "HANT" ||
                           locale.raw.find("Hant") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // Indonesian and Norwegian are each reached by two codes. Some of these languages have no case
    // in CodeOf, so a Dutch device ends up with the "EN" sheets.
    static constexpr std::pair<std::string_view, SystemLanguage> kByCode[] = {
        {"ar", SystemLanguage::Arabic},     {"cs", SystemLanguage::Czech},
        {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"fi", SystemLanguage::Finnish},
        {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"nb", SystemLanguage::Norwegian},
        {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},
        {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},
    };
    // The comparison is exact, so the language code has to arrive in lower case.
    for (const auto& [code, language] : kByCode)
        if (l == code) return language;
    return SystemLanguage::Unknown;
}

// The result names both the asset and, in lower case, its bundle, so the spelling matters: "Itl"
// leads to "Itl.txt" in bundle "itl".
std::string LanguageMgr::CodeOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return "CN";
        case SystemLanguage::ChineseTraditional:
            return "TEN";
        case SystemLanguage::French:
            return "FR";
        case SystemLanguage::German:
            return "DE";
        case SystemLanguage::Icelandic:
            return "IND";  // the "IND" table has no language of its own
        case SystemLanguage::Indonesian:
            return "ID";
        case SystemLanguage::Italian:
            return "Itl";
        case SystemLanguage::Japanese:
            return "JP";
        case SystemLanguage::Korean:
            return "KR";
        case SystemLanguage::Portuguese:
            return "PT";
        case SystemLanguage::Russian:
            return "RU";
        case SystemLanguage::Spanish:
            return "ES";
        case SystemLanguage::Thai:
            return "Thai";
        case SystemLanguage::Vietnamese:
            return "Vi";
        // English itself comes through here, together with Unknown and the languages that have no
        // case above.
        default:
            return "EN";
    }
}

bool LanguageMgr::LoadLanguage(SystemLanguage systemLanguage) {
    std::string code = CodeOf(systemLanguage);
    switch (tables::CurrentLoadMode()) {
        case static_cast<int>(tables::AssetLoadMode::AssetBundleMode): {
            std::optional<std::string> error = LoadLanguageInAssetBundle(code);
            if (error) {
                // The previous language stays whole, and so does its code.
                engine::log::Info("加载语言表失败:{}", *error);
                lastLoadError = "language " + code + ": " + *error;
                return false;
            }
            lastLoadError.clear();
            // Set only after the sheets are installed, so the code and the sheets in use stay in
            // step.
            loadLuanguageName = code;
            return true;
        }
        // Only the code changes in this mode; the sheets already in memory stay as they are.
        case static_cast<int>(tables::AssetLoadMode::EditorMode):
            loadLuanguageName = code;
            LoadLanguageInEditor();
            return true;
        default:
            return false;
    }
}

std::optional<std::string> LanguageMgr::LoadLanguageInAssetBundle(const std::string& code) {
    tables::TableSource* source = tables::GetTextSource();
    if (!source) return "no text source to read the language from";
    // Only the bundle name is lowered: "TEN" is read as asset "TEN.txt" from bundle "ten".
    std::string bundle = code;
    for (char& c : bundle)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    std::optional<std::string> text = source->LoadText(bundle, code + ".txt");
    std::optional<std::string> error;
    if (!text)
        error = "no asset " + code + ".txt in bundle \"" + bundle + "\"";
    else
        error = InitLanguagText(*text);
    // Reached whether the asset was missing, refused or installed, so an attempted read is
    // followed by a close. The text is an owned string and does not depend on the bundle staying
    // open.
    source->CloseBundle(bundle);
    return error;
}

std::optional<std::string> LanguageMgr::ParseSheets(const std::string& jsonValue, LanguageData& out) {
    // This copy and scratch both have to outlive the parse, because json is a reference that may
    // point into either.
    std::string text = jsonValue;
    std::string scratch;
    const std::string& json = tables::detail::PrepareText(text, scratch);
    // A language file is sheets of rows: anything nested far deeper is refused before the parser recurses.
    if (engine::assets::JsonNestingDepth(json, tables::kMaxTableNesting) > tables::kMaxTableNesting)
        return fmt::format("nested more than {} levels deep", tables::kMaxTableNesting);
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseCommentsFlag>(json.c_str());
    if (doc.HasParseError())
        return fmt::format("not JSON: {} (line {})", rapidjson::GetParseError_En(doc.GetParseError()),
                           tables::detail::LineOf(json, doc.GetErrorOffset()));
    if (!doc.IsArray()) return std::string("the language table is not an array of sheets");
    // One slot is made per element, all without a sheet at first. Since skipped elements take no
    // slot, the unused ones gather at the end: [["a"], 5, ["b"]] gives sheets 1 and 2 and an empty
    // slot 3.
    out.LanguageArray.assign(doc.Size(), std::nullopt);
    size_t slot = 0;
    for (const rapidjson::Value& element : doc.GetArray()) {
        if (!element.IsArray()) continue;  // takes no slot: later sheets move up
        std::vector<std::string>& sheet = out.LanguageArray[slot++].emplace();
        sheet.reserve(element.Size());
        for (const rapidjson::Value& row : element.GetArray()) {
            // A null row becomes an empty text rather than being dropped, which keeps the indexes
            // of the rows after it.
            if (row.IsNull()) {
                sheet.emplace_back();
            } else if (row.IsString()) {
                // The length is passed along so that a text with an embedded null character is not
                // cut short.
                sheet.emplace_back(row.GetString(), row.GetStringLength());
            } else {
                // Not expected in a language file: shown as compact JSON.
                rapidjson::StringBuffer buffer;
                rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
                row.Accept(writer);
                sheet.emplace_back(buffer.GetString(), buffer.GetSize());
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> LanguageMgr::InitLanguagText(const std::string& jsonValue) {
    // Built aside and swapped in whole, so a failure never leaves half a language.
    LanguageData sheets;
    if (auto error = ParseSheets(jsonValue, sheets)) return error;
    // The old sheets are destroyed here, so a reference obtained from GetLanguageArr must not be
    // kept across a language load.
    _languageData.LanguageArray = std::move(sheets.LanguageArray);
    return std::nullopt;
}

// Copies text to out and replaces placeholders on the way: "HP {0}/{1}" with "5" and "9" gives "HP
// 5/9". After a false result out may hold a partial text, which GetTranstionWith discards.
bool LanguageMgr::Format(std::string_view text, const std::vector<std::string>& args, std::string& out) {
    out.clear();
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // The brace that closes a placeholder is consumed further down, so one met here is either
        // half of "}}" or malformed.
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return false;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t j = i + 1;
        size_t index = 0;
        bool digits = false;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            index = index * 10 + static_cast<size_t>(text[j] - '0');
            // Stops a long run of digits before index can overflow.
            if (index > 1000000) return false;
            digits = true;
            ++j;
        }
        while (j < text.size() && text[j] == ' ') ++j;
        // Spaces may follow the number, as in "{0 }", but not precede it, and a format suffix such
        // as "{0:F2}" is refused.
        if (!digits || j >= text.size() || text[j] != '}' || index >= args.size()) return false;
        out += args[index];
        // Leaves i on the closing brace, which the loop's own increment then steps over.
        i = j;
    }
    return true;
}

std::string LanguageMgr::GetTranstionWith(int index1, int index2, const std::vector<std::string>* pObjects) {
    auto fail = [&] {
        // The log shows the sheet as its 0-based array position, one less than the index1 the
        // caller passed.
        engine::log::Error("找不到多语言下标：{}:{},或者参数错误,请检查！", index1 - 1, index2);
        return std::string(kError);
    };
    const auto& sheets = _languageData.LanguageArray;
    // Values below 1 are ruled out before the cast, which would turn a negative index into a huge
    // unsigned one.
    if (sheets.empty() || index1 < 1 || static_cast<size_t>(index1) > sheets.size()) return fail();
    const auto& sheet = sheets[index1 - 1];
    // The slot is checked for a sheet before its size is read, since slots at the end may be
    // empty.
    if (!sheet || index2 < 0 || static_cast<size_t>(index2) >= sheet->size()) return fail();
    if (!pObjects) return fail();
    const std::string& text = (*sheet)[index2];
    // Without arguments the text is returned as stored: "{{" stays doubled, and a stray brace is
    // no error. GetTranstion called with no arguments passes an empty list, not null, and so lands
    // here.
    if (pObjects->empty()) return text;
    std::string out;
    if (!Format(text, *pObjects, out)) return fail();
    return out;
}

std::string LanguageMgr::GetTranstionKey(std::optional<std::span<const int32_t>> languageArray,
                                         const std::vector<std::string>* pObjects) {
    if (!languageArray) {
        engine::log::Error("数组为空");
        return kError;
    }
    // A key is exactly a sheet and a row: [3, 7] reads LanguageArray[2] at row 7. The ranges of
    // the two numbers are left to GetTranstionWith.
    if (languageArray->size() != 2) {
        engine::log::Error("多语言数组长度不对");
        return kError;
    }
    return GetTranstionWith((*languageArray)[0], (*languageArray)[1], pObjects);
}

const std::vector<std::string>& LanguageMgr::GetLanguageArr(int index) {
    // Static, because the method returns a reference that has to stay valid after a failed lookup.
    static const std::vector<std::string> kErrorSheet{kError};
    const auto& sheets = _languageData.LanguageArray;
    if (index < 1 || static_cast<size_t>(index) > sheets.size() || !sheets[index - 1]) {
        engine::log::Error("找不到多语言表：{}", index);
        return kErrorSheet;
    }
    return *sheets[index - 1];
}
