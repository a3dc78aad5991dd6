// The version stamp the game writes into its saves and shows in settings.
#pragma once

namespace core {
inline constexpr const char* kGameVersion = "0.1.0";
}
