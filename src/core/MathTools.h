// Random choices by weight and random reorderings.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "core/Random.h"

namespace core {

// An index drawn with chance weight / total; a totalWeight of -1 means the sum of the weights. Weights of 0
// are never drawn. A total larger than the weights cover logs an error when the draw falls past them and
// gives 0.
int GetRandIndexByWeidth(std::span<const int> weights, int totalWeight, IRandom& random = Rand());

// A new list holding the elements in a uniformly random order.
template <class T>
std::vector<T> RandomList(const std::vector<T>& list, IRandom& random = Rand()) {
    std::vector<T> result;
    result.reserve(list.size());
    for (const T& item : list)
        result.insert(result.begin() + random.Range(0, static_cast<int>(result.size()) + 1), item);
    return result;
}

// Shuffles the array in place (Fisher-Yates) and returns it.
template <class T>
std::vector<T>& RandomArray(std::vector<T>& array, IRandom& random = Rand()) {
    for (int i = static_cast<int>(array.size()) - 1; i > 0; --i)
        std::swap(array[i], array[random.Range(0, i + 1)]);
    return array;
}

}  // namespace core
