// Application folders: the save/data folder and the bundle (streaming-assets) folder.
#pragma once

#include <string>

namespace engine::platform {

// Where saves and preferences live: the --data-dir override, else $XDG_DATA_HOME/quillmere, else
// $HOME/.local/share/quillmere. Created on first use; no trailing slash.
std::string DataDir();
void SetDataDir(std::string dir);  // empty: back to the default

// The folder holding the packed bundles: the override, else "StreamingAssets" beside the executable.
std::string StreamingAssetsDir();
void SetStreamingAssetsDir(std::string dir);

// The folder of the running executable ("." when it cannot be found).
std::string ExecutableDir();

}  // namespace engine::platform
