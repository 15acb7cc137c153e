#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/base/numbers.h"

namespace tarnholt {

template <typename K, typename V>
struct PairData {
    K key;
    V value;

    bool operator==(const PairData&) const = default;
};

/// A small map that keeps its pairs in the order of their insertion, which is the order that rewards are shown and
/// paid in. Walk it with `for (const auto& [id, amount] : table)`.
template <typename K, typename V>
class CustomDictionary {
public:
    using value_type = PairData<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    CustomDictionary() = default;
    CustomDictionary(std::initializer_list<value_type> pairs) {
        for (const auto& [key, value] : pairs) Set(key, value);
    }

    /// Appends a pair. Answers false, and changes nothing, when the key is there already.
    bool Add(const K& key, V value) {
        if (Contains(key)) return false;
        _pairs.push_back({key, std::move(value)});
        return true;
    }
    /// Replaces the value of a key where it stands, or appends the pair.
    void Set(const K& key, V value) {
        const auto found = std::ranges::find(_pairs, key, &value_type::key);
        if (found == _pairs.end()) {
            _pairs.push_back({key, std::move(value)});
        } else {
            found->value = std::move(value);
        }
    }
    /// Adds to the amount under a key, which starts at 0.
    void Accumulate(const K& key, V amount) { Set(key, SaturatingAdd(Get(key), amount)); }
    void Remove(const K& key) {
        std::erase_if(_pairs, [&key](const value_type& pair) { return pair.key == key; });
    }
    void Clear() { _pairs.clear(); }

    const V* Find(const K& key) const {
        const auto found = std::ranges::find(_pairs, key, &value_type::key);
        return found == _pairs.end() ? nullptr : &found->value;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    V Get(const K& key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }
    const value_type& PairAt(size_t index) const { return _pairs.at(index); }
    std::vector<K> Keys() const { return _Column(&value_type::key); }
    std::vector<V> Values() const { return _Column(&value_type::value); }

    const_iterator begin() const { return _pairs.begin(); }
    const_iterator end() const { return _pairs.end(); }
    size_t size() const { return _pairs.size(); }
    bool empty() const { return _pairs.empty(); }
    bool operator==(const CustomDictionary&) const = default;

private:
    template <typename T>
    std::vector<T> _Column(T value_type::*member) const {
        std::vector<T> column;
        for (const value_type& pair : _pairs) column.push_back(pair.*member);
        return column;
    }

    std::vector<value_type> _pairs;
};

/// Item id to a number.
using IdTable = CustomDictionary<int, int>;
/// Item id to the amount of it.
using RewardTable = IdTable;

}  // namespace tarnholt
