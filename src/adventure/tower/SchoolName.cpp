// The school name's input rules.
#include "adventure/tower/SchoolName.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

#include "core/Random.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace adventure::schoolname {
namespace {

// The name is matched by UTF-16 units elsewhere, where every character beyond the basic plane (emoji
// among them) is a surrogate pair: the first pattern takes those characters whole.
const char* const kPatterns[] = {"[\\p{Cs}\\U00010000-\\U0010FFFF]", "\\p{Co}", "\\p{Cn}",
                                 "[\\u2702-\\u27B0]"};

// The four compiled patterns, made once.
const std::vector<std::unique_ptr<icu::RegexPattern>>& patterns() {
    static const auto compiled = [] {
        std::vector<std::unique_ptr<icu::RegexPattern>> out;
        for (const char* p : kPatterns) {
            UErrorCode status = U_ZERO_ERROR;
            UParseError parse;
            std::unique_ptr<icu::RegexPattern> re(
                icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(p), 0, parse, status));
            if (U_FAILURE(status)) {
                engine::log::Error("name pattern {0}: {1}", p, u_errorName(status));
                continue;
            }
            out.push_back(std::move(re));
        }
        return out;
    }();
    return compiled;
}

}  // namespace

std::string DelteEmojStr(std::string_view text) {
    icu::UnicodeString s =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), std::int32_t(text.size())));
    for (const auto& re : patterns()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> m(re->matcher(s, status));
        if (U_FAILURE(status)) continue;
        icu::UnicodeString out = m->replaceAll(icu::UnicodeString(), status);
        if (U_SUCCESS(status)) s = out;
    }
    std::string out;
    s.toUTF8String(out);
    return out;
}

int GetStrLength(std::string_view text) {
    const icu::UnicodeString s =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), std::int32_t(text.size())));
    int length = 0;
    for (std::int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
        const UChar32 c = s.char32At(i);
        length += (c < 0x80 && c != '?') ? 1 : 2;
    }
    return length;
}

std::string RandomName(bool chinese) {
    const int rows = RankList_DataBase::GetArrayLenth();
    if (rows <= 0) return {};
    const RankList_Property* row = RankList_DataBase::GetPropertyByIndex(core::Rand().Range(0, rows));
    const auto& name = chinese ? row->PlayerRandNameCN : row->PlayerRandNameEN;
    return name.value_or(std::string());
}

Check CheckName(std::string_view text) {
    if (save::PlayerDataMgr::RepetitionName(text)) return Check::RobotName;
    if (text.empty()) return Check::Empty;
    // Checked again here: a name pasted in after editing ended must not pass the limit.
    if (GetStrLength(text) > kMaxLength) return Check::TooLong;
    return Check::Ok;
}

std::string EscapeRichText(std::string_view name) {
    std::string out;
    for (char c : name) {
        out.push_back(c);
        // A zero-width space after "<" keeps the character visible but stops it opening a tag.
        if (c == '<') out += "\u200B";
    }
    return out;
}

}  // namespace adventure::schoolname
