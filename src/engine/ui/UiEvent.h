// Multicast callbacks of widgets (a button's click, a toggle's change): listeners run in the order added.
#pragma once

#include "engine/scene/Event.h"

namespace engine {

template <typename... Args>
using UiEvent = Event<Args...>;

}  // namespace engine
