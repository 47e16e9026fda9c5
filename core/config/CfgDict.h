#pragma once
// A dictionary that keeps its rows in the order they were added (the order of
// the members in the table file) and finds them by key in constant time.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core {

template <class K, class V>
class CfgDict {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // Adds a row under a new key; false (and nothing changes) when the key is
    // already present.
    bool Add(const K& key, V value) {
        if (m_dicIndex.count(key)) return false;
        m_dicIndex.emplace(key, m_lstEntries.size());
        m_lstEntries.emplace_back(key, std::move(value));
        return true;
    }
    const V* Find(const K& key) const {
        auto it = m_dicIndex.find(key);
        return it == m_dicIndex.end() ? nullptr : &m_lstEntries[it->second].second;
    }
    bool Contains(const K& key) const { return m_dicIndex.count(key) != 0; }
    size_t size() const { return m_lstEntries.size(); }
    bool empty() const { return m_lstEntries.empty(); }
    void clear() {
        m_lstEntries.clear();
        m_dicIndex.clear();
    }
    const_iterator begin() const { return m_lstEntries.begin(); }
    const_iterator end() const { return m_lstEntries.end(); }
    // The first row in table order; nullptr when empty.
    const Entry* First() const { return m_lstEntries.empty() ? nullptr : &m_lstEntries.front(); }

private:
    std::vector<Entry> m_lstEntries;
    std::unordered_map<K, size_t> m_dicIndex;
};

}  // namespace core
