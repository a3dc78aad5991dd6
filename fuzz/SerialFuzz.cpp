// libFuzzer entry for the save reader: any bytes go through the parser, the dump and the typed reads; what
// reads as a fixture graph must write and read back to the same bytes.
#include <cstddef>
#include <cstdint>

#include "CorpusTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> input(data, size);
    corpus::Outcome o = corpus::ReadAll(input);
    if (!o.parse.ok() && o.parse.offset > size) __builtin_trap();  // an error must point inside the input
    peer::Everything e;
    if (o.parse.ok() && engine::serial::Deserialize(input, e).ok()) {
        auto once = engine::serial::Serialize(e);
        peer::Everything again;
        if (!engine::serial::Deserialize(once, again).ok()) __builtin_trap();
        if (engine::serial::Serialize(again) != once) __builtin_trap();
    }
    return 0;
}
