// A generator that plays back given integer draws, so a test can pick every roll.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "core/Random.h"

class ScriptedRandom final : public core::IRandom {
public:
    explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
    // Each draw is taken modulo the range, so a script stays valid for any range size.
    int Range(int min, int max) override {
        if (max <= min) return min;
        const int draw = draws_[next_++ % draws_.size()];
        ranges_.emplace_back(min, max);
        return min + draw % (max - min);
    }
    float Range(float min, float max) override { return min; }
    const std::vector<std::pair<int, int>>& Ranges() const { return ranges_; }

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
    std::vector<std::pair<int, int>> ranges_;
};
