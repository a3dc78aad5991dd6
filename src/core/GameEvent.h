// The game's global change events: ordered listeners, added and removed by the listeners themselves,
// invoked on the main thread.
#pragma once

#include "engine/scene/Event.h"

namespace core {

template <class... Args>
using GameEvent = engine::Event<Args...>;

}  // namespace core
