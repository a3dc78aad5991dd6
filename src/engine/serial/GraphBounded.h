// Parsing an untrusted stream with a bound on its arrays: a reader that knows how long its lists can grow
// refuses a longer one where it starts, before any of its elements is read or held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serial/Graph.h"

namespace engine::serial {

// As ParseGraph, but an array that declares more than `maxElements` elements fails the parse at its header.
Status ParseGraphBounded(std::span<const std::uint8_t> bytes, Graph& out, std::size_t maxElements);

}  // namespace engine::serial
