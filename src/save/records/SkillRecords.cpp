// The fruit and teacher records' skills: read from their level rows and pushed into the save's totals.
#include <algorithm>
#include <utility>
#include <vector>

#include "save/PlayerDataMgr.h"
#include "save/RecordHooks.h"
#include "tables/TableFamilies.h"

namespace save {
namespace {

std::vector<float> effectOf(const tables::NumberArray<float>& v) {
    return v.ToVector();
}

// A teacher's effect array: [source, amount] or [amount].
FruitSikllEffect teacherEffect(const std::vector<float>& e) {
    // [3, 0.2] gives source 3 and amount 0.2, [0.2] gives source -1, and an empty array gives
    // source -1 with amount 0. Entries after the second are ignored.
    if (e.size() >= 2) {
        FruitSikllEffect f;
        f.functionID = e[0];
        f.skillProb = e[1];
        return f;
    }
    return FruitSikllEffect(-1, e.empty() ? 0.0f : e[0]);
}

using SkillPair = std::pair<std::int32_t, std::int32_t>;  // skill id, source

}  // namespace

TechTreeSave::TechTreeSave(std::int32_t fruitId) : truitId(fruitId) {
    CompcutSkill();
}

void TechTreeSave::CompcutSkill() {
    const FruitLevelData_PropertyBase* row = PlayerDataMgr::GetFruitLevelData(truitId, TruitLevl);
    // Without a level row the former skills stay in place.
    if (!row) return;
    skillId_Arr = Array<std::int32_t>{row->FruitSkill1ID, row->FruitSkill2ID, row->FruitSkill3ID};
    skillProb_arr = PlayerDataMgr::CompcutSkill(effectOf(row->Skill1Effect), effectOf(row->Skill2Effect),
                                                effectOf(row->Skill3Effect));
}

// Passes on which skill and source are concerned, not the amount, so the receiver has to find the
// amounts itself. Nothing happens while no hook is set.
void TechTreeSave::SynchronizeToSave() const {
    const auto& total = Records().SetStockpileProb;
    if (!total) return;
    for (std::size_t i = 0; i < skillId_Arr.size() && i < skillProb_arr.size(); ++i) {
        // An id of 0 or less marks an empty skill slot.
        if (skillId_Arr[i] <= 0) continue;
        for (const FruitSikllEffect& e : skillProb_arr[i])
            total(static_cast<E_TreeFruitSkill>(skillId_Arr[i]), static_cast<std::int32_t>(e.functionID));
    }
}

TeachersSave::TeachersSave(std::int32_t id) : teacherId(id) {
    CompcutSkill();
}

// The order matters: the old pairs are noted before the arrays are overwritten, the new pairs are
// reported next, and last come the old pairs that are gone.
void TeachersSave::CompcutSkill() {
    const TeacherLevel_PropertyBase* row = PlayerDataMgr::GetTeacherLevData(teacherId, level);
    if (!row) return;
    // A skill the teacher loses at this level must leave the totals too, so its pairs are summed again.
    std::vector<SkillPair> before;
    for (std::size_t i = 0; i < skillId_Arr.size() && i < skillProb_arr.size(); ++i)
        if (skillId_Arr[i] > 0)
            before.emplace_back(skillId_Arr[i], static_cast<std::int32_t>(skillProb_arr[i].functionID));

    skillId_Arr = Array<std::int32_t>{row->Skill1ID, row->Skill2ID, row->Skill3ID};
    skillProb_arr = Array<FruitSikllEffect>{teacherEffect(effectOf(row->Skill1Effect)),
                                            teacherEffect(effectOf(row->Skill2Effect)),
                                            teacherEffect(effectOf(row->Skill3Effect))};
    // Called once the new arrays are stored, so a total summed from this record meets the new
    // values.
    SynchronizeToSave();

    const auto& total = Records().SetTeacherStockpileProb;
    // Repeats the condition of SynchronizeToSave to know which pairs it has just reported; the two
    // must change together.
    std::vector<SkillPair> done;
    for (std::size_t i = 0; i < 3; ++i)
        if (skillId_Arr[i] > 0 && skillProb_arr[i].skillProb != 0)
            done.emplace_back(skillId_Arr[i], static_cast<std::int32_t>(skillProb_arr[i].functionID));
    // With old pairs (5, -1) and (8, 2) and only (5, -1) left, just (8, 2) is reported here.
    // Adding it to done keeps a pair held by two old slots from being reported twice.
    for (const SkillPair& p : before) {
        if (std::find(done.begin(), done.end(), p) != done.end()) continue;
        if (total) total(static_cast<TeacherSkill>(p.first), p.second);
        done.push_back(p);
    }
}

// A skill with amount 0 is skipped; if it had an entry before, CompcutSkill reports it through its
// list of old pairs.
void TeachersSave::SynchronizeToSave() const {
    const auto& total = Records().SetTeacherStockpileProb;
    if (!total) return;
    for (std::size_t i = 0; i < skillId_Arr.size() && i < skillProb_arr.size(); ++i)
        if (skillId_Arr[i] > 0 && skillProb_arr[i].skillProb != 0)
            total(static_cast<TeacherSkill>(skillId_Arr[i]),
                  static_cast<std::int32_t>(skillProb_arr[i].functionID));
}

}  // namespace save
