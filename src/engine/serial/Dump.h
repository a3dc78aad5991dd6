// Readable text of any parsed MS-NRBF stream: libraries, then every object with its members or elements.
#pragma once

#include <string>

#include "engine/serial/Graph.h"

namespace engine::serial {

// One line a member; objects flat in stream order, so that the text never nests deeper than one level.
// Strings appear quoted where they are used, big integers in decimal.
std::string DumpGraph(const Graph& g);

}  // namespace engine::serial
