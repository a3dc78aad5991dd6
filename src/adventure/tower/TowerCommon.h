// Small helpers the tower's files share: an element of an optional table array, a calendar-day count,
// and a text set on a widget that may be missing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/ui/Text.h"

namespace adventure::tower {

// Element i of an optional table array, 0 when the array is missing or short.
inline std::int32_t at(const std::optional<std::vector<std::int32_t>>& v, std::size_t i) {
    return v && i < v->size() ? (*v)[i] : 0;
}

// Whole days since the start of the calendar: daily tests compare these, not 24-hour spans.
inline std::int64_t dayCount(core::DateTime t) {
    return t.ticks / core::kTicksPerDay;
}

inline void setText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace adventure::tower
