// Student-flow rates and school-wide bonuses, as formulas over the values the save and tables supply.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/BigInt.h"
#include "core/Random.h"

namespace core {

// The value record of one opened course skill.
struct CourseSkillBonus {
    int WizardId = 0;
    int PromoteSucBonus = 0;
    int MagicValueBonus = 0;
    int AddWizardID = 0;
    int AddCapacityWizardID = 0;
    int AddWorperCapacityProb = 0;
    bool operator==(const CourseSkillBonus&) const = default;
};

// Band edges of the praise ratio.
inline constexpr std::array<float, 6> PercentageAllocation = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};

// Students per minute: (1 + campaign effect % + applause rate) × the grade's students per minute.
float StudentsPerMinute(std::optional<int> campaignEffect, float applauseRate, int gradeAttribute);

// Seconds between two arrivals, two decimals; a rate of about 0 logs "除数为0-5" and gives 0.
double StudentComeInterval(float studentsPerMinute);

// Students per minute that a reception desk serves: the service times of its first three lines (0 for a
// line it lacks) and its line count; no lines logs "除数为0-4" and gives 0.
double ReceptionStudentsPerMinute(std::span<const float, 3> lineServiceTimes, int lineCount);

// The applause bonus as a fraction: the praise ratio's band picks one of the five percent values.
float CollegeApplauseRate(const std::vector<bool>& praiseHistory, const std::array<int, 5>& percentValues);

// The summed bonus of one magician over a list of course-skill bonuses.
CourseSkillBonus SumSkillCourseBonus(std::span<const CourseSkillBonus> bonuses, int magicianId);

// The advert-reward bonus of a star count over [threshold, rate] pairs with ascending thresholds.
float AdsRevenueBonus(int stars, std::span<const float> revenueCoe);
// Gold raised by that bonus; logs "广告收益加成：{gold}_{result}".
BigInteger AdsRevene(const BigInteger& gold, int stars, std::span<const float> revenueCoe);

// Magician ids that chapter-4 background students wear, gathered as chapter-4 classrooms open.
class Chapter4Wizards {
public:
    // Appends the ids not yet present.
    void AddwizardIDtOArray(std::span<const int> unlockWuShi);
    // A random id of the list; 10006 while it is empty.
    int GetWizardID_Chapter4(IRandom& random = Rand()) const;
    const std::vector<int>& Ids() const { return wizardIDArray_Chpater4; }

private:
    std::vector<int> wizardIDArray_Chpater4;
    int wizardIDArray_Lenth_Chpater4 = 0;
};

// Unity-style approximate float equality, as the engine's tolerance has it.
bool Approximately(float a, float b);

// value rounded to `digits` decimals, halves to even.
double RoundHalfEven(double value, int digits);

}  // namespace core
