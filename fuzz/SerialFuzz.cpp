// libFuzzer entry for the save reader: any bytes go through the parser, the dump and the typed reads.
#include <cstddef>
#include <cstdint>

#include "CorpusTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corpus::Outcome o = corpus::ReadAll(std::span<const std::uint8_t>(data, size));
    if (!o.parse.ok() && o.parse.offset > size) __builtin_trap();  // an error must point inside the input
    return 0;
}
