// The promotion stations' models as the game loads them: chapter 3's second station carries the "idle"
// clip it plays over its countdown, and only plays it when asked.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core/GameRun.h"
#include "core/AssetMgr.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"

namespace {

TEST(PromoteStation, ChapterThreeSecondStationSwaysOnlyWhileItPromotes) {
    testutil::TempDir dir;
    auto run = std::make_unique<testutil::GameRun>(dir);
    ASSERT_TRUE(run->RunUntilScene("Capter_1"));
    for (int level = 1; level <= 5; ++level) {
        const std::string name = "Promote_2_" + std::to_string(level) + "_Chapter3";
        engine::Transform* station = core::AssetMgr::Instance().LoadGameobj(name);
        ASSERT_NE(station, nullptr) << name;
        auto* anim = station->gameObject().GetComponentInChildren<engine::Animation>(true);
        ASSERT_NE(anim, nullptr) << name;
        run->Frame();
        EXPECT_FALSE(anim->isPlaying()) << name << " waits for its countdown";
        EXPECT_TRUE(anim->Play("idle")) << name;
        EXPECT_TRUE(anim->IsPlaying("idle")) << name;
    }
}

}  // namespace
