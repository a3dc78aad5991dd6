// The daily divination's period rule at reset hours 5 and 0, the countdown, and the weighted draw.
#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/Random.h"
#include "progression/DailyDivinationMgr.h"

namespace {

using core::MakeDateTime;
using progression::DailyDivinationMgr;

// Checks two rules of the divination without booting the game: when a new period begins, and which
// index a roll picks from a list of weights. A period runs from one reset hour to the next, so
// with reset hour 5 a draw at 06:00 lasts until 05:00 the next day, past midnight. A negative hour
// turns new periods off, even eight days later. The draw test replaces the global generator and
// must hand it back at its end.
TEST(DailyDivinationPeriod, ANewPeriodBeginsAtTheResetHour) {
    struct Case {
        core::DateTime last, now;
        int reset;
        bool fresh;
        const char* what;
    };
    const Case cases[] = {
        {MakeDateTime(2026, 5, 1, 4, 0, 0), MakeDateTime(2026, 5, 1, 4, 59, 0), 5, false,
         "04:00 draw, before 05:00"},
        {MakeDateTime(2026, 5, 1, 4, 0, 0), MakeDateTime(2026, 5, 1, 5, 0, 0), 5, true,
         "04:00 draw, at 05:00"},
        {MakeDateTime(2026, 5, 1, 6, 0, 0), MakeDateTime(2026, 5, 1, 23, 0, 0), 5, false,
         "06:00 draw, same day"},
        {MakeDateTime(2026, 5, 1, 6, 0, 0), MakeDateTime(2026, 5, 2, 4, 59, 0), 5, false,
         "06:00 draw, next 04:59"},
        {MakeDateTime(2026, 5, 1, 6, 0, 0), MakeDateTime(2026, 5, 2, 5, 0, 0), 5, true,
         "06:00 draw, next 05:00"},
        {MakeDateTime(2026, 4, 30, 6, 0, 0), MakeDateTime(2026, 5, 1, 1, 0, 0), 5, true, "a month change"},
        {MakeDateTime(2026, 5, 1, 23, 0, 0), MakeDateTime(2026, 5, 1, 23, 59, 0), 0, false,
         "midnight reset, same day"},
        {MakeDateTime(2026, 5, 1, 23, 0, 0), MakeDateTime(2026, 5, 2, 0, 1, 0), 0, true,
         "midnight reset, next day"},
        {MakeDateTime(2026, 5, 1, 23, 0, 0), MakeDateTime(2026, 5, 9, 0, 1, 0), -1, false,
         "a negative hour: never"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyDivinationMgr::IsNewPeriod(c.last, c.now, c.reset), c.fresh) << c.what;
}

// Scripted rolls: each Range call answers the next value.
class ScriptedRandom final : public core::IRandom {
public:
    int next = 0;
    // The bounds are ignored and the value stays until the test changes it, so the test itself
    // must keep it below the sum of the weights.
    int Range(int, int) override { return next; }
    float Range(float min, float) override { return min; }
};

TEST(DailyDivinationDraw, WeightsOfTenThirtySixtySplitTheRolls) {
    ScriptedRandom random;
    core::SetRand(&random);
    DailyDivinationMgr draw;
    struct Case {
        int roll, index;
    };
    // The running sums are 10, 40 and 100, and a roll belongs to the first sum above it: 9 gives
    // index 0, 10 and 39 give 1, 40 and 99 give 2.
    for (const Case c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{39, 1}, Case{40, 2}, Case{99, 2}}) {
        // Set anew for each roll, so that no case depends on what the draw before it left in the
        // list.
        draw.weights = {10, 30, 60};
        random.next = c.roll;
        EXPECT_EQ(draw.RandomByWeight(), c.index) << c.roll;
    }
    draw.weights = {0, 0};
    EXPECT_EQ(draw.RandomByWeight(), -1) << "nothing to draw";
    draw.weights.clear();
    EXPECT_EQ(draw.RandomByWeight(), -1);
    // The generator lives on this test's stack, so the global pointer must be cleared before it
    // goes. The checks above are EXPECTs, which don't end the test when they fail, so this line is
    // still reached.
    core::SetRand(nullptr);
}

}  // namespace
