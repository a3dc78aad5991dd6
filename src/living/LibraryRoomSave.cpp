// The library record's income, study countdown and prices from the library tables.
#include "living/LibraryRoomSave.h"

#include <algorithm>
#include <cmath>

#include "core/GlobeFunction.h"
#include "core/SchoolRates.h"
#include "core/UpgradeChecks.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/APPConst.h"
#include "tables/TableFamilies.h"

namespace living {

using save::BigInteger;

namespace {

// Rows count from 0 and stages from 1: row k belongs to stage k + 1.
const LibraryRoomStage_Property* stageRow(int k) {
    return LibraryRoomStage_DataBase::GetPropertyByIndex(k);
}

}  // namespace

void ComputeIncome(save::LibraryRoomSave& save) {
    const LibraryRoomBasic_Property* basic = LibraryRoomBasic_DataBase::GetPropertyByIndex(0);
    // Without the basic row the old Income_new stays as it was.
    if (!basic) return;
    const int c = basic->RequireUpgradeTimes;
    BigInteger income = basic->BasicTuition;
    for (int k = 0; k < save.Stage; ++k) {
        const LibraryRoomStage_Property* row = stageRow(k);
        if (!row) break;
        int added = 0;
        // Block k covers levels k * c up to k * c + c - 1. With c = 10, stage 2 and level 12,
        // block 0 adds ten steps and its bonus, then block 1 adds two steps and returns at j = 12
        // without a bonus.
        for (int j = k * c; j < k * c + c; ++j) {
            if (j >= save.level) {
                save.Income_new = income;
                return;
            }
            income += row->IncreaseTuition;
            ++added;
        }
        // A block cut short by the level has already returned above. With c at zero or less the
        // loop adds nothing and the bonus still counts.
        if (added == std::max(c, 0)) income += row->PromoteTuition;
    }
    save.Income_new = income;
}

void ComputeServerTime(save::LibraryRoomSave& save) {
    const LibraryRoomStudyTime_Property* row = LibraryRoomStudyTime_DataBase::GetPropertyByIndex(0);
    if (!row) return;
    const std::optional<int> bound = core::ServiceTimeBound(row->StudyTime, row->ReduceTime, row->LimitTime);
    if (!bound)
        engine::log::Error("LibraryRoomStudyTime: the study time {} never reaches its limit {} (reduce {})",
                           row->StudyTime, row->LimitTime, row->ReduceTime);
    save.ServiceTimeMaxLev = bound.value_or(1);
    // The limit is a floor: once the reductions pass it, further levels change nothing. With a
    // study time of 20, a reduction of 0.5 and level 4 the result is 18.
    const float t = std::max(row->LimitTime, row->StudyTime - row->ReduceTime * static_cast<float>(save.ServiceTimeLevel));
    save.nowServerTime = static_cast<float>(core::RoundHalfEven(t, 1));
}

BigInteger LibraryLevelPrice(int level, int stage) {
    const LibraryRoomBasic_Property* basic = LibraryRoomBasic_DataBase::GetPropertyByIndex(0);
    if (!basic) return 0;
    if (level % 10 == 9) {
        // The clamp maps stages 1 to 10 onto rows 0 to 9; stage 0 uses the first row and anything
        // above 10 the last.
        const LibraryRoomStage_Property* row = stageRow(std::clamp(stage, 1, 10) - 1);
        return row ? BigInteger(row->ProteClassCost) : BigInteger(0);
    }
    auto inc = [](int k) {
        const LibraryRoomStage_Property* row = stageRow(k);
        return row ? BigInteger(row->IncreaseCost) : BigInteger(0);
    };
    BigInteger price = basic->BasicCost;
    if (level < 10) return price + level * inc(0);
    const int blocks = std::min(level / 10, 10);
    // Nine steps per full block, because the tenth level is the promotion with its own price.
    // Level 23 costs the base plus 9 steps of row 0, 9 of row 1 and 3 of row 2. From level 100 on
    // the blocks stop at ten and no remainder is added, so the price stays flat.
    for (int k = 0; k < blocks; ++k) price += 9 * inc(k);
    if (level < 100) price += (level % 10) * inc(level / 10);
    return price;
}

BigInteger LibraryTimePrice(int timeLevel, int chapter) {
    const LibraryRoomStudyTime_Property* row = LibraryRoomStudyTime_DataBase::GetPropertyByIndex(0);
    if (!row) return 0;
    const int l = timeLevel;
    const float coefficient = tables::GradeCoefficient(tables::GradeKind::Class, chapter, l);
    // Level 1 pays the plain basic cost. Level 3 pays (basic + 2 * Increase) * (1 + 2 *
    // IncreaseRate), then times the grade coefficient.
    const BigInteger base = BigInteger(row->BasicStudyCost) + (l - 1) * BigInteger(row->Increase);
    const BigInteger scaled =
        core::GlobeFunction::Multiplication(base, 1 + row->IncreaseRate * static_cast<float>(l - 1));
    return core::GlobeFunction::Multiplication(scaled, coefficient);
}

void RegisterLibraryRules() {
    // The save code calls through these pointers; both functions write their results straight into
    // the record they are given.
    save::PlayerDataHooks& hooks = save::PlayerDataMgr::Hooks();
    hooks.LibraryComputeIncome = &ComputeIncome;
    hooks.LibraryComputeServerTime = &ComputeServerTime;
}

}  // namespace living
