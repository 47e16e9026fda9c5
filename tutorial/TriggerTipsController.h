#pragma once
// The trigger tips' rule engine, one object for the whole process. It owns
// no scene object and draws nothing: the view guide runs Check every sixth
// frame, asks CheckCfgCondition to gate buttons, lights the arrows of the
// tips Check activated and reports a followed tip through ClickFinish.
//
// A tip row's condition is its predicate map (every known key must hold; an
// unknown key is ignored) and its three tip lists ("_andEvent", "_orEvent",
// "_notEvent"), each naming other tips whose whole condition is evaluated in
// turn. References are followed with the set of tips on the way: a tip met
// again on its own path is a cycle in the data, logged once and taken as not
// holding.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "tutorial/TipsWorld.h"

namespace core {
struct TriggerTipsCfg;
class TriggerTipsInfo;
class TriggerTipsStepInfo;
}  // namespace core

namespace tutorial {

class TriggerTipsController {
public:
    using Predicate = std::function<bool(const engine::Json& arg)>;
    using PredicateTable = std::vector<std::pair<std::string, Predicate>>;

    TriggerTipsController() = default;
    static TriggerTipsController& Instance();

    // The predicate table, in its fixed order (32 keys).
    static const PredicateTable& CONDITION();
    static const Predicate* FindPredicate(const std::string& key);

    // Makes sure a tip state exists for every tip row.
    void Init();
    // Re-evaluates every tip and sets each state's activation.
    void Check();
    // Limits, spacing and condition of one tip.
    bool CheckCondition(const core::TriggerTipsCfg& row);
    // Every known predicate of the map holds (an empty map holds).
    bool CheckCfgCondition(const engine::Json& condition);
    bool CheckCondition_And(const std::vector<int>& ids);
    bool CheckCondition_Or(const std::vector<int>& ids);
    bool CheckCondition_Not(const std::vector<int>& ids);
    // The player followed a tip: counted (and saved) while it is active.
    void ClickFinish(int tipId);
    void ClickFinish(core::TriggerTipsStepInfo& state);

    // The two playfield tests behind "canMerge" and "canPut".
    static bool CheckIsCanMergeByTrackId(int trackId);
    static bool CheckIsCanPutOnRaceByTrackId(int trackId);

    // Shop-reminder rule over the shop list: the level of the entry that
    // passes (an ad-paid entry first, else a higher affordable coin row
    // priced at most 2^(N - L) times the recommended one), or 0. For the view
    // guide an ad entry without a level (-1) gives way to the walk.
    static int ShopReminderLevel(bool forViewGuide);

    // The player's tip record (null before a player model exists).
    static core::TriggerTipsInfo* Record();

private:
    // Within one Check the game stands still, so every predicate with the
    // same argument, and (when no tip refers to itself through its lists)
    // every tip, has one answer: Check keeps them while it runs.
    struct Memo {
        bool m_bOn = false;
        bool m_bTips = false;  // the tip lists hold no cycle: tips are kept too
        std::vector<std::pair<uint64_t, bool>> m_lstPredicates;  // (predicate, argument) -> answer
        std::vector<std::pair<int, bool>> m_lstTips;              // tip id -> whole condition
        bool m_bHaveNow = false;
        int64_t m_nNow = 0;  // the clock, read once
        // The state of the row Check is evaluating, found as it made sure of it.
        int m_nRowId = 0;
        const core::TriggerTipsStepInfo* m_pRowState = nullptr;
        bool m_bHaveShop = false;
        std::vector<TipsWorld::ShopEntry> m_lstShop;  // the shop's entries, read once
    };
    // The shop's entries: read once while a check runs, else afresh into `fresh`.
    static const std::vector<TipsWorld::ShopEntry>& ShopEntries(std::vector<TipsWorld::ShopEntry>& fresh);
    struct CycleKey {
        int m_nGeneration = 0;
        size_t m_nRows = 0;
        const void* m_pFirst = nullptr;
        bool m_bValid = false, m_bCycle = false;
    };
    bool Evaluate(size_t predicate, const engine::Json& arg);
    bool TipListsHaveCycle();
    bool FindTipCycle() const;
    Memo m_memo;
    CycleKey m_cycleKey;
    // The tips on the way of one evaluation (a set: a tip met again on it is
    // a cycle). The lists nest a few tips deep, so it lives on the stack.
    class TipPath {
    public:
        bool Has(int id) const {
            for (size_t i = 0; i < m_nSize; ++i)
                if (At(i) == id) return true;
            return false;
        }
        void Insert(int id) {
            if (Has(id)) return;
            if (m_nSize < kInline)
                m_aInline[m_nSize] = id;
            else
                m_lstMore.push_back(id);
            ++m_nSize;
        }
        void Erase(int id) {
            for (size_t i = 0; i < m_nSize; ++i)
                if (At(i) == id) {
                    At(i) = At(m_nSize - 1);  // order does not matter
                    if (--m_nSize >= kInline) m_lstMore.pop_back();
                    return;
                }
        }

    private:
        static constexpr size_t kInline = 16;
        int& At(size_t i) { return i < kInline ? m_aInline[i] : m_lstMore[i - kInline]; }
        int At(size_t i) const { return i < kInline ? m_aInline[i] : m_lstMore[i - kInline]; }
        int m_aInline[kInline];
        size_t m_nSize = 0;
        std::vector<int> m_lstMore;
    };
    bool CheckConditionOnPath(const core::TriggerTipsCfg& row, TipPath& path);
    bool CheckListOnPath(const std::vector<int>& ids, TipPath& path, int mode);
    bool TipHolds(int id, TipPath& path);
    std::set<int> m_setCycleLogged;
    int m_nLoggedGeneration = -1;
};

}  // namespace tutorial
