// The classroom upgrade panel's prices and study-time figures.
#include "classrooms/ClassRoomUpgradeCosts.h"

#include <algorithm>

#include "core/UpgradeChecks.h"
#include "services/ServicePanelMath.h"
#include "tables/APPConst.h"
#include "tables/TableFamilies.h"

namespace classrooms {

// Turns classroom table rows into the prices and study-time figures that the upgrade panel shows
// and charges. ClassRoomRamp gathers one classroom's rows into a LevelRamp, and LevelCost prices a
// level from that alone, while the study-time functions pass their row or level on to shared
// service formulas. Nothing here keeps state between calls.
save::BigInteger LevelCost(const LevelRamp& ramp, int level) {
    const int k = level / 10, r = level % 10;
    if (r == 9) return ramp.breakthrough;
    if (level < 10) return ramp.basic + ramp.increase[0] * r;
    save::BigInteger sum = 0;
    // Level 23 has k = 2 and r = 3, so it costs basic + 9 × (increase[0] + increase[1]) + 3 ×
    // increase[2].
    for (int j = 0; j < k && j < 10; ++j) sum += ramp.increase[static_cast<std::size_t>(j)];
    save::BigInteger cost = ramp.basic + sum * 9;
    // From level 100 on, k is 10 or more and would index past the ten entries.
    if (level <= 99) cost += ramp.increase[static_cast<std::size_t>(k)] * r;
    return cost;
}

std::optional<LevelRamp> ClassRoomRamp(int classRoomID, int level) {
    const auto* basic = ClassRoomBasic_DataBase::GetPropertyByID(classRoomID, -1);
    if (!basic) return std::nullopt;
    LevelRamp ramp;
    ramp.basic = basic->BasicCost;
    for (int j = 0; j < 10; ++j) {
        // Ten rows per classroom, counted from ID 1: classroom 2 reads indexes 10 to 19.
        const auto* row = ClassRoomStage_DataBase::GetPropertyByIndex((classRoomID - 1) * 10 + j, -1);
        if (!row) return std::nullopt;
        ramp.increase[static_cast<std::size_t>(j)] = row->IncreaseCost;
    }
    // Level 37 gives stage 4; level 100 would give 11 and is held at 10.
    const int stage = std::clamp(level / 10 + 1, 1, 10);
    if (const auto* row = ClassRoomStage_DataBase::GetPropertyByIndex((classRoomID - 1) * 10 + stage - 1, -1))
        ramp.breakthrough = row->ProteClassCost;
    return ramp;
}

std::optional<int> StudyTimeLevelCount(const ClassRoomStudyTime_PropertyBase& row) {
    return core::ServiceTimeBound(row.StudyTime, row.ReduceTime, row.LimitTime);
}

save::BigInteger StudyTimeCost(const ClassRoomStudyTime_PropertyBase& row, int level, int chapter) {
    services::LineCosts costs;
    costs.basic = row.BasicStudyCost;
    costs.increase = row.Increase;
    costs.rate = row.IncreaseRate;
    return services::LineUpgradeCost(costs, level,
                                     tables::GradeCoefficient(tables::GradeKind::Class, chapter, level));
}

// The canteen's time bar lights and pays its marks by the same rule.
std::vector<bool> StudyTimeMarks(int level, int n) {
    return services::TimeTrackMarks(level, n);
}

int StudyTimeMarkReached(int level, int n) {
    return services::CanTingQuarterReached(level, n);
}

}  // namespace classrooms
