#pragma once
// A map that keeps its entries in insertion order (the order the saved object
// lists them). Lookups are linear while it holds a handful of entries; past
// that an index by key keeps loading a large save linear in its size.
#include <algorithm>
#include <cstddef>
#include <unordered_map>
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
        const size_t i = IndexOf(key);
        return i == npos ? nullptr : &m_lstEntries[i].second;
    }
    const V* Find(const K& key) const {
        const size_t i = IndexOf(key);
        return i == npos ? nullptr : &m_lstEntries[i].second;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    // Replaces the value of a present key in place, else appends.
    V& Set(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return *v;
        }
        m_lstEntries.emplace_back(key, std::move(value));
        if (!m_dicIndex.empty())
            m_dicIndex.emplace(key, m_lstEntries.size() - 1);
        else if (m_lstEntries.size() > kIndexFrom)
            Reindex();
        return m_lstEntries.back().second;
    }
    bool Remove(const K& key) {
        const size_t i = IndexOf(key);
        if (i == npos) return false;
        m_lstEntries.erase(m_lstEntries.begin() + (std::ptrdiff_t)i);
        if (!m_dicIndex.empty()) Reindex();
        return true;
    }
    size_t size() const { return m_lstEntries.size(); }
    bool empty() const { return m_lstEntries.empty(); }
    void clear() {
        m_lstEntries.clear();
        m_dicIndex.clear();
    }
    // Entries in order; their keys must not be changed through these.
    iterator begin() { return m_lstEntries.begin(); }
    iterator end() { return m_lstEntries.end(); }
    const_iterator begin() const { return m_lstEntries.begin(); }
    const_iterator end() const { return m_lstEntries.end(); }

private:
    static constexpr size_t npos = (size_t)-1;
    static constexpr size_t kIndexFrom = 16;
    size_t IndexOf(const K& key) const {
        if (!m_dicIndex.empty()) {
            auto it = m_dicIndex.find(key);
            return it == m_dicIndex.end() ? npos : it->second;
        }
        for (size_t i = 0; i < m_lstEntries.size(); ++i)
            if (m_lstEntries[i].first == key) return i;
        return npos;
    }
    void Reindex() {
        m_dicIndex.clear();
        if (m_lstEntries.size() <= kIndexFrom) return;
        for (size_t i = 0; i < m_lstEntries.size(); ++i) m_dicIndex.emplace(m_lstEntries[i].first, i);
    }
    std::vector<Entry> m_lstEntries;
    std::unordered_map<K, size_t> m_dicIndex;  // empty while the map is small
};

}  // namespace core
