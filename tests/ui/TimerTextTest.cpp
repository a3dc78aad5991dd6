// The countdown and percentage texts of the tips popup, the glory panel and the home page's slots.
#include <gtest/gtest.h>

#include <string>

#include "core/GlobeFormat.h"
#include "ui/HomePagePanel.h"
#include "ui/InstituteGloryPanel.h"
#include "ui/TipsMgr.h"

namespace {

// Whole hours are cut off, not carried into the minutes: 3700 seconds is 1:01:40 and shows 01:40.
// Negative time shows as zero.
TEST(TimerTextTest, MinutesAndSecondsDropTheHours) {
    const std::pair<int, const char*> cases[] = {{-5, "00:00"}, {0, "00:00"},    {9, "00:09"},
                                                 {61, "01:01"}, {3599, "59:59"}, {3700, "01:40"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(ui::CompuetTimeToString(seconds), text) << seconds;
}

TEST(TimerTextTest, HoursMinutesAndSecondsKeepTwoDigitsBelowTenHours) {
    // 35999 and 36000 sit on either side of the change from a padded to a natural two-digit hour.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"}, {3725, "01:02:05"}, {35999, "09:59:59"}, {36000, "10:00:00"}, {43509, "12:05:09"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(core::TimeChengToSting(seconds), text) << seconds;
}

TEST(TimerTextTest, TheTipsCountdownShowsZerosOnceTimeIsOut) {
    EXPECT_EQ(ui::TipsCountdownText(-1), "00:00:00");
    EXPECT_EQ(ui::TipsCountdownText(0), "00:00:00");
    // The fraction is dropped, not rounded up to 06.
    EXPECT_EQ(ui::TipsCountdownText(3725.9), "01:02:05");
    // Hours run on past a day: 90061 = 25 * 3600 + 61.
    EXPECT_EQ(ui::TipsCountdownText(90061), "25:01:01");
}

TEST(TimerTextTest, GloryPercentRoundsHalvesToEven) {
    // The two halves work as a pair: rounding halves up would turn 12.5 into 13, and cutting off
    // the fraction would turn 13.5 into 13.
    EXPECT_EQ(ui::InstituteGloryPanel::Percent(1, 8), 12);     // 12.5
    EXPECT_EQ(ui::InstituteGloryPanel::Percent(27, 200), 14);  // 13.5
    EXPECT_EQ(ui::InstituteGloryPanel::Percent(50, 50), 100);
    EXPECT_EQ(ui::InstituteGloryPanel::Percent(1, 3), 33);
    // A total of zero must give 0 instead of a division by zero.
    EXPECT_EQ(ui::InstituteGloryPanel::Percent(0, 0), 0);
}

TEST(TimerTextTest, SlotTextsCarryTheirColours) {
    // The argument is already a percentage, not a fraction of 1.
    EXPECT_EQ(ui::PercentText(12.5f), "<color=#447B02>12.5%</color>");
    EXPECT_EQ(ui::RedTimeText("01:00:00"), "<color=#CD372C>01:00:00</color>");
}

TEST(TimerTextTest, DivinationTimeLeftCountsFromTheDraw) {
    // A 30-minute buff drawn 10 minutes ago has 20 left, however often the page is opened.
    EXPECT_FLOAT_EQ(ui::DivinationRemaining(1800, 600), 1200);
    EXPECT_FLOAT_EQ(ui::DivinationRemaining(1800, 600), 1200);
    // Only the sign is fixed once the buff has run out, not how far below zero it goes.
    EXPECT_LE(ui::DivinationRemaining(1800, 7200), 0);
    EXPECT_FLOAT_EQ(ui::DivinationRemaining(1800, -30), 1800);  // a clock set back adds nothing
}

}  // namespace
