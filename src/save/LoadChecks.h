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
// Walks every field of a save: f is called on each node it accepts (a leaf, a whole map), and records,
// optionals, lists, arrays, maps and tuples are walked on into.
template <class F>
struct EachField {
    F& f;
    template <class X>
    void operator()(const char*, X& x) {
        walk(x);
    }
    template <class X>
    void walk(X& x) {
        if constexpr (requires { f(x); }) f(x);
        if constexpr (engine::serial::Record<X>) {
            x.Visit(*this);
        } else if constexpr (requires {
                                 x.has_value();
                                 *x;
                             }) {
            if (x) walk(*x);
        } else if constexpr (requires { typename X::mapped_type; }) {
            for (auto& [k, v] : x) walk(v);
        } else if constexpr (requires {
                                 x.begin();
                                 typename X::value_type;
                             } &&
                             !std::is_same_v<X, std::string>) {
            for (auto&& v : x) walk(v);
        } else if constexpr (requires { std::tuple_size<X>::value; }) {
            std::apply([this](auto&... item) { (walk(item), ...); }, x);
        }
    }
};
}  // namespace detail

// Calls f on every node of a save that f accepts.
template <class Root, class F>
void ForEachField(Root& root, F&& f) {
    detail::EachField<std::remove_reference_t<F>> walker{f};
    root.Visit(walker);
}

// Calls f on every date-time anywhere in a save.
template <class F>
void ForEachDateTime(PlayerData& p, F&& f) {
    ForEachField(p, [&f](DateTime& t) { f(t); });
}

// The latest date a sound save holds: a year past `now`, and never past 2100.
DateTime LatestSaneDate(DateTime now);
// What makes the save unsound, one line each; empty when it is sound.
std::vector<std::string> FindLoadProblems(const PlayerData& p, const SaveTables& tables, DateTime now);
// Makes an unsound save playable: drops the records under unknown keys, brings dates past the bound back to
// `now`, and starts a missing current chapter fresh. Says what it changed, one line each.
std::vector<std::string> SalvageSave(PlayerData& p, const SaveTables& tables, DateTime now);

}  // namespace save
