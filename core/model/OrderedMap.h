#pragma once
// A small map that keeps its entries in insertion order (the order the saved
// object lists them), with linear lookup: the saved maps hold a handful of
// entries each.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace core {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    V* Find(const K& key) {
        for (Entry& e : m_lstEntries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const V* Find(const K& key) const {
        for (const Entry& e : m_lstEntries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    // Replaces the value of a present key in place, else appends.
    V& Set(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return *v;
        }
        m_lstEntries.emplace_back(key, std::move(value));
        return m_lstEntries.back().second;
    }
    bool Remove(const K& key) {
        auto it = std::find_if(m_lstEntries.begin(), m_lstEntries.end(), [&](const Entry& e) { return e.first == key; });
        if (it == m_lstEntries.end()) return false;
        m_lstEntries.erase(it);
        return true;
    }
    size_t size() const { return m_lstEntries.size(); }
    bool empty() const { return m_lstEntries.empty(); }
    void clear() { m_lstEntries.clear(); }
    iterator begin() { return m_lstEntries.begin(); }
    iterator end() { return m_lstEntries.end(); }
    const_iterator begin() const { return m_lstEntries.begin(); }
    const_iterator end() const { return m_lstEntries.end(); }

private:
    std::vector<Entry> m_lstEntries;
};

}  // namespace core
