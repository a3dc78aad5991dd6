// The load's sense checks: what no play can put in a save (unknown keys, a missing current chapter, dates
// far ahead), and the salvage of a save that fails them when no sound copy is left.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "save/PlayerData.h"
#include "save/SaveTables.h"

namespace save {

// Chapters run from 1 to this.
inline constexpr std::int32_t kLastChapter = 4;
// Lists longer than play can make (a gem list of a million) are trimmed to this at load.
inline constexpr std::size_t kMaxSavedListItems = 10000;

namespace detail {
template <class F>
struct EachDateTime {
    F& f;
    template <class X>
    void operator()(const char*, X& x) {
        walk(x);
    }
    void walk(DateTime& t) { f(t); }
    template <engine::serial::Record R>
    void walk(R& r) {
        r.Visit(*this);
    }
    template <class T>
    void walk(std::optional<T>& o) {
        if (o) walk(*o);
    }
    template <class T>
    void walk(std::vector<T>& v) {
        for (auto&& x : v) walk(x);
    }
    template <class K, class V>
    void walk(std::map<K, V>& m) {
        for (auto& [k, x] : m) walk(x);
    }
    template <class... T>
    void walk(std::tuple<T...>& t) {
        std::apply([this](auto&... x) { (walk(x), ...); }, t);
    }
    template <class T>
    void walk(T&&) {}
};
}  // namespace detail

// Calls f on every date-time anywhere in a save.
template <class F>
void ForEachDateTime(PlayerData& p, F&& f) {
    detail::EachDateTime<std::remove_reference_t<F>> walker{f};
    p.Visit(walker);
}

// The latest date a sound save holds: a year past `now`, and never past 2100.
DateTime LatestSaneDate(DateTime now);
// What makes the save unsound, one line each; empty when it is sound.
std::vector<std::string> FindLoadProblems(const PlayerData& p, const SaveTables& tables, DateTime now);
// Makes an unsound save playable: drops the records under unknown keys, brings dates past the bound back to
// `now`, and starts a missing current chapter fresh. Says what it changed, one line each.
std::vector<std::string> SalvageSave(PlayerData& p, const SaveTables& tables, DateTime now);

}  // namespace save
