// Default folders: streaming assets beside the binary, persistent data under the XDG data home.
#pragma once

#include <string>

namespace engine::assets {

// "<folder of the running executable>/StreamingAssets".
std::string DefaultStreamingAssetsPath();
// "$XDG_DATA_HOME/quillmere", else "$HOME/.local/share/quillmere".
std::string DefaultPersistentDataPath();

}  // namespace engine::assets
