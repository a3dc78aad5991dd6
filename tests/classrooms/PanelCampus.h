// The campus the classroom and office panel tests share: chapter 1 past its opening, the gate sending no
// newcomers, and gold enough for anything.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "../core/GameRun.h"
#include "../services/ServiceCampus.h"
#include "save/PlayerDataMgr.h"

namespace paneltest {

class PanelCampus : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<testutil::GameRun>(dir, servicetest::PastTheOpening());
        ASSERT_NO_FATAL_FAILURE(servicetest::ToChapter(*run, 1));
        servicetest::SettleWithoutNewcomers(*run);
        save::PlayerDataMgr::SetGold(save::BigInteger(1) << 80, -1);
    }
    testutil::TempDir dir;
    std::unique_ptr<testutil::GameRun> run;
};

}  // namespace paneltest
