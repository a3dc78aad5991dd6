// Record types the malformed-stream corpus and the fuzzer read streams as, and one call that tries them all.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/serial/Dump.h"
#include "peer/PeerGraphs.h"

namespace corpus {

namespace serial = engine::serial;

inline constexpr std::string_view kLibrary = "Corpus, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A record that can hold itself: the shape of reference loops and deep chains.
struct Node {
    static constexpr serial::ClassName kSerialClass{"Corpus.Node", kLibrary};
    std::int32_t value = 0;
    std::unique_ptr<Node> next;
    template <class V>
    void Visit(V& v) {
        v("value", value);
        v("next", next);
    }
    Node() = default;
    Node(Node&&) = default;
    Node& operator=(Node&&) = default;
    ~Node() {  // unlinks iteratively: a long chain must not recurse in its destructor
        while (next) next = std::move(next->next);
    }
};

struct Outcome {
    serial::Status parse;
    std::vector<serial::Status> reads;  // as Node, Everything, LateSave; empty when the parse failed
    bool AnyReadOk() const {
        for (const auto& s : reads)
            if (s.ok()) return true;
        return false;
    }
};

// Parses, dumps and reads the stream as every corpus type.
inline Outcome ReadAll(std::span<const std::uint8_t> bytes) {
    Outcome o;
    serial::Graph g;
    o.parse = serial::ParseGraph(bytes, g);
    if (!o.parse.ok()) return o;
    (void)serial::DumpGraph(g);
    Node node;
    o.reads.push_back(serial::Deserialize(g, node));
    peer::Everything everything;
    o.reads.push_back(serial::Deserialize(g, everything));
    peer::LateSave late;
    o.reads.push_back(serial::Deserialize(g, late));
    return o;
}

}  // namespace corpus
