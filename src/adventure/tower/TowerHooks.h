// Connects the save's tower and monster hooks to the ranking robots and the campus monsters.
#pragma once

namespace adventure {
void InstallTowerHooks();
}
