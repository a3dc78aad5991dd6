// Calls into managers and panels of the campus, tutorial, events, adventure and interface that are not
// built yet. Each is an empty body under the name it will carry, so the start-up, scene set-up and save
// manager show their full order now; the owning code replaces the body when it arrives.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace core::standin {

// Every stand-in that stands for a visible step reports its name here (tests follow the order of steps).
inline std::function<void(std::string_view)> Trace;
inline void Called(std::string_view what) {
    if (Trace) Trace(what);
}

}  // namespace core::standin
