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

// Takes an exclusive lock (flock) on a folder and holds it until the process ends, so that a second copy
// of the program on the same folder can tell. False, with the reason, only when another process holds it;
// taking a folder this process already holds succeeds.
bool LockFolder(const std::string& dir, std::string& error);

// The folder of the running executable ("." when it cannot be found).
std::string ExecutableDir();

}  // namespace engine::platform
