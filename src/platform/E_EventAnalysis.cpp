// The names of the analytics events.
#include "platform/E_EventAnalysis.h"

#include <array>
#include <utility>

namespace platform {
namespace {

// Translates analytics events to their text names and back, using one constant table for both
// directions. EventName scans it by enumerator and EventOfName by text, so a row added here serves
// both at once. Each name is a literal of its own: renaming an enumerator does not change the
// text, and the two have to be kept in step by hand. The table is constexpr and never written, so
// it is ready before any run-time initialisation and its readers need no lock.
constexpr std::pair<E_EventAnalysis, std::string_view> kNames[] = {
    {E_EventAnalysis::ad_exchange_1, "ad_exchange_1"},
    {E_EventAnalysis::ad_zerivizi_1, "ad_zerivizi_1"},
    {E_EventAnalysis::ad_prediction_1, "ad_prediction_1"},
    {E_EventAnalysis::ad_wisdom_1, "ad_wisdom_1"},
    {E_EventAnalysis::ad_transfer_1, "ad_transfer_1"},
    {E_EventAnalysis::ad_promotion_1, "ad_promotion_1"},
    {E_EventAnalysis::ad_extraEnroll_1, "ad_extraEnroll_1"},
    {E_EventAnalysis::ad_wish_1, "ad_wish_1"},
    {E_EventAnalysis::ad_offline_1, "ad_offline_1"},
    {E_EventAnalysis::ad_publicity_1, "ad_publicity_1"},
    {E_EventAnalysis::event_classroom, "event_classroom"},
    {E_EventAnalysis::event_dorm, "event_dorm"},
    {E_EventAnalysis::event_canteen, "event_canteen"},
    {E_EventAnalysis::event_office, "event_office"},
    {E_EventAnalysis::event_store, "event_store"},
    {E_EventAnalysis::event_guide, "event_guide"},
    {E_EventAnalysis::other_map, "other_map"},
    {E_EventAnalysis::other_teacher, "other_teacher"},
    {E_EventAnalysis::other_BUFF, "other_BUFF"},
    {E_EventAnalysis::other_glory, "other_glory"},
    {E_EventAnalysis::other_wizard, "other_wizard"},
    {E_EventAnalysis::ReadPlayerData, "ReadPlayerData"},
    {E_EventAnalysis::WritePlayerData, "WritePlayerData"},
    {E_EventAnalysis::LocalDataPlace, "LocalDataPlace"},
    {E_EventAnalysis::ad_adventureDouble_1, "ad_adventureDouble_1"},
    {E_EventAnalysis::ad_adventureRevive_1, "ad_adventureRevive_1"},
    {E_EventAnalysis::event_adventure1, "event_adventure1"},
    {E_EventAnalysis::event_adventure2, "event_adventure2"},
    {E_EventAnalysis::event_adventure3, "event_adventure3"},
    {E_EventAnalysis::event_adventure4, "event_adventure4"},
    {E_EventAnalysis::event_adventure5, "event_adventure5"},
    {E_EventAnalysis::event_adventure6, "event_adventure6"},
    {E_EventAnalysis::event_Tower, "event_Tower"},
    {E_EventAnalysis::other_Training, "other_Training"},
    {E_EventAnalysis::OfflineTimeIsZero, "OfflineTimeIsZero"},
    {E_EventAnalysis::OfflineRevenueIsZero, "OfflineRevenueIsZero"},
    {E_EventAnalysis::WatchAdds, "WatchAdds"},
    {E_EventAnalysis::WatchAdds_1, "WatchAdds_1"},
    {E_EventAnalysis::WatchAdds_10, "WatchAdds_10"},
    {E_EventAnalysis::OnlineGameTime, "OnlineGameTime"},
    {E_EventAnalysis::OnlineGameTime_5, "OnlineGameTime_5"},
    {E_EventAnalysis::OnlineGameTime_10, "OnlineGameTime_10"},
    {E_EventAnalysis::OnlineGameTime_20, "OnlineGameTime_20"},
    {E_EventAnalysis::OnlineGameTime_30, "OnlineGameTime_30"},
    {E_EventAnalysis::OnlineGameTime_40, "OnlineGameTime_40"},
    {E_EventAnalysis::OnlineGameTime_50, "OnlineGameTime_50"},
    {E_EventAnalysis::OnlineGameTime_60, "OnlineGameTime_60"},
    {E_EventAnalysis::ad_strength_1, "ad_strength_1"},
    {E_EventAnalysis::ad_divination_1, "ad_divination_1"},
    {E_EventAnalysis::ad_turntable_1, "ad_turntable_1"},
    {E_EventAnalysis::other_divination, "other_divination"},
    {E_EventAnalysis::other_gemUpgrade, "other_gemUpgrade"},
    {E_EventAnalysis::other_gemResolve, "other_gemResolve"},
    {E_EventAnalysis::other_gemEquip, "other_gemEquip"},
    {E_EventAnalysis::other_gemBackpack, "other_gemBackpack"},
    {E_EventAnalysis::other_magicStoneGain, "other_magicStoneGain"},
    {E_EventAnalysis::other_magicStoneExpend, "other_magicStoneExpend"},
    {E_EventAnalysis::other_AllChapterStar, "other_AllChapterStar"},
    {E_EventAnalysis::device_Android, "device_Android"},
    {E_EventAnalysis::device_Ios, "device_Ios"},
    {E_EventAnalysis::ad_celebration_1, "ad_celebration_1"},
    {E_EventAnalysis::ad_fillPost_1, "ad_fillPost_1"},
    {E_EventAnalysis::device_Iphone, "device_Iphone"},
    {E_EventAnalysis::ad_1, "ad_1"},
    {E_EventAnalysis::ad_6, "ad_6"},
    {E_EventAnalysis::ad_10, "ad_10"},
    {E_EventAnalysis::ad_15, "ad_15"},
    {E_EventAnalysis::ad_20, "ad_20"},
    {E_EventAnalysis::Retention_2, "Retention_2"},
    {E_EventAnalysis::Retention_3, "Retention_3"},
    {E_EventAnalysis::Retention_4, "Retention_4"},
    {E_EventAnalysis::Retention_5, "Retention_5"},
    {E_EventAnalysis::Retention_6, "Retention_6"},
    {E_EventAnalysis::Retention_7, "Retention_7"},
    {E_EventAnalysis::Retention_8, "Retention_8"},
    {E_EventAnalysis::diamond_teacher, "diamond_teacher"},
    {E_EventAnalysis::diamond__backpack, "diamond__backpack"},
    {E_EventAnalysis::diamond_train, "diamond_train"},
    {E_EventAnalysis::diamond_turntable, "diamond_turntable"},
    {E_EventAnalysis::diamond_magicTree, "diamond_magicTree"},
    {E_EventAnalysis::diamond_holyWater, "diamond_holyWater"},
    {E_EventAnalysis::diamond_skill, "diamond_skill"},
    {E_EventAnalysis::diamond_artifact, "diamond_artifact"},
    {E_EventAnalysis::ad_stock_1, "ad_stock_1"},
    {E_EventAnalysis::ad_expansion_1, "ad_expansion_1"},
    {E_EventAnalysis::AD1, "AD1"},
    {E_EventAnalysis::AD2, "AD2"},
    {E_EventAnalysis::AD3, "AD3"},
    {E_EventAnalysis::AD5, "AD5"},
    {E_EventAnalysis::AD7, "AD7"},
    {E_EventAnalysis::AD10, "AD10"},
    {E_EventAnalysis::AD15, "AD15"},
    {E_EventAnalysis::AD20, "AD20"},
    {E_EventAnalysis::oltime_30, "oltime_30"},
    {E_EventAnalysis::Task_20, "Task_20"},
    {E_EventAnalysis::Task_30, "Task_30"},
    {E_EventAnalysis::Task_40, "Task_40"},
    {E_EventAnalysis::Task_50, "Task_50"},
    {E_EventAnalysis::Task_60, "Task_60"},
    {E_EventAnalysis::Task_70, "Task_70"},
    {E_EventAnalysis::Task_80, "Task_80"},
    {E_EventAnalysis::ClassRoom_Fly, "ClassRoom_Fly"},
    {E_EventAnalysis::Glory_500, "Glory_500"},
    {E_EventAnalysis::Glory_750, "Glory_750"},
    {E_EventAnalysis::Glory_1250, "Glory_1250"},
    {E_EventAnalysis::Glory_1750, "Glory_1750"},
};

}  // namespace

// Walks the table from the top and returns the name in the first row whose enumerator matches. The
// view points at a string literal, so it stays valid for the whole run and the caller neither
// frees nor has to copy it. For example, E_EventAnalysis::Glory_500 gives "Glory_500".
std::string_view EventName(E_EventAnalysis event) {
    // The scan is linear and does not depend on the order of the rows, so a new event can go
    // anywhere. If an enumerator were listed twice, the upper row would win.
    for (const auto& [value, name] : kNames)
        if (value == event) return name;
    // An enumerator without a row ends here with an empty view, and the compiler does not warn
    // about the gap. No row has an empty name, so an empty result can only mean that the event is
    // not listed. Passing that result on to EventOfName gives nullopt.
    return {};
}

// The reverse lookup: it compares the text with each name and returns the enumerator of the first
// match. The parameter is only read during the call, so a view of a temporary string is fine.
std::optional<E_EventAnalysis> EventOfName(std::string_view name) {
    // The whole text must match, including case and underscores. "ad_10" and "AD10" are two
    // different events, "ad_1" does not match the row "ad_10", and "diamond__backpack" needs both
    // of its underscores. Nothing is trimmed or folded first, so " ad_1" with a leading space
    // finds nothing.
    for (const auto& [value, n] : kNames)
        if (n == name) return value;
    // Unknown text gives nullopt instead of some default event, so the caller can tell a misspelt
    // name from a real one and must check the result before using it.
    return std::nullopt;
}

}  // namespace platform
