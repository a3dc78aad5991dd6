// The daily-divination threshold, the grade coefficient and the tuning-array guard.
#include "tables/APPConst.h"

#include "engine/log/Log.h"
#include "tables/GameLink.h"
#include "tables/TableFamilies.h"

// Derives a few tuning results from the loaded constants. The divination threshold follows a flag
// fetched through a link, the grade coefficient is looked up by facility, chapter and level, and
// the retain values are copied over the normal ones in the shared tables, so later readers get
// them without asking for the flag.
int APPConst::unlockDailyDivin() {
    auto& link = tables::Link().retainOfflinepRatio240;
    std::optional<bool> flag = link ? link() : std::nullopt;
    return flag.value_or(false) ? 6 : 7;
}

namespace tables {

float GradeCoefficient(GradeKind kind, int chapter, int level) {
    const AppConst_Property& c = AppConst_Data::DataArray;
    const NumberArray<int32_t>* thresholds = nullptr;
    const NumberArray<float>* coefficients = nullptr;
    // Sets both pointers together or neither, so the test of thresholds below covers coefficients
    // too.
    auto pick = [&](const auto& g1, const auto& k1, const auto& g2, const auto& k2, const auto& g3,
                    const auto& k3, const auto& g4, const auto& k4) {
        switch (chapter) {
            case 1:
                thresholds = &g1, coefficients = &k1;
                break;
            case 2:
                thresholds = &g2, coefficients = &k2;
                break;
            case 3:
                thresholds = &g3, coefficients = &k3;
                break;
            case 4:
                thresholds = &g4, coefficients = &k4;
                break;
            default:
                break;
        }
    };
    switch (kind) {
        case GradeKind::Cashcheck:
            pick(c.CashcheckGradleArr1, c.CashcheckCoeffiArr1, c.CashcheckGradleArr2, c.CashcheckCoeffiArr2,
                 c.CashcheckGradleArr3, c.CashcheckCoeffiArr3, c.CashcheckGradleArr4, c.CashcheckCoeffiArr4);
            break;
        case GradeKind::Class:
            pick(c.ClassGradleArr1, c.ClassCoeffiArr1, c.ClassGradleArr2, c.ClassCoeffiArr2,
                 c.ClassGradleArr3, c.ClassCoeffiArr3, c.ClassGradleArr4, c.ClassCoeffiArr4);
            break;
        case GradeKind::Locker:
            pick(c.LockerGradleArr1, c.LockerCoeffiArr1, c.LockerGradleArr2, c.LockerCoeffiArr2,
                 c.LockerGradleArr3, c.LockerCoeffiArr3, c.LockerGradleArr4, c.LockerCoeffiArr4);
            break;
    }
    if (!thresholds || !*thresholds) return 1.0f;
    const NumberArray<int32_t>& t = **thresholds;
    // Counts down with an unsigned index, so the decrement sits in the test. The thresholds must
    // ascend: with 1, 10 and 25, level 12 skips 25, stops at 10 and takes coefficient 1, counted
    // from 0.
    for (size_t i = t.size(); i-- > 0;) {
        if (t[i] <= level) return TuningAt(*coefficients, i, 1.0f, "grade coefficient");
    }
    return 1.0f;
}

// Copies values rather than scaling them, so a repeated call changes nothing further.
void ApplyRetainOfflineValues() {
    AppConst_Property& c = AppConst_Data::DataArray;
    c.OfflineClassRoomCoe = c.retainClassRoomCoe240;
    c.OfflineClassRoomChapter4Coe = c.retainRoomChapter4Coe240;
    if (!ShopMallAdmin_Data::DataArray.empty())
        ShopMallAdmin_Data::DataArray[0].IncomePro = c.retainOfflinepRatio240;
}

// Kept out of the template so that the header needs no log include.
void LogTuningOutOfRange(const char* what, size_t index, size_t size) {
    engine::log::Error("AppConst {}: entry {} missing (array has {})", what, index, size);
}

}  // namespace tables
