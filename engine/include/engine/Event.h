#pragma once
// Multicast events. Handlers may subscribe or unsubscribe (themselves or
// others) while the event is being raised: a raise walks a snapshot of the
// handler ids and skips those removed meanwhile; handlers added during a raise
// first run on the next raise.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Unsubscribe. An optional owner key lets a subscriber
    // drop all of its handlers at once (UnsubscribeOwner).
    int Subscribe(Handler handler, const void* owner = nullptr) {
        int id = ++m_nNextId;
        m_lstHandlers.push_back({id, owner, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void Unsubscribe(int id) {
        m_lstHandlers.erase(std::remove_if(m_lstHandlers.begin(), m_lstHandlers.end(),
                                           [id](const Entry& e) { return e.m_nId == id; }),
                            m_lstHandlers.end());
    }
    void UnsubscribeOwner(const void* owner) {
        if (!owner) return;
        m_lstHandlers.erase(std::remove_if(m_lstHandlers.begin(), m_lstHandlers.end(),
                                           [owner](const Entry& e) { return e.m_pOwner == owner; }),
                            m_lstHandlers.end());
    }
    void Clear() { m_lstHandlers.clear(); }
    size_t Count() const { return m_lstHandlers.size(); }
    bool Empty() const { return m_lstHandlers.empty(); }

    void Invoke(Args... args) const {
        if (m_lstHandlers.empty()) return;
        std::vector<Entry> snapshot = m_lstHandlers;
        for (const Entry& e : snapshot) {
            if (!Contains(e.m_nId)) continue;
            (*e.m_pHandler)(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        int m_nId;
        const void* m_pOwner;
        std::shared_ptr<Handler> m_pHandler;
    };
    bool Contains(int id) const {
        for (const Entry& e : m_lstHandlers)
            if (e.m_nId == id) return true;
        return false;
    }
    std::vector<Entry> m_lstHandlers;
    int m_nNextId = 0;
};

}  // namespace engine
