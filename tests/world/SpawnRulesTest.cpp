// The spawner's arithmetic: model and study classroom by rule and chapter, and the chapter-4 waves.
#include <gtest/gtest.h>

#include <vector>

#include "../core/ScriptedRandom.h"
#include "world/SpawnRules.h"

namespace {

using world::FakeAi_ModelID;
using world::GetFakeAiModelID;
using world::ModelChoiceContext;

// A generator whose float draws are given too.
class Draws final : public core::IRandom {
public:
    Draws(std::vector<int> ints, float f = 0) : ints_(std::move(ints)), f_(f) {}
    int Range(int min, int max) override {
        return max <= min ? min : min + ints_[next_++ % ints_.size()] % (max - min);
    }
    float Range(float, float) override { return f_; }

private:
    std::vector<int> ints_;
    float f_;
    size_t next_ = 0;
};

struct ModelCase {
    FakeAi_ModelID rule;
    int chapter, arg, open;
    std::vector<int> draws;
    int model, study;
};

TEST(SpawnRules, ModelAndStudyClassroomByRule) {
    const ModelCase cases[] = {
        {FakeAi_ModelID::FakeData_CashCheck, 1, 1, 3, {0}, 10000, 1},
        {FakeAi_ModelID::FakeData_CashCheck, 1, 2, 3, {0}, 10003, 4},
        {FakeAi_ModelID::FakeData_CashCheck, 2, 1, 3, {0}, 10002, 1},
        {FakeAi_ModelID::FakeData_CashCheck, 3, 2, 3, {0}, 10011, 4},
        {FakeAi_ModelID::FakeData_CashCheck, 4, 1, 3, {0}, 10020, 1},
        {FakeAi_ModelID::FakeData_ClassRoom, 1, 7, 8, {0}, 10004, 7},
        {FakeAi_ModelID::FakeData_ClassRoom, 1, 9, 8, {0}, 10000, 9},
        {FakeAi_ModelID::FakeData_ClassRoom, 2, 4, 5, {0}, 10005, 4},
        {FakeAi_ModelID::FakeData_ClassRoom, 3, 4, 5, {0}, 10031, 4},
        {FakeAi_ModelID::FakeData_ClassRoom, 3, 5, 5, {0}, 10011, 5},
        // Chapter-1 dormitory: above 6 classrooms a drawn 10004 needs the magician owned (10004 is not).
        {FakeAi_ModelID::FakeData_LiveRoom, 1, 0, 7, {1}, 10003, 4},
        {FakeAi_ModelID::FakeData_LiveRoom, 1, 0, 5, {0}, 10003, 4},
        {FakeAi_ModelID::FakeData_LiveRoom, 1, 0, 3, {0}, 0, 1},
        {FakeAi_ModelID::FakeData_LiveRoom, 3, 0, 5, {0}, 10011, 5},
        {FakeAi_ModelID::FakeData_LiveRoom, 3, 0, 4, {0}, 0, 1},
        {FakeAi_ModelID::FakeData_LiveRoom, 2, 0, 4, {0, 1}, 10005, 5},
        // The flying horse in chapter 1: five classrooms or fewer bring the first student; with eight, a draw
        // under the rate takes one of the upper four.
        {FakeAi_ModelID::FlyHorseEven, 1, 0, 5, {0}, 10001, 1},
        {FakeAi_ModelID::FlyHorseEven, 1, 0, 8, {0, 2}, 10004, 7},
        {FakeAi_ModelID::FlyHorseEven, 1, 0, 8, {60}, 10001, 1},
        {FakeAi_ModelID::FlyHorseEven, 4, 0, 2, {1}, 10020, 2},
        {FakeAi_ModelID::FlyHorseEven, 4, 0, 6, {3}, 10020, 4},
        {FakeAi_ModelID::ShoppingEven, 2, 0, 0, {0}, 10000, 1},
        {FakeAi_ModelID::FakeData_Shop, 1, 0, 3, {0}, 10003, 1},
    };
    for (const ModelCase& c : cases) {
        Draws random(c.draws);
        ModelChoiceContext context;
        context.chapter = c.chapter;
        context.openClassRooms = c.open;
        context.owned = [](int id) { return id == 10003; };
        context.chapter4Magician = [] { return 10020; };
        context.flyHorseMoveToClassRate = 50;
        context.random = &random;
        int study = -1;
        EXPECT_EQ(GetFakeAiModelID(c.rule, c.arg, study, context), c.model)
            << int(c.rule) << " chapter " << c.chapter << " arg " << c.arg << " open " << c.open;
        EXPECT_EQ(study, c.study) << int(c.rule) << " chapter " << c.chapter << " arg " << c.arg;
    }
}

TEST(SpawnRules, ChapterFourWavesByRate) {
    EXPECT_EQ(world::Chapter4WaveSetUp(7).wavesPerMinute, 4);
    EXPECT_FLOAT_EQ(world::Chapter4WaveSetUp(9).interval, 15);
    EXPECT_EQ(world::Chapter4WaveSetUp(10).wavesPerMinute, 6);
    EXPECT_FLOAT_EQ(world::Chapter4WaveSetUp(29).interval, 10);
    EXPECT_EQ(world::Chapter4WaveSetUp(30).wavesPerMinute, 12);
    EXPECT_FLOAT_EQ(world::Chapter4WaveSetUp(30).interval, 5);

    // 7.9 students a minute: r = 7 over 4 waves, each of one student plus a second with chance 3/4.
    Draws low({0}, 0.75f), high({0}, 0.76f);
    EXPECT_EQ(world::GetGenCount_Chapter4(7, 4, low), 2);
    EXPECT_EQ(world::GetGenCount_Chapter4(7, 4, high), 1);
    // Two a minute: a wave is empty or one student, half and half.
    Draws half({0}, 0.5f), over({0}, 0.51f);
    EXPECT_EQ(world::GetGenCount_Chapter4(2, 4, half), 1);
    EXPECT_EQ(world::GetGenCount_Chapter4(2, 4, over), 0);
    // An exact share never draws.
    EXPECT_EQ(world::GetGenCount_Chapter4(12, 4, over), 3);
    EXPECT_EQ(world::GetGenCount_Chapter4(0, 4, half), 0);
}

}  // namespace
