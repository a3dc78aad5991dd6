// The developer tool's `save new DIR [TABLES]`: a new player's save written as the game writes it.
#pragma once

#include <string>
#include <vector>

namespace save {

// args: "new", the save folder, optionally a folder of table files (<asset>.json). Returns the exit code.
int NewSaveCommand(const std::vector<std::string>& args);

}  // namespace save
