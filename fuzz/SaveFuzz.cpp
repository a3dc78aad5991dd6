// libFuzzer entry for the typed save reader: any bytes read as the player's save and its sub-save, with the
// digest, the sense checks, the salvage and the start-up repair the load runs. A save that reads must come
// out of the salvage sound, and what the game would write back must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "save/CheckPlayerDate.h"
#include "save/LoadChecks.h"
#include "save/SerializHelp.h"

namespace {
// A fixed clock: 2026-01-01, so that a run can be replayed.
constexpr save::DateTime kNow{639028224000000000, engine::serial::DateTimeKind::Local};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> input(data, size);
    static const save::SaveTables tables;
    std::string error;
    save::PlayerData p;
    if (save::SerializHelp::DeserializeBytes(input, p, error) == save::SerializHelp::ReadResult::Ok) {
        if (!save::FindLoadProblems(p, tables, kNow).empty()) save::SalvageSave(p, tables, kNow);
        if (!save::FindLoadProblems(p, tables, kNow).empty()) __builtin_trap();
        save::CheckPlayerDate(p, tables, {});
        const auto bytes = save::WithDigest(engine::serial::Serialize(p));
        save::PlayerData back;
        if (save::SerializHelp::DeserializeBytes(bytes, back, error) != save::SerializHelp::ReadResult::Ok)
            __builtin_trap();
        // Compared as written: a float the save holds as NaN reads back as the same bits but never equal.
        if (save::WithDigest(engine::serial::Serialize(back)) != bytes) __builtin_trap();
    }
    save::PlayerSubData sub;
    save::SerializHelp::DeserializeBytes(input, sub, error);
    return 0;
}
