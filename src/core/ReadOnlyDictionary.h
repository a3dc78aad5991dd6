// A read-only view over a dictionary: reads pass through, every write is refused.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/log/Log.h"

namespace core {

// Holds the wrapped dictionary by reference, so later changes to it show through the view.
template <class Map>
class ReadOnlyDictionary {
public:
    using key_type = typename Map::key_type;
    using mapped_type = typename Map::mapped_type;
    using value_type = typename Map::value_type;
    using const_iterator = typename Map::const_iterator;

    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(&dictionary) {}

    bool ContainsKey(const key_type& key) const { return _dictionary->find(key) != _dictionary->end(); }
    bool TryGetValue(const key_type& key, mapped_type& value) const {
        auto it = _dictionary->find(key);
        if (it == _dictionary->end()) return false;
        value = it->second;
        return true;
    }
    // The indexer's read: null when the key is absent.
    const mapped_type* Get(const key_type& key) const {
        auto it = _dictionary->find(key);
        return it == _dictionary->end() ? nullptr : &it->second;
    }
    bool Contains(const value_type& pair) const {
        auto it = _dictionary->find(pair.first);
        return it != _dictionary->end() && it->second == pair.second;
    }
    std::vector<key_type> Keys() const {
        std::vector<key_type> keys;
        keys.reserve(_dictionary->size());
        for (const auto& [key, value] : *_dictionary) keys.push_back(key);
        return keys;
    }
    std::vector<mapped_type> Values() const {
        std::vector<mapped_type> values;
        values.reserve(_dictionary->size());
        for (const auto& [key, value] : *_dictionary) values.push_back(value);
        return values;
    }
    // Copies the pairs into `array` from `index` on, growing it when it is too short.
    void CopyTo(std::vector<std::pair<key_type, mapped_type>>& array, std::size_t index) const {
        if (array.size() < index + _dictionary->size()) array.resize(index + _dictionary->size());
        for (const auto& [key, value] : *_dictionary) array[index++] = {key, value};
    }
    std::size_t Count() const { return _dictionary->size(); }
    bool IsReadOnly() const { return true; }
    const_iterator begin() const { return _dictionary->begin(); }
    const_iterator end() const { return _dictionary->end(); }

    // Writes: each one logs and changes nothing.
    bool Add(const key_type&, const mapped_type&) { return refuse(); }
    bool Add(const value_type&) { return refuse(); }
    bool Remove(const key_type&) { return refuse(); }
    bool Remove(const value_type&) { return refuse(); }
    bool Set(const key_type&, const mapped_type&) { return refuse(); }
    bool Clear() { return refuse(); }

private:
    static bool refuse() {
        engine::log::Error("This dictionary is read-only");
        return false;
    }

    const Map* _dictionary;
};

}  // namespace core
