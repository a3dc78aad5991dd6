// Saving and loading a record graph as an MS-NRBF stream, the way .NET's BinaryFormatter lays it out.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/serial/Fields.h"
#include "engine/serial/Graph.h"
#include "engine/serial/Record.h"

namespace engine::serial {

// The whole graph below `root`, objects in breadth-first order as BinaryFormatter writes them.
template <Record T>
std::vector<std::uint8_t> Serialize(const T& root) {
    std::vector<std::uint8_t> out;
    ObjectWriter w(out);
    w.Run(&root, &Field<T>::WriteObject);
    return out;
}

// Reads a stream whose root is a T. `out` is left partly filled when the status is not ok.
template <Record T>
Status Deserialize(std::span<const std::uint8_t> bytes, T& out) {
    Graph g;
    Status s = ParseGraph(bytes, g);
    if (!s.ok()) return s;
    return Deserialize(g, out);
}

template <Record T>
Status Deserialize(const Graph& g, T& out) {
    ObjectReader r(g);
    Value root;
    root.kind = Value::Kind::Object;
    root.object = g.root;
    Field<T>::Read(r, root, out);
    return r.status;
}

}  // namespace engine::serial
