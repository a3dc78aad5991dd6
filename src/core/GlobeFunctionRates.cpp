// Student-flow rates, the applause bonus, advert rewards and the chapter-4 magician list, read from the
// save and the tables and computed by the shared formulas.
#include <vector>

#include "core/GlobeFunction.h"
#include "core/SchoolRates.h"
#include "save/PlayerDataMgr.h"
#include "tables/TableFamilies.h"

namespace core {

using save::PlayerDataMgr;

float GlobeFunction::GetCollegeApplauseRate() {
    save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    if (!c) return 0;
    const int max = AppConst_Data::DataArray.MaximumEvaluationStorage;
    for (const save::EvaluationSystem& reserved : c->EvaluaReserveList)
        if (int(c->PlayerPriseList.size()) > max) c->PlayerPriseList.push_back(reserved.isPrise);
    c->EvaluaReserveList.clear();
    const auto& k = AppConst_Data::DataArray;
    return CollegeApplauseRate(c->PlayerPriseList, {k.PercentValue1, k.PercentValue2, k.PercentValue3,
                                                    k.PercentValue4, k.PercentValue5});
}

float GlobeFunction::CalculateStudentsPerMinute() {
    std::optional<int> effect;
    if (CurrentActivituId != 0)
        if (const auto* row = CampaignActivity_DataBase::GetPropertyByID(CurrentActivituId))
            effect = row->Effect;
    const save::Chapter* c = PlayerDataMgr::GetChapter(-1);
    const auto* grade =
        InstituteOfPhilosophy_DataBase::GetPropertyByID(c ? c->recruitInfo.SchoolConceptGrade : 1);
    return StudentsPerMinute(effect, GetCollegeApplauseRate(), grade ? grade->Attribute : 0);
}

double GlobeFunction::GetStudentConmeInterval() {
    return StudentComeInterval(CalculateStudentsPerMinute());
}

BigInteger GlobeFunction::GetAdsRevene(const BigInteger& gold) {
    const int stars = PlayerDataMgr::GetSchoolStar(-1);
    const auto* row = AdsRevenue_DataBase::GetPropertyByID(PlayerDataMgr::GetGameChaperId());
    static const std::vector<float> kNone;
    const std::vector<float>& pairs = row && row->revenueCoe ? *row->revenueCoe : kNone;
    return AdsRevene(gold, stars, pairs);
}

void GlobeFunction::AddwizardIDtOArray(int classroomID) {
    const auto* row = ClassRoomBasic_DataBase::GetPropertyByID(classroomID);
    if (!row || !row->UnlockWuShi) return;
    chapter4Wizards.AddwizardIDtOArray(*row->UnlockWuShi);
}

int GlobeFunction::GetWizardID_Chapter4() {
    return chapter4Wizards.GetWizardID_Chapter4();
}

int GlobeFunction::GetAiDir(int n) {
    return n >= 1 && n <= 4 ? n : 1;
}

}  // namespace core
