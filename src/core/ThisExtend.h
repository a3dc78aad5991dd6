// Searches over a dictionary by a predicate on its key-value pairs, in enumeration order.
#pragma once

namespace core {

// Every pair the predicate accepts, as a new dictionary of the same kind (empty when none does).
template <class Map, class Pred>
Map FindAll(const Map& dictionary, Pred predicate) {
    Map found;
    for (const auto& pair : dictionary)
        if (predicate(pair)) found.insert(found.end(), pair);
    return found;
}

// The first accepted pair when firstOrEnd is true, the last one otherwise; null when none is accepted.
template <class Map, class Pred>
auto Find(Map& dictionary, Pred predicate, bool firstOrEnd) -> decltype(&*dictionary.begin()) {
    decltype(&*dictionary.begin()) chosen = nullptr;
    for (auto& pair : dictionary) {
        if (!predicate(pair)) continue;
        chosen = &pair;
        if (firstOrEnd) break;
    }
    return chosen;
}

}  // namespace core
