// The developer tool's `save new DIR [TABLES]`: a new player's save written as the game writes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace save {

// What `--past-opening [--chapter N]` does to the new save before it is written; the tool connects the
// tutorial's own version. False refuses.
inline std::function<bool(int chapter)> PastOpeningHook;

// What `--late` adds to the late sample before it is written, through the other subsystems' rules (the
// ranking's robots); the tool connects it. False refuses.
inline std::function<bool()> LateGameHook;

// args: "new", the save folder, optionally a folder of table files (<asset>.json), and the flags --late or
// --past-opening [--chapter N]. Returns the exit code.
int NewSaveCommand(const std::vector<std::string>& args);

}  // namespace save
