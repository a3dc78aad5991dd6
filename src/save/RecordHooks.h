// What the records themselves call above the save: the bonus calculator's skill totals and the shop rooms
// on the campus. The subsystem that provides an entry fills it in as soon as it is part of the program
// (a save alone leaves them empty, and an empty entry is skipped).
#pragma once

#include <cstdint>
#include <functional>

#include "save/records/SkillKinds.h"

namespace save {

struct RecordHooks {
    // Recomputes one (skill, source) total over the fruits, or over the chapter's teachers.
    std::function<void(E_TreeFruitSkill, std::int32_t functionID)> SetStockpileProb;
    std::function<void(TeacherSkill, std::int32_t functionID)> SetTeacherStockpileProb;
    std::function<void()> DestroyAllFruitSkill;
    // Takes a shop room down on the campus; false when the campus has no such slot, and the save then
    // changes only the records.
    std::function<bool(std::int32_t slot)> DestroyShopRoom;
};

// One set for the process; never reset between games, unlike the access point's hooks.
inline RecordHooks& Records() {
    static RecordHooks hooks;
    return hooks;
}

}  // namespace save
