// The adventure's components, by the names that prefabs give them.
#pragma once

namespace adventure {
void RegisterComponents();
}
