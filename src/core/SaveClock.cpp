// Walks every field of the saved graph for its date-times, through the records' own field lists.
#include "core/SaveClock.h"

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "core/TimeHelp.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"

namespace core {

namespace {

// Visitor for a record's own Visit, which passes each field to operator(); the overloads of see
// then unwrap containers and nested records until they reach a DateTime. A field type that no
// overload knows falls to the empty catch-all and is skipped.
struct NewestTime {
    DateTime newest{};

    void see(DateTime& t) {
        if (t.ticks > newest.ticks) newest = t;
    }
    // The bool lists need overloads of their own: iterating vector<bool> yields temporary proxies,
    // which the generic loop's auto& cannot bind to.
    void see(std::vector<bool>&) {}
    void see(engine::serial::Array<bool>&) {}
    template <class T>
    void see(std::vector<T>& list) {
        for (auto& item : list) see(item);
    }
    template <class T>
    void see(engine::serial::Array<T>& list) {
        for (auto& item : list) see(item);
    }
    // Only the values are searched; a date-time used as a map key is not seen.
    template <class K, class T>
    void see(std::map<K, T>& map) {
        for (auto& [key, item] : map) see(item);
    }
    template <class T>
    void see(std::optional<T>& value) {
        if (value) see(*value);
    }
    template <class T>
    void see(std::unique_ptr<T>& value) {
        if (value) see(*value);
    }
    template <class... T>
    void see(std::tuple<T...>& tuple) {
        std::apply([this](auto&... items) { (see(items), ...); }, tuple);
    }
    // The constraint makes this overload win over the catch-all below for a type with a fitting
    // Visit, so nested records are entered rather than skipped.
    template <class T>
    requires requires(T& r, NewestTime& v) { r.Visit(v); }
    void see(T& record) { record.Visit(*this); }
    template <class T>
    void see(T&) {}  // numbers, strings, enums, big integers, spans

    template <class T>
    void operator()(const char*, T& field) {
        see(field);
    }
};

}  // namespace

DateTime NewestRecordedTime(save::PlayerData& data) {
    NewestTime visitor;
    data.Visit(visitor);
    return visitor.newest;
}

void HookSaveClock() {
    save::PlayerDataMgr::Hooks().Now = [] { return TimeHelp::GetNowTime(); };
}

// With no loaded data, or no recorded time above zero ticks, the floor stays as it was.
void FloorClockToSave() {
    save::PlayerData* data = save::PlayerDataMgr::g_playerData.get();
    if (!data) return;
    const DateTime newest = NewestRecordedTime(*data);
    if (newest.ticks > 0) TimeHelp::SetFloor(newest);
}

}  // namespace core
