// Model choice and chapter-4 waves.
#include "world/SpawnRules.h"

#include <vector>

namespace world {

namespace {

// An integer from a to b, both included.
int between(core::IRandom& r, int a, int b) {
    // The integer Range leaves out its upper bound, so the added 1 makes b reachable: between(r,
    // 4, 5) asks for Range(4, 6) and can give 4 or 5.
    return r.Range(a, b + 1);
}

// Draws by index, where the exclusive bound keeps the last index at size - 1. An empty list gives
// 0, the "no model" value, without using up a random number.
int pick(core::IRandom& r, const std::vector<int>& from) {
    return from.empty() ? 0 : from[r.Range(0, static_cast<int>(from.size()))];
}

// The chapter-2 choice by open classrooms; an empty campus falls back to the first-class student.
std::vector<int> chapter2Pool(int n, bool withoutClassRoom) {
    // From two rooms on, each step up to four adds one model, while 10000 and 10002 stay in every
    // non-empty pool.
    if (n >= 4) return {10005, 10004, 10003, 10000, 10002};
    if (n == 3) return {10004, 10003, 10000, 10002};
    if (n == 2) return {10003, 10000, 10002};
    // The flag matters only when no classroom is open: true still offers these two models, false
    // lets the empty list through for the caller to handle.
    if (n == 1 || withoutClassRoom) return {10000, 10002};
    return {};
}

}  // namespace

int GetFakeAiModelID(FakeAi_ModelID rule, int arg, int& studyIndex, const ModelChoiceContext& c) {
    core::IRandom& r = c.random ? *c.random : core::Rand();
    // Both callbacks may be unset: then no magician counts as owned, and the chapter-4 choice is
    // 10006.
    auto owned = [&](int id) { return c.owned && c.owned(id); };
    auto magician = [&] { return c.chapter4Magician ? c.chapter4Magician() : 10006; };
    const int n = c.openClassRooms;
    // Set before any branch, so a path that names no classroom, including one that returns 0,
    // still leaves 1 behind.
    studyIndex = 1;
    switch (rule) {
        case FakeAi_ModelID::FakeData_CashCheck:
            switch (c.chapter) {
                case 1:
                    if (arg == 1) return 10000;
                    studyIndex = 4;
                    return 10003;
                case 2:
                    return arg == 1 ? 10002 : 10000;
                case 3:
                    if (arg == 1) return 10000;
                    studyIndex = 4;
                    return 10011;
                default:
                    return magician();
            }
        case FakeAi_ModelID::FakeData_ChangeCloth:
            return 10000;
        case FakeAi_ModelID::FakeData_ClassRoom: {
            studyIndex = arg;
            switch (c.chapter) {
                case 1: {
                    static constexpr int kModels[8] = {10001, 10001, 10002, 10002,
                                                       10003, 10003, 10004, 10004};
                    // arg counts from 1, so 3 reads entry 2, model 10002. Outside the table the
                    // model is 10000, but studyIndex keeps the arg as given.
                    return arg >= 1 && arg <= 8 ? kModels[arg - 1] : 10000;
                }
                case 2: {
                    static constexpr int kModels[5] = {10002, 10003, 10004, 10005, 10005};
                    return arg >= 1 && arg <= 5 ? kModels[arg - 1] : 10000;
                }
                case 3:
                    return arg < 5 ? 10031 : 10011;
                default:
                    return magician();
            }
        }
        case FakeAi_ModelID::FakeData_LiveRoom:
            switch (c.chapter) {
                case 1:
                    if (n > 6) {
                        // The draw comes before the ownership test: an unowned 10004 turns into
                        // 10003 with classroom 4 and is not drawn again.
                        const int drawn = between(r, 0, 1) == 1 ? 10004 : 10003;
                        if (drawn == 10004 && owned(10004)) {
                            studyIndex = 6;
                            return 10004;
                        }
                        studyIndex = 4;
                        return 10003;
                    }
                    if (n >= 4) {
                        studyIndex = 4;
                        return 10003;
                    }
                    return 0;
                case 2: {
                    const int model = pick(r, chapter2Pool(n, true));
                    // The classroom follows the drawn model and agrees with the chapter-2 table
                    // above: rooms 2 and 3 belong to 10003 and 10004, rooms 4 and 5 to 10005.
                    switch (model) {
                        case 10003:
                            studyIndex = 2;
                            break;
                        case 10004:
                            studyIndex = 3;
                            break;
                        case 10005:
                            studyIndex = between(r, 4, 5);
                            break;
                        default:
                            studyIndex = 1;
                            break;
                    }
                    return model;
                }
                case 3:
                    if (n <= 4) return 0;
                    // With 5 or 6 open classrooms the result is 5 without a draw; with 8 the draw
                    // runs from 5 to 7.
                    studyIndex = n - 1 <= 5 ? 5 : between(r, 5, n - 1);
                    return 10011;
                default:
                    return 0;
            }
        case FakeAi_ModelID::ShoppingEven:
            switch (c.chapter) {
                case 1:
                    return 10003;
                case 2: {
                    const int model = pick(r, chapter2Pool(n, false));
                    return model != 0 ? model : 10000;  // no open classroom: the first-class student
                }
                case 3:
                    return 10000;
                default:
                    return magician();
            }
        case FakeAi_ModelID::FlyHorseEven:
            switch (c.chapter) {
                case 1: {
                    if (n <= 5) return 10001;
                    // The roll must be below the rate: a rate of 30 lets rolls 1 to 29 go on to a
                    // classroom, a rate of 1 or less lets none, and 100 lets all.
                    if (between(r, 1, 99) >= c.flyHorseMoveToClassRate) return 10001;
                    if (n == 6) {
                        // Here the classroom is drawn first and decides the model, with the same
                        // split as the chapter-1 table: 5 and 6 give 10003, 7 and 8 give 10004.
                        studyIndex = between(r, 5, 6);
                        return 10003;
                    }
                    if (n == 7) {
                        studyIndex = between(r, 5, 7);
                        return studyIndex == 7 ? 10004 : 10003;
                    }
                    if (n == 8) {
                        studyIndex = between(r, 5, 8);
                        return studyIndex >= 7 ? 10004 : 10003;
                    }
                    return 10001;
                }
                case 2:
                    return 10002;
                case 3:
                    studyIndex = between(r, 1, n);
                    return studyIndex < 5 ? 10031 : 10011;
                default:
                    studyIndex = n == 2 ? between(r, 1, 2) : n >= 3 ? between(r, 1, 4) : 1;
                    return magician();
            }
        case FakeAi_ModelID::FakeData_Shop: {
            if (c.chapter == 4) return magician();
            std::vector<int> from;
            for (int id : {10003, 10004, 10005})
                if (owned(id)) from.push_back(id);
            // These two need no ownership, so the list is never empty and this rule cannot return
            // 0 through pick.
            from.push_back(10000);
            from.push_back(10002);
            return pick(r, from);
        }
    }
    // Every case above returns, so only a rule value outside the enum gets here.
    return 0;
}

// Each pair multiplies to 60 seconds: 4 x 15, 6 x 10, 12 x 5. Keep that product when changing a
// row, or the waves no longer fill one minute.
Chapter4Waves Chapter4WaveSetUp(int r) {
    if (r <= 9) return {4, 15};
    if (r <= 29) return {6, 10};
    return {12, 5};
}

// The random extra student keeps the average at r per minute. For r = 10 and 6 waves, q is 1 and m
// is 4, so a wave has 1 student, or 2 with chance 4/6: about 10 over the six waves.
int GetGenCount_Chapter4(int r, int waves, core::IRandom& random) {
    if (waves <= 0) return 0;
    const int q = r / waves;
    const int m = r % waves;
    int size = q;
    // Without the test of m, a draw of exactly 0 would add a student to an even split. The casts
    // keep the fraction, which integer division would cut to 0.
    if (m != 0 && random.Range(0.0f, 1.0f) <= static_cast<float>(m) / static_cast<float>(waves)) size += 1;
    return size;
}

}  // namespace world
