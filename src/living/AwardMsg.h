// A reward from a table pair [variety, value]: gold (counted in minutes of the school's income) or jewels.
#pragma once

#include <cstdint>
#include <vector>

#include "core/BigInt.h"

namespace living {

struct AwardMsg {
    static constexpr int kGold = 1;
    static constexpr int kJewel = 2;
    static constexpr int kWater = 3;

    int award_variety = 0;
    core::BigInteger count = 0;

    AwardMsg() = default;
    // [variety, value]; gold counts value minutes of income to three decimals. A short pair is no reward.
    explicit AwardMsg(const std::vector<float>& award);
    explicit AwardMsg(const std::vector<std::int32_t>& award);
};

}  // namespace living
