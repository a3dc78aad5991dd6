// The weighted draw: index i takes the draws below its weight, after those of the indices before it.
#include "core/MathTools.h"

#include "engine/log/Log.h"

namespace core {

int GetRandIndexByWeidth(std::span<const int> weights, int totalWeight, IRandom& random) {
    if (totalWeight == -1) {
        totalWeight = 0;
        for (int w : weights) totalWeight += w;
    }
    int draw = random.Range(0, totalWeight);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (draw < weights[i]) return static_cast<int>(i);
        draw -= weights[i];
    }
    engine::log::Error("算法有误，找不到权重下标！请打死写这个算法的人！");
    return 0;
}

}  // namespace core
