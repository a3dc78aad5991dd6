// Small helpers the tower's files share: an element of an optional table array, a calendar-day count,
// a text set on a widget that may be missing, and named descendants.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tables/NumberArray.h"

namespace adventure::tower {

// Element i of an optional table array, 0 when the array is missing or short.
inline std::int32_t at(const tables::NumberArray<std::int32_t>& v, std::size_t i) {
    return v && i < v->size() ? (*v)[i] : 0;
}

// Whole days since the start of the calendar: daily tests compare these, not 24-hour spans.
inline std::int64_t dayCount(core::DateTime t) {
    return t.ticks / core::kTicksPerDay;
}

inline void setText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

// A named descendant's object, or its component; null when missing.
inline engine::GameObject* child(const engine::Transform& t, std::string_view name) {
    engine::Transform* c = t.FindDeep(name);
    return c ? &c->gameObject() : nullptr;
}

template <class T>
T* widget(const engine::Transform& t, std::string_view name) {
    engine::GameObject* o = child(t, name);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace adventure::tower
