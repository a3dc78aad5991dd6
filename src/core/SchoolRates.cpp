// The rate and bonus formulas; single precision where the game computes in it.
#include "core/SchoolRates.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

#include "core/GlobeMath.h"
#include "engine/log/Log.h"

namespace core {

// The tolerance is a millionth of the larger magnitude. The tiny floor matters at zero: comparing
// 0 with 0 would otherwise ask whether 0 < 0 and fail. Against 0, only values within a few of the
// smallest denormals count as equal.
bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

// With two digits 0.125 becomes 12.5, then 12, and gives 0.12, while 0.375 becomes 37.5, then 38,
// and gives 0.38.
double RoundHalfEven(double value, int digits) {
    const double power = std::pow(10.0, digits);
    return std::nearbyint(value * power) / power;  // the default rounding mode sends halves to even
}

// The two bonuses add up instead of compounding: effect 20, applause 0.1 and grade value 10 give
// (1 + 0.2 + 0.1) × 10 = 13. No campaign counts the same as an effect of 0.
float StudentsPerMinute(std::optional<int> campaignEffect, float applauseRate, int gradeAttribute) {
    float factor = 1;
    if (campaignEffect) factor = 1 + static_cast<float>(*campaignEffect) / 100;
    factor += applauseRate;
    return factor * static_cast<float>(gradeAttribute);
}

double StudentComeInterval(float studentsPerMinute) {
    if (Approximately(studentsPerMinute, 0)) {
        engine::log::Error("除数为0-5");
        return 0;
    }
    // Divided in single precision and only then rounded as a double: 13 students per minute give
    // 4.615, so 4.62 seconds.
    const float interval = 60.0f / studentsPerMinute;
    return RoundHalfEven(interval, 2);
}

double ReceptionStudentsPerMinute(std::span<const float, 3> lineServiceTimes, int lineCount) {
    if (lineCount == 0) {
        engine::log::Error("除数为0-4");
        return 0;
    }
    const float sum = lineServiceTimes[0] + lineServiceTimes[1] + lineServiceTimes[2];
    const float n = static_cast<float>(lineCount);
    // Average service time gives the rate of one line, which is then multiplied by the lines.
    // Times 10, 20 and 0 with two lines average 15 s, so 4 per minute each and 8 in all.
    return RoundHalfEven(60.0f / (sum / n) * n, 2);
}

float CollegeApplauseRate(const std::vector<bool>& praiseHistory, const std::array<int, 5>& percentValues) {
    // An empty history would divide 0 by 0 below.
    if (praiseHistory.empty()) return 0;
    const auto praises = std::count(praiseHistory.begin(), praiseHistory.end(), true);
    const float ratio = static_cast<float>(praises) / static_cast<float>(praiseHistory.size());
    // Searched from the top band down, with lower edges inclusive: 7 praises in 10 give 0.7, which
    // misses 0.8 and meets 0.6, so percentValues[3] applies. A ratio of 1 lands in band 4, so the
    // table's last edge is not read here.
    for (int band = 4; band >= 0; --band)
        if (ratio >= PercentageAllocation[band]) return static_cast<float>(percentValues[band]) / 100;
    return 0;
}

// Just the two summed bonuses and the id are filled in; with no match the result is all zeros, its
// WizardId included.
CourseSkillBonus SumSkillCourseBonus(std::span<const CourseSkillBonus> bonuses, int magicianId) {
    CourseSkillBonus sum;
    for (const CourseSkillBonus& b : bonuses) {
        if (b.WizardId != magicianId) continue;
        sum.WizardId = magicianId;
        sum.PromoteSucBonus += b.PromoteSucBonus;
        sum.MagicValueBonus += b.MagicValueBonus;
    }
    return sum;
}

// Works like tax brackets: each rate applies per 100 stars to the part inside its own bracket.
// With pairs [100, 1] and [200, 2], 150 stars give 1 + 0.5 × 2 = 2. Stars past the last threshold
// add nothing, and an odd trailing value is ignored.
float AdsRevenueBonus(int stars, std::span<const float> revenueCoe) {
    float bonus = 0;
    float lower = 0;
    for (std::size_t k = 0; k + 1 < revenueCoe.size(); k += 2) {
        const float threshold = revenueCoe[k];
        const float rate = revenueCoe[k + 1];
        if (lower < static_cast<float>(stars))
            bonus += (std::min(static_cast<float>(stars), threshold) - lower) / 100 * rate;
        lower = threshold;
    }
    return bonus;
}

// The bonus comes on top of the gold itself, so a bonus of 2 triples it. Zero stars return the
// gold unchanged and unlogged.
BigInteger AdsRevene(const BigInteger& gold, int stars, std::span<const float> revenueCoe) {
    if (stars == 0) return gold;
    const BigInteger result = Multiplication(gold, 1 + AdsRevenueBonus(stars, revenueCoe));
    engine::log::Error("广告收益加成：{}_{}", gold.str(), result.str());
    return result;
}

void Chapter4Wizards::AddwizardIDtOArray(std::span<const int> unlockWuShi) {
    for (int id : unlockWuShi)
        if (std::find(wizardIDArray_Chpater4.begin(), wizardIDArray_Chpater4.end(), id) ==
            wizardIDArray_Chpater4.end())
            wizardIDArray_Chpater4.push_back(id);
    // GetWizardID_Chapter4 draws by this stored length, so it must be refreshed whenever the list
    // changes.
    wizardIDArray_Lenth_Chpater4 = static_cast<int>(wizardIDArray_Chpater4.size());
}

int Chapter4Wizards::GetWizardID_Chapter4(IRandom& random) const {
    if (wizardIDArray_Lenth_Chpater4 < 1) return 10006;
    return wizardIDArray_Chpater4[random.Range(0, wizardIDArray_Lenth_Chpater4)];
}

}  // namespace core
