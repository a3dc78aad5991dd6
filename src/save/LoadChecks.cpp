// The load's sense checks and the salvage of an unsound save.
#include "save/LoadChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <tuple>

namespace save {
namespace {

// Judges a loaded save against the table limits and a latest plausible date, and can repair it in
// place. FindLoadProblems only reports, while SalvageSave erases, resets and rewrites. Both take
// their key limits from the same lookups, so a room record the first reports is one the second
// drops. The repair clears bad chapters first, because the room lookups and the choice of a
// current chapter rely on the remaining keys being valid.
constexpr std::int64_t kTicksPerDay = 864000000000;
// 2101-01-01 00:00: the first moment past 2100.
constexpr std::int64_t kTicks2101 = 767009 * kTicksPerDay;

// Keys of a chapter's records that its tables do not know, with the record kind; unknown when the tables
// give no figure.
template <class Dic>
void unknownKeys(const Dic& dic, std::optional<std::int32_t> last, const char* kind, std::int32_t chapter,
                 std::vector<std::string>& out) {
    // Without a figure no key can be judged, so none is reported. A figure of 5 makes keys 0 and 6
    // unknown and leaves 1 to 5 alone.
    if (!last) return;
    for (const auto& [key, value] : dic)
        if (key < 1 || key > *last)
            out.push_back(fmt::format("chapter {}: {} {} is unknown", chapter, kind, key));
}

std::optional<std::int32_t> shops(const SaveTables& t, std::int32_t chapter) {
    if (chapter != 2 && chapter != 4) return std::nullopt;  // only these have a shop street to ask about
    const int n = t.ShopsCount(chapter);
    // A count of 0 is turned into "no figure"; passed on as a limit it would make every shop
    // record unknown.
    return n > 0 ? std::optional<std::int32_t>(n) : std::nullopt;
}

void chapterProblems(const Chapter& ch, std::int32_t c, const SaveTables& t, std::vector<std::string>& out) {
    // Chapters count from 1 but these two room lookups count from 0, hence c - 1; shops takes the
    // chapter itself.
    unknownKeys(ch.classRoomSaveDic, t.ClassRoomMaxCount(c - 1), "classroom", c, out);
    unknownKeys(ch.shopRoomSaveDic, shops(t, c), "shop", c, out);
    unknownKeys(ch.liveRoomSaveDic, t.LiveRoomMaxCount(c - 1), "dormitory", c, out);
}

template <class Dic>
std::size_t dropUnknown(Dic& dic, std::optional<std::int32_t> last) {
    if (!last) return 0;
    return std::erase_if(dic, [&](const auto& kv) { return kv.first < 1 || kv.first > *last; });
}

}  // namespace

DateTime LatestSaneDate(DateTime now) {
    const std::int64_t ahead = now.ticks + 366 * kTicksPerDay;
    return DateTime{std::min(ahead, kTicks2101 - 1), now.kind};
}

std::vector<std::string> FindLoadProblems(const PlayerData& p, const SaveTables& t, DateTime now) {
    std::vector<std::string> out;
    for (const auto& [c, ch] : p.chapterDic) {
        if (c < 1 || c > kLastChapter) {
            out.push_back(fmt::format("a record for chapter {}, which does not exist", c));
            // The rooms of such a chapter are not examined: chapter 0 would ask the tables for
            // index -1.
            continue;
        }
        chapterProblems(ch, c, t, out);
    }
    if (p.curChapterID < 1 || p.curChapterID > kLastChapter)
        out.push_back(fmt::format("the current chapter {} does not exist", p.curChapterID));
    else if (!p.chapterDic.count(p.curChapterID))
        out.push_back(fmt::format("the current chapter {} has no record", p.curChapterID));
    const DateTime bound = LatestSaneDate(now);
    std::int64_t late = 0;
    // Visit is not const, so the walk needs a mutable save; the callback takes a const reference
    // and only counts.
    ForEachDateTime(const_cast<PlayerData&>(p), [&](const DateTime& d) {
        if (d.ticks > bound.ticks) ++late;
    });
    if (late) out.push_back(fmt::format("{} dates lie past {}", late, bound.ticks / kTicksPerDay));
    return out;
}

std::vector<std::string> SalvageSave(PlayerData& p, const SaveTables& t, DateTime now) {
    std::vector<std::string> out;
    // Runs first so that c - 1 below stays within 0 to 3 and the fallback current chapter is a
    // valid one.
    if (std::size_t n = std::erase_if(p.chapterDic,
                                      [](const auto& kv) { return kv.first < 1 || kv.first > kLastChapter; }))
        out.push_back(fmt::format("{} records of unknown chapters dropped", n));
    for (auto& [c, ch] : p.chapterDic) {
        std::size_t n = dropUnknown(ch.classRoomSaveDic, t.ClassRoomMaxCount(c - 1)) +
                        dropUnknown(ch.shopRoomSaveDic, shops(t, c)) +
                        dropUnknown(ch.liveRoomSaveDic, t.LiveRoomMaxCount(c - 1));
        if (n) out.push_back(fmt::format("chapter {}: {} records under unknown keys dropped", c, n));
    }
    if (p.curChapterID < 1 || p.curChapterID > kLastChapter) {
        const std::int32_t was = p.curChapterID;
        // Takes the last record in the dictionary's order. With no records left it picks chapter
        // 1, which the next step then creates.
        p.curChapterID = p.chapterDic.empty() ? 1 : p.chapterDic.rbegin()->first;
        out.push_back(fmt::format("current chapter {} set to {}", was, p.curChapterID));
    }
    // Also catches a valid number that has no record. The test matters, as AddChapter would
    // replace an existing record.
    if (!p.chapterDic.count(p.curChapterID)) {
        p.AddChapter(p.curChapterID);
        p.InitChapterData(p.curChapterID, t, now);
        out.push_back(fmt::format("chapter {} started afresh", p.curChapterID));
    }
    const DateTime bound = LatestSaneDate(now);
    std::int64_t late = 0;
    ForEachDateTime(p, [&](DateTime& d) {
        if (d.ticks > bound.ticks) {
            // Only the ticks change; the date keeps its own kind.
            d = DateTime{now.ticks, d.kind};
            ++late;
        }
    });
    if (late) out.push_back(fmt::format("{} dates brought back to now", late));
    return out;
}

}  // namespace save
