// The figures of the reception, changing-room and canteen panels.
#include "services/ServicePanelMath.h"

#include <cmath>

#include <fmt/format.h>

#include "core/GlobeFunction.h"
#include "engine/log/Log.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace services {

namespace {

// Picks one numbered column group from a table row. The columns are separate members and k is
// known only at run time, so the macro pastes the number into the names, one case for each group.
// A null row or a k without a group gives nullopt.
template <class Row>
std::optional<LineCosts> groupOf(const Row* r, int k) {
    if (!r) return std::nullopt;
    LineCosts c;
#define QM_LINE_GROUP(n)                         \
    case n:                                      \
        c = {save::BigInteger(r->BasicCost##n),  \
             save::BigInteger(r->Increase##n),   \
             save::BigInteger(r->UnLockCost##n), \
             r->IncreaseRate##n,                 \
             r->UnlockNeedStar##n,               \
             r->Stage1NeedStar##n,               \
             r->Stage2NeedStar##n,               \
             r->Stage3NeedStar##n};              \
        return c;
    switch (k) {
        QM_LINE_GROUP(1)
        QM_LINE_GROUP(2)
        QM_LINE_GROUP(3)
        default:
            break;
    }
    // Only row types that have a BasicCost5 column compile this part, which lets the same template
    // serve rows with three groups. For those, k = 4 or 5 ends at the nullopt below.
    if constexpr (requires { r->BasicCost5; }) {
        switch (k) {
            QM_LINE_GROUP(4)
            QM_LINE_GROUP(5)
            default:
                break;
        }
    }
#undef QM_LINE_GROUP
    return std::nullopt;
}

}  // namespace

std::optional<LineCosts> CashLineCosts(int deskID, int k) {
    return groupOf(CashCheckUpgrade_DataBase::GetPropertyByID(deskID, save::PlayerDataMgr::GetGameChaperId()),
                   k);
}

std::optional<LineCosts> LockerLineCosts(int k) {
    return groupOf(ChangeClothUpgrade_DataBase::GetPropertyByIndex(0, save::PlayerDataMgr::GetGameChaperId()),
                   k);
}

// Thresholds must ascend, because the first match from the end wins. With thresholds 1, 10, 20 and
// coefficients 1, 1.5, 2, level 15 skips 20, stops at 10 and gives 1.5. Missing arrays, a level
// below the first threshold and a matching threshold without a coefficient all give 1, which
// leaves a cost unchanged.
float GradeCoefficient(const tables::NumberArray<int>& thresholds, const tables::NumberArray<float>& coeffs,
                       int level) {
    if (!thresholds || !coeffs) return 1;
    for (int i = static_cast<int>(thresholds->size()) - 1; i >= 0; --i)
        if ((*thresholds)[static_cast<std::size_t>(i)] <= level)
            return i < static_cast<int>(coeffs->size()) ? (*coeffs)[static_cast<std::size_t>(i)] : 1.0f;
    return 1;
}

// Each chapter has its own pair of arrays; a chapter outside 1 to 4 has none and gets the neutral
// 1.
float CashGradeCoefficient(int chapter, int level) {
    const auto& a = AppConst_Data::DataArray;
    switch (chapter) {
        case 1:
            return GradeCoefficient(a.CashcheckGradleArr1, a.CashcheckCoeffiArr1, level);
        case 2:
            return GradeCoefficient(a.CashcheckGradleArr2, a.CashcheckCoeffiArr2, level);
        case 3:
            return GradeCoefficient(a.CashcheckGradleArr3, a.CashcheckCoeffiArr3, level);
        case 4:
            return GradeCoefficient(a.CashcheckGradleArr4, a.CashcheckCoeffiArr4, level);
        default:
            return 1;
    }
}

float LockerGradeCoefficient(int chapter, int level) {
    const auto& a = AppConst_Data::DataArray;
    switch (chapter) {
        case 1:
            return GradeCoefficient(a.LockerGradleArr1, a.LockerCoeffiArr1, level);
        case 2:
            return GradeCoefficient(a.LockerGradleArr2, a.LockerCoeffiArr2, level);
        case 3:
            return GradeCoefficient(a.LockerGradleArr3, a.LockerCoeffiArr3, level);
        case 4:
            return GradeCoefficient(a.LockerGradleArr4, a.LockerCoeffiArr4, level);
        default:
            return 1;
    }
}

save::BigInteger LineUpgradeCost(const LineCosts& c, int level, float grade) {
    // Level 1 pays the plain basic cost times the grade. With basic 100, increase 10, rate 0.5 and
    // grade 2, level 3 has a base of 120 and a factor of 2 × (0.5 × 2 + 1) = 4, hence 480.
    const save::BigInteger base = c.basic + c.increase * (level - 1);
    return core::GlobeFunction::Multiplication(base, grade * (c.rate * static_cast<float>(level - 1) + 1));
}

// The gate sits on the last level before each ten, so it blocks the step to 10, 20 or 30. The 0
// returned elsewhere is what the panel rows read as no gate.
int LineStarNeed(const LineCosts& c, int level) {
    switch (level) {
        case 9:
            return c.stage1;
        case 19:
            return c.stage2;
        case 29:
            return c.stage3;
        default:
            return 0;
    }
}

std::string Throughput(const std::vector<double>& serviceTimes, int lines) {
    double sum = 0;
    for (double t : serviceTimes) sum += t;
    // Guards both divisions: no lines, or service times that add up to nothing.
    if (lines <= 0 || std::fabs(sum) < 1e-6) return "0/m";
    // sum / lines is the mean service time when each line contributes one entry. Times of 10 and
    // 22 on two lines give a mean of 16, then 60 / 16 × 2 = 7.5, shown as "7.5/m".
    double rate = 60.0 / (sum / lines) * lines;
    rate = std::round(rate * 10) / 10;
    if (rate < 0) rate = 0;
    return fmt::format("{}/m", rate);
}

int CanTingTimeBarLength(float base, float reduce, float limit) {
    // With base 5, reduce 0.5 and limit 2, the remainder 3 − 0.5n first drops to 0.2 or below at n
    // = 6, so the result is 7. The bound ends the search when reduce is 0 or too small to close
    // the gap.
    for (int n = 1; n <= 10000; ++n)
        if (base - reduce * static_cast<float>(n) - limit <= 0.2f) return n + 1;
    return 0;
}

std::vector<bool> TimeTrackMarks(int lv, int m) {
    // At or past the top all four are lit here, as the strict comparison below could never light
    // the fourth, whose quarter equals m.
    std::vector<bool> marks(4, lv >= m);
    if (lv >= m) return marks;
    const float q = static_cast<float>(m) * 0.25f;
    // For m = 20 the quarters are 5, 10, 15 and 20: level 5 lights nothing yet, level 6 lights the
    // first.
    for (int k = 0; k < 4; ++k)
        marks[static_cast<std::size_t>(k)] = q * static_cast<float>(k + 1) < static_cast<float>(lv);
    return marks;
}

int CanTingQuarterReached(int lv, int m) {
    if (lv >= m) return 3;
    const float q = static_cast<float>(m) * 0.25f;
    for (int k = 0; k < 3; ++k) {
        const float mark = q * static_cast<float>(k + 1);
        // A quarter counts for the one level whose step crosses or lands on it. With m = 10 the
        // marks are 2.5, 5 and 7.5, so level 3 gives 0, level 5 gives 1, level 8 gives 2 and level
        // 4 gives -1.
        if (static_cast<float>(lv - 1) < mark && mark <= static_cast<float>(lv)) return k;
    }
    return -1;
}

}  // namespace services
