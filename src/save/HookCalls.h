// Calling the access point's outside hooks from its operations: an empty hook does nothing.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "save/PlayerDataMgr.h"

namespace save::hookcalls {

template <class F, class... A>
void call(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

// An integer of the preference store; 0 when the store is not connected.
inline std::int32_t prefsInt(std::string_view key) {
    auto& get = PlayerDataMgr::Hooks().GetPlayerPrefs_int;
    return get ? get(key) : 0;
}

}  // namespace save::hookcalls
