// Arrival rates, the applause bands, the reception desk's rate and the advert-reward bonus.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "LogCapture.h"
#include "ScriptedRandom.h"
#include "core/SchoolRates.h"

namespace {

const std::array<int, 5> kPercents = {-10, -5, 10, 20, 30};

// Puts the praises first and the rest after them; yes must not exceed total, or the loop writes
// past the end.
std::vector<bool> praises(int yes, int total) {
    std::vector<bool> history(total, false);
    for (int i = 0; i < yes; ++i) history[i] = true;
    return history;
}

TEST(SchoolRates, ArrivalRateAndInterval) {
    const float applause = core::CollegeApplauseRate(praises(1, 2), kPercents);  // ratio 0.5: 10 %
    EXPECT_FLOAT_EQ(applause, 0.1f);
    const float rate = core::StudentsPerMinute(std::nullopt, applause, 12);
    // 12 × 1.1 = 13.2 a minute, and 60 / 13.2 = 4.545 s, rounded to 4.55.
    EXPECT_FLOAT_EQ(rate, 13.2f);
    EXPECT_DOUBLE_EQ(core::StudentComeInterval(rate), 4.55);
    // The two bonuses add up before they apply: 10 × (1 + 0.5 - 0.05) = 14.5, where multiplying
    // them in turn would give 14.25.
    EXPECT_FLOAT_EQ(core::StudentsPerMinute(50, -0.05f, 10), 14.5f);
    EXPECT_DOUBLE_EQ(core::StudentComeInterval(8), 7.5);
}

TEST(SchoolRates, AZeroRateGivesNoInterval) {
    LogCapture log;
    EXPECT_EQ(core::StudentComeInterval(0), 0);
    // A bonus of -100 % brings the rate to 0, which returns 0 and logs instead of dividing.
    EXPECT_EQ(core::StudentComeInterval(core::StudentsPerMinute(-100, 0, 10)), 0);
    EXPECT_EQ(log.ErrorsWith("除数为0-5"), 2);
}

TEST(SchoolRates, ApplauseBandsIncludeTheirLowerEdge) {
    struct Case {
        int yes, total;
        float rate;
    };
    // 79 of 100 stays in the 0.6 band, while 4 of 5 reaches 0.8 exactly and gets the top rate.
    const Case cases[] = {{4, 5, 0.3f},   {79, 100, 0.2f}, {3, 5, 0.2f}, {2, 5, 0.1f},
                          {1, 5, -0.05f}, {0, 5, -0.1f},   {5, 5, 0.3f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(core::CollegeApplauseRate(praises(c.yes, c.total), kPercents), c.rate) << c.yes;
    // No history gives 0, not the -10 % of the lowest band.
    EXPECT_EQ(core::CollegeApplauseRate({}, kPercents), 0);
}

TEST(SchoolRates, ReceptionDeskRateFromItsFirstThreeLines) {
    LogCapture log;
    const std::array<float, 3> twoLines = {4, 6, 0};
    // The times are averaged first: (4 + 6) / 2 = 5, then 2 × 60 / 5 = 24. Adding each line's own
    // rate would give 25.
    EXPECT_DOUBLE_EQ(core::ReceptionStudentsPerMinute(twoLines, 2), 24);
    const std::array<float, 3> three = {7, 7, 7};
    EXPECT_DOUBLE_EQ(core::ReceptionStudentsPerMinute(three, 3), 25.71);
    EXPECT_EQ(core::ReceptionStudentsPerMinute(twoLines, 0), 0);
    EXPECT_EQ(log.ErrorsWith("除数为0-4"), 1);
}

TEST(SchoolRates, RoundingSendsHalvesToEven) {
    EXPECT_DOUBLE_EQ(core::RoundHalfEven(2.5, 0), 2);
    EXPECT_DOUBLE_EQ(core::RoundHalfEven(3.5, 0), 4);
    // 0.125 is exact in binary, so this is a true tie.
    EXPECT_DOUBLE_EQ(core::RoundHalfEven(0.125, 2), 0.12);
}

TEST(SchoolRates, AdvertRewardGrowsWithStarsBySegments) {
    // Pairs of star limit and bonus per 100 stars. 200 stars give 0.5 + 0.2 = 0.7; 400 stop at the
    // last limit, 300, and give 0.5 + 2 × 0.2 = 0.9.
    const std::vector<float> coe = {100, 0.5f, 300, 0.2f};
    EXPECT_FLOAT_EQ(core::AdsRevenueBonus(200, coe), 0.7f);
    EXPECT_FLOAT_EQ(core::AdsRevenueBonus(50, coe), 0.25f);
    EXPECT_FLOAT_EQ(core::AdsRevenueBonus(400, coe), 0.9f);
    EXPECT_FLOAT_EQ(core::AdsRevenueBonus(400, {}), 0);

    LogCapture log;
    EXPECT_EQ(core::AdsRevene(1000, 200, coe), 1700);
    EXPECT_EQ(log.ErrorsWith("广告收益加成：1000_1700"), 1);
    EXPECT_EQ(core::AdsRevene(1000, 0, coe), 1000);
    EXPECT_EQ(log.Lines().size(), 1u);  // no stars, no bonus and no line
}

TEST(SchoolRates, SkillBonusesSumPerMagician) {
    const std::vector<core::CourseSkillBonus> list = {
        {7, 5, 100, 7, 3, 9}, {8, 1, 1, 8, 0, 0}, {7, 2, 50, 7, 1, 1}};
    // Only the second and third values are summed, 5 + 2 and 100 + 50; the last three stay 0
    // although the inputs hold numbers there.
    EXPECT_EQ(core::SumSkillCourseBonus(list, 7), (core::CourseSkillBonus{7, 7, 150, 0, 0, 0}));
    EXPECT_EQ(core::SumSkillCourseBonus(list, 99), core::CourseSkillBonus{});
}

TEST(SchoolRates, ChapterFourWizardsStartAtTheDefault) {
    core::Chapter4Wizards wizards;
    EXPECT_EQ(wizards.GetWizardID_Chapter4(), 10006);
    wizards.AddwizardIDtOArray(std::vector<int>{3, 5});
    wizards.AddwizardIDtOArray(std::vector<int>{5, 9});
    EXPECT_EQ(wizards.Ids(), (std::vector<int>{3, 5, 9}));
    // The scripted draw 2 falls in the range 0 to 3, upper end excluded, and so picks the third
    // id.
    ScriptedRandom pick({2});
    EXPECT_EQ(wizards.GetWizardID_Chapter4(pick), 9);
    EXPECT_EQ(pick.Ranges().back(), std::make_pair(0, 3));
}

}  // namespace
