// The hooks through which the frameworks reach the subsystems above them, wired in one place.
#pragma once

namespace core {

// Fills in the frameworks' hooks (scene roads, save moments, the global state's moments). Safe to call
// more than once.
void WireFrameworkHooks();
// The home page's buttons and the features it asks (one of the above).
void WireHomePage();
// The room sequences' campus and rooms (one of the above).
void WireRoomSequences();
// The developer panel's cheats on features (one of the above).
void WireDeveloperCheats();

}  // namespace core
