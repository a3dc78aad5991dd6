// A whole game past the openings of the chapters up to one, for the daily rewards' tests, with a generator
// that answers scripted rolls while a test needs them.
#pragma once

#include <memory>

#include "../core/GameRun.h"
#include "core/Random.h"

// Each Range call answers `next` (clamped into the range).
class ScriptedRoll final : public core::IRandom {
public:
    int next = 0;
    int Range(int min, int max) override { return max <= min ? min : std::clamp(next, min, max - 1); }
    float Range(float min, float) override { return min; }
};

// Scripted rolls for one scope; the game's own generator comes back after it.
struct RollScope {
    ScriptedRoll roll;
    explicit RollScope(int next) {
        roll.next = next;
        core::SetRand(&roll);
    }
    ~RollScope() { core::SetRand(nullptr); }
};

class DailyRewardsRun : public ::testing::Test {
protected:
    void Boot(int chapter) {
        core::GameMgr::chapterOverride = chapter;
        testutil::GameRun::Options o;
        o.pastOpening = chapter;
        run = std::make_unique<testutil::GameRun>(dir, o);
        ASSERT_TRUE(run->RunUntilScene("Capter_" + std::to_string(chapter)));
        run->Run(1);
    }
    void TearDown() override { core::GameMgr::chapterOverride = 0; }
    save::PlayerData& data() { return run->data(); }

    testutil::TempDir dir;
    std::unique_ptr<testutil::GameRun> run;
};
