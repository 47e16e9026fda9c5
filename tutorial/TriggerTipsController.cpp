/*
 * Decides which trigger tips are active. Check walks the config table, tests every row through
 * CheckCondition, and activates those passing rows that have the highest sortIndex of their group;
 * ClickFinish records a follow of an active tip and runs Check again. A row passes on its counts
 * and interval, on its predicates, which read the game through TipsWorld, and on the tips named in
 * its three lists, which TipHolds evaluates recursively. During Check a memo shares answers
 * between rows; outside it the game is read anew for every question.
 */
#include "tutorial/TriggerTipsController.h"

#include <cmath>
#include <string_view>
#include <unordered_map>

#include "core/config/CfgUtil.h"
#include "core/config/Configures.h"
#include "core/model/ModelInfoBase.h"
#include "core/model/Models.h"
#include "core/model/TriggerTipsInfo.h"
#include "core/model/UserInfo.h"
#include "engine/Log.h"
#include "tutorial/TipsWorld.h"

namespace tutorial {

namespace {

// Asked again on each use, so a world installed by TipsWorld::Scoped takes effect at once. Don't
// keep the reference beyond that scope.
const TipsWorld& W() { return TipsWorld::Get(); }

// [a, b] of two JSON integers.
bool Range(const engine::Json& arg, int& a, int& b) {
    return arg.is_array() && arg.size() == 2 && engine::json::AsInt(arg[0], a) && engine::json::AsInt(arg[1], b);
}

// Both ends belong to the range: [3, 5] passes 3 and 5 but not 6. A malformed argument fails, and
// a reversed pair such as [5, 3] lets nothing through.
bool InRange(const engine::Json& arg, double value) {
    int a = 0, b = 0;
    return Range(arg, a, b) && value >= a && value <= b;
}

// Every element of an array of integers passes `fn` (an empty array passes);
// anything else, or an element that is no integer, fails.
template <class F>
bool AllIds(const engine::Json& arg, F fn) {
    if (!arg.is_array()) return false;
    for (const engine::Json& e : arg) {
        int id = 0;
        if (!engine::json::AsInt(e, id) || !fn(id)) return false;
    }
    return true;
}

// Every member (id name -> integer n) passes `fn(id, n)`; an empty object passes.
template <class F>
bool AllMembers(const engine::Json& arg, F fn) {
    if (!arg.is_object()) return false;
    for (auto it = arg.begin(); it != arg.end(); ++it) {
        int id = 0, n = 0;
        // A name or value that is no integer fails the whole condition instead of being skipped.
        if (!core::cfg::ParseIntKey(it.key(), id) || !engine::json::AsInt(it.value(), n) || !fn(id, n)) return false;
    }
    return true;
}

// A 0 or 1 argument equal to a test's answer; any other value never passes.
bool Flag(const engine::Json& arg, bool answer) {
    int v = 0;
    if (!engine::json::AsInt(arg, v) || (v != 0 && v != 1)) return false;
    // An argument of 0 asks for the opposite: it passes when the answer is false.
    return (v == 1) == answer;
}

// Tells "not in the list" from "not a list of integers". The walk goes on after a match, so a bad
// element further along still spoils the list: [1, "x"] searched for 1 gives false with wellFormed
// false.
bool ListContains(const engine::Json& arg, int value, bool& wellFormed) {
    wellFormed = arg.is_array();
    if (!wellFormed) return false;
    bool found = false;
    for (const engine::Json& e : arg) {
        int v = 0;
        if (!engine::json::AsInt(e, v)) {
            wellFormed = false;
            return false;
        }
        if (v == value) found = true;
    }
    return found;
}

// The coins of the current planet, or 0 without one, in which case just a price of 0 or less can
// be met.
double CurrentCoins() {
    int planet = W().CurrentPlanetId();
    return planet > 0 ? W().Coins(planet) : 0.0;
}

bool CanPrestige(int trackId, int planetId) {
    bool unlocked = false;
    int level = 0, prestige = 0;
    if (!W().Track(trackId, unlocked, level, prestige)) return false;
    // The question is about the next prestige. With 2 done and a maximum of 3, the third is still
    // open and its cost is compared; with 3 done, 4 > 3 refuses.
    if (prestige + 1 > W().MaxPrestigeTimes(trackId)) return false;
    return W().PrestigeCost(trackId, prestige + 1) <= W().Coins(planetId);
}

// True as soon as one track's next prestige can be paid with its own planet's coins. A track at
// its maximum is passed over, while one without a config row or a map entry ends the whole search
// with false.
bool EnoughPrestigeMoney() {
    for (const auto& [pid, planet] : core::Configures::planet) {
        // The planet's coins, read once for its tracks (nothing moves meanwhile).
        bool haveCoins = false;
        double coins = 0;
        for (int trackId : planet.trackId) {
            if (!core::Configures::track.Find(trackId)) return false;
            bool unlocked = false;
            int level = 0, prestige = 0;
            if (!W().Track(trackId, unlocked, level, prestige)) return false;
            if (prestige + 1 > W().MaxPrestigeTimes(trackId)) continue;
            const double cost = W().PrestigeCost(trackId, prestige + 1);
            if (!haveCoins) {
                coins = W().Coins(pid);
                haveCoins = true;
            }
            if (cost <= coins) return true;
        }
    }
    return false;
}

// The track shown in the prestige window goes before the current one. The coins compared are those
// of the planet in the track's config row, which need not be the current planet.
bool CurrentTrackCanPrestige() {
    int trackId = W().PrestigeWindowTrack();
    if (trackId <= 0) trackId = W().CurrentTrackId();
    const core::TrackCfg* row = core::Configures::track.Find(trackId);
    if (!row) return false;
    return CanPrestige(trackId, row->planet);
}

// The walk ends at the first track whose planet is locked, so the map's order decides which tracks
// are considered at all.
bool EnoughTrackUnlockMoney() {
    for (const TipsWorld::MapTrack& t : W().Tracks()) {
        if (!t.planetUnlocked) return false;
        if (t.unlocked) continue;
        if (t.unlockCost <= W().Coins(t.planet)) return true;
    }
    return false;
}

// A planet is paid for with the coins of the planet whose id is one lower, and that one must have
// all its tracks unlocked. For locked planet 3, planet 2 must be complete and hold the cost. If
// the cost is too high the walk goes on, but a missing or incomplete lower planet ends it with
// false.
bool EnoughPlanetUnlockMoney() {
    std::vector<TipsWorld::MapPlanet> planets = W().Planets();
    for (const TipsWorld::MapPlanet& p : planets) {
        if (p.unlocked) continue;
        const TipsWorld::MapPlanet* lower = nullptr;
        for (const auto& q : planets)
            if (q.id == p.id - 1) lower = &q;
        if (!lower || !lower->allTracksUnlocked) return false;
        if (p.unlockCost <= W().Coins(lower->id)) return true;
    }
    return false;
}

// Takes a plain function pointer, so a test can't capture anything. A question that needs the
// player's coins walks the locks itself, as enoughResearchUnlockMoney does.
bool AnyLock(bool (*test)(const TipsWorld::Lock&)) {
    for (const TipsWorld::Lock& l : W().Locks())
        if (test(l)) return true;
    return false;
}

}  // namespace

TriggerTipsController& TriggerTipsController::Instance() {
    static TriggerTipsController s_controller;
    return s_controller;
}

// Points into the player's record and is null without a player. It is fetched again for each
// operation and not kept.
core::TriggerTipsInfo* TriggerTipsController::Record() {
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user ? &user->GetTriggerTips() : nullptr;
}

// ---- the predicates -------------------------------------------------------------

const TriggerTipsController::PredicateTable& TriggerTipsController::CONDITION() {
    // Built once and never changed, so a row's place can serve as the predicate's identity:
    // PredicateIndex, IgnoresArgument and Evaluate all work with places. Evaluate leaves six bits
    // for the place, so the table must not grow beyond 64 rows.
    static const PredicateTable s_table = {
        {"Empty", [](const engine::Json&) { return false; }},
        {"levelRange",
         [](const engine::Json& a) {
             bool unlocked = false;
             int level = 0, prestige = 0;
             return W().Track(W().CurrentTrackId(), unlocked, level, prestige) && InRange(a, level);
         }},
        {"needTrack",
         [](const engine::Json& a) {
             return AllIds(a, [](int id) {
                 bool unlocked = false;
                 int level = 0, prestige = 0;
                 return W().Track(id, unlocked, level, prestige) && unlocked;
             });
         }},
        {"needPlanet",
         [](const engine::Json& a) {
             return AllIds(a, [](int id) {
                 bool unlocked = false;
                 return W().Planet(id, unlocked) && unlocked;
             });
         }},
        {"openLevel",
         [](const engine::Json& a) {
             return AllMembers(a, [](int id, int n) {
                 bool unlocked = false;
                 int level = 0, prestige = 0;
                 return W().Track(id, unlocked, level, prestige) && level >= n;
             });
         }},
        {"prestigeTimes",
         [](const engine::Json& a) {
             return AllMembers(a, [](int id, int n) {
                 bool unlocked = false;
                 int level = 0, prestige = 0;
                 return W().Track(id, unlocked, level, prestige) && prestige >= n;
             });
         }},
        {"openLevelOrPrestigeTimes",
         [](const engine::Json& a) {
             // One fulfilled member is enough, and either half of its pair fulfils it: {"7": [50,
             // 2]} passes for saved track 7 at level 50 or after 2 rebuilds. Unlike in AllMembers,
             // malformed or unsaved members are skipped, and an empty object fails.
             if (!a.is_object()) return false;
             for (auto it = a.begin(); it != a.end(); ++it) {
                 int id = 0, needLevel = 0, needCount = 0;
                 if (!core::cfg::ParseIntKey(it.key(), id) || !Range(it.value(), needLevel, needCount)) continue;
                 int level = 0, rebuild = 0;
                 if (!W().SavedTrack(id, level, rebuild)) continue;
                 if (level >= needLevel || rebuild >= needCount) return true;
             }
             return false;
         }},
        {"CheckVideoAds", [](const engine::Json&) { return true; }},
        {"canMerge", [](const engine::Json& a) { return Flag(a, CheckIsCanMergeByTrackId(0)); }},
        {"canPut", [](const engine::Json& a) { return Flag(a, CheckIsCanPutOnRaceByTrackId(0)); }},
        {"noActionTimes",
         [](const engine::Json& a) {
             int64_t n = 0;
             // Strictly longer: an argument of 10 passes from the 11th full second on.
             return engine::json::AsInt64(a, n) && W().NoTouchSeconds() > n;
         }},
        {"enoughBuyMoney",
         [](const engine::Json&) {
             // The first entry at the recommended level decides alone; without such an entry the
             // answer is false.
             int level = W().RecommendedLevel();
             std::vector<TipsWorld::ShopEntry> fresh;
             for (const TipsWorld::ShopEntry& e : ShopEntries(fresh))
                 if (e.level == level) return CurrentCoins() >= e.price;
             return false;
         }},
        {"adminNum", [](const engine::Json& a) { return InRange(a, W().AdminCount()); }},
        {"enoughHireMoney",
         [](const engine::Json&) { return W().AdminsExist() && CurrentCoins() >= W().HirePrice(); }},
        {"adminCanAssign",
         [](const engine::Json& a) { return W().AdminsExist() && Flag(a, W().AdminCanAssign()); }},
        {"workAdminStatus",
         [](const engine::Json& a) {
             if (!W().AdminsExist() || !a.is_array() || a.empty()) return false;
             int status = 0;
             bool wellFormed = false;
             if (!W().AppointedStatus(status)) {
                 // With nobody appointed, the content of the list doesn't matter: any non-empty
                 // list of integers passes, and the call serves only to check its form.
                 ListContains(a, 0, wellFormed);
                 return wellFormed;
             }
             // With status 2, the list [1, 2] passes and [1, 3] fails.
             return ListContains(a, status, wellFormed) && wellFormed;
         }},
        {"AdventureStatus",
         [](const engine::Json& a) {
             bool wellFormed = false;
             return ListContains(a, W().AdventureState(), wellFormed) && wellFormed;
         }},
        {"AdventureAdsCanClick", [](const engine::Json&) { return W().AdventureAdsCanClick(); }},
        {"AdsTime", [](const engine::Json& a) { return InRange(a, W().AdsLeftSeconds()); }},
        {"enoughPrestigeMoney", [](const engine::Json&) { return EnoughPrestigeMoney(); }},
        {"currentTrackCanPrestige", [](const engine::Json&) { return CurrentTrackCanPrestige(); }},
        {"needSkillPoint",
         [](const engine::Json& a) {
             return AllMembers(a, [](int itemId, int n) {
                 // The member's name is an item id; the item's subType selects the branch of the
                 // science tree whose points are counted.
                 const core::ItemCfg* item = core::Configures::item.Find(itemId);
                 return item && W().SkillPoints(item->subType) >= n;
             });
         }},
        {"enoughSkillPointMoney",
         [](const engine::Json&) {
             double price = 0;
             int planet = 0;
             // The order matters: price and planet hold an answer only after SkillPointPackPrice
             // has returned true.
             return W().SkillPointPackPrice(price, planet) && price <= W().Coins(planet);
         }},
        {"talentLevel",
         [](const engine::Json& a) {
             return AllMembers(a, [](int talentId, int n) {
                 const core::TalentCfg* row = core::Configures::talent.Find(talentId);
                 int level = 0;
                 // The last two digits of the talent id give its place in the branch, counted from
                 // 1, while the leaf index starts at 0: an id of 1203 gives 3 - 1 = 2.
                 return row && W().TalentLevel(row->type, talentId % 100 - 1, level) && level >= n;
             });
         }},
        {"enoughTrackUnlockMoney", [](const engine::Json&) { return EnoughTrackUnlockMoney(); }},
        {"enoughPlanetUnlockMoney", [](const engine::Json&) { return EnoughPlanetUnlockMoney(); }},
        {"canRemindFactoryBuy", [](const engine::Json&) { return ShopReminderLevel(false) != 0; }},
        {"leftRoomNum", [](const engine::Json& a) { return InRange(a, W().FreeLots()); }},
        {"freeVehicleBonus",
         [](const engine::Json&) {
             std::vector<TipsWorld::ShopEntry> fresh;
             for (const TipsWorld::ShopEntry& e : ShopEntries(fresh))
                 if (e.costType == 2) return true;
             return false;
         }},
        {"researchStatus",
         [](const engine::Json&) {
             // Leaves out both ends of a lock's life: state 0, not yet operable, and state 4,
             // completed.
             return AnyLock([](const TipsWorld::Lock& l) { return l.state >= 1 && l.state <= 3; });
         }},
        {"enoughResearchUnlockMoney",
         [](const engine::Json&) {
             // Read once before the walk, since all the locks are paid with the same coins.
             double coins = CurrentCoins();
             for (const TipsWorld::Lock& l : W().Locks())
                 if (l.state == 1 && l.hasCost && l.beginCost <= coins) return true;
             return false;
         }},
        {"researchAdsCanClick",
         [](const engine::Json&) {
             return AnyLock([](const TipsWorld::Lock& l) { return l.state == 2 && !l.cooldown; });
         }},
    };
    return s_table;
}

namespace {

// The predicate table's places by key (the first row of a key wins, as a
// walk of the table in order finds it), bucketed by the key's length and
// first letter: a condition's keys are looked up on every check, and a
// bucket holds one or two names to compare.
class PredicateIndex {
public:
    static const PredicateIndex& Get() {
        static const PredicateIndex s_index;
        return s_index;
    }
    // A key that is empty or has 48 or more characters is reported as unknown, which also keeps
    // Bucket within its array.
    bool Find(std::string_view key, size_t& place) const {
        if (key.empty() || key.size() >= kLengths) return false;
        for (const auto& [name, i] : m_buckets[Bucket(key)])
            if (name == key) {
                place = i;
                return true;
            }
        return false;
    }

private:
    static constexpr size_t kLengths = 48;
    // Needs a non-empty key, as it reads the first letter. "canPut" has 6 letters and 'c' is 99,
    // so its bucket is 6 * 4 + 3 = 27. The longest accepted key, of 47 letters, gives at most 191,
    // the last of the 192 buckets.
    static size_t Bucket(std::string_view key) { return key.size() * 4 + ((unsigned char)key[0] & 3); }
    // The stored names are views into the strings of the static table, so they need no copies.
    // Find is called on the half-built object itself; going through Get here would enter the
    // initialisation of s_index a second time.
    PredicateIndex() {
        const auto& table = TriggerTipsController::CONDITION();
        for (size_t i = 0; i < table.size(); ++i) {
            std::string_view name = table[i].first;
            size_t ignored = 0;
            if (name.empty() || name.size() >= kLengths || Find(name, ignored)) continue;
            m_buckets[Bucket(name)].emplace_back(name, i);
        }
    }
    std::vector<std::pair<std::string_view, size_t>> m_buckets[kLengths * 4];
};

// Predicates whose answer does not depend on their argument, by place.
bool IgnoresArgument(size_t predicate) {
    // A flag per row of the table, in the table's order. A listed predicate gets one shared answer
    // for the whole Check, so one that reads its argument must not be listed. Forgetting to list
    // one costs repeated calls but changes no answer.
    static const std::vector<bool> s_ignores = [] {
        const std::set<std::string> keys = {
            "Empty", "CheckVideoAds", "enoughBuyMoney", "enoughHireMoney", "AdventureAdsCanClick",
            "enoughPrestigeMoney", "currentTrackCanPrestige", "enoughSkillPointMoney", "enoughTrackUnlockMoney",
            "enoughPlanetUnlockMoney", "canRemindFactoryBuy", "freeVehicleBonus", "researchStatus",
            "enoughResearchUnlockMoney", "researchAdsCanClick"};
        std::vector<bool> v;
        for (const auto& [name, fn] : TriggerTipsController::CONDITION()) v.push_back(keys.count(name) != 0);
        return v;
    }();
    return s_ignores[predicate];
}

}  // namespace

// The pointer leads into the static table and stays valid; null means that no predicate has this
// name.
const TriggerTipsController::Predicate* TriggerTipsController::FindPredicate(const std::string& key) {
    size_t place = 0;
    return PredicateIndex::Get().Find(key, place) ? &CONDITION()[place].second : nullptr;
}

// The memo key holds the place in the low six bits and the argument's address above them: place 3
// with address 0x1000 gives 0x40003. Equal arguments in two rows have different addresses and are
// therefore evaluated separately.
bool TriggerTipsController::Evaluate(size_t predicate, const engine::Json& arg) {
    const auto& table = CONDITION();
    // Outside Check nothing would clear the memo, so the predicate is called directly.
    if (!m_memo.m_bOn) return table[predicate].second(arg);
    // The key: the predicate's place and, where the argument counts, its address
    // (the rows stay where they are while Check runs).
    const uint64_t key = IgnoresArgument(predicate)
                             ? (uint64_t)predicate
                             : ((uint64_t)predicate | ((uint64_t)(uintptr_t)&arg << 6));
    for (const auto& [k, v] : m_memo.m_lstPredicates)
        if (k == key) return v;
    bool v = table[predicate].second(arg);
    m_memo.m_lstPredicates.emplace_back(key, v);
    return v;
}

// Whether some tip reaches itself through the tips its lists name; found
// again when the table is loaded again or rows are added.
bool TriggerTipsController::TipListsHaveCycle() {
    const auto& table = core::Configures::triggerTips;
    // The generation, the row count and the first row's address together stand for the table's
    // content. Changing a row's lists in place while these three stay equal keeps the old answer.
    const CycleKey key{core::Configures::LoadGeneration(), table.size(), table.First()};
    if (m_cycleKey.m_bValid && m_cycleKey.m_nGeneration == key.m_nGeneration && m_cycleKey.m_nRows == key.m_nRows &&
        m_cycleKey.m_pFirst == key.m_pFirst)
        return m_cycleKey.m_bCycle;
    m_cycleKey = key;
    m_cycleKey.m_bValid = true;
    m_cycleKey.m_bCycle = FindTipCycle();
    return m_cycleKey.m_bCycle;
}

// Walks depth first through all three lists of every tip. Coming back to a tip marked 1 closes a
// circle, as in 1 -> 2 -> 1. A tip marked 2 is finished, so two tips that both name a third are no
// cycle, and no tip is expanded twice.
bool TriggerTipsController::FindTipCycle() const {
    std::unordered_map<int, int> state;  // 1 on the walk, 2 done
    std::function<bool(int)> visit = [&](int id) {
        const core::TriggerTipsCfg* row = core::Configures::triggerTips.Find(id);
        // A reference to a tip that isn't in the table leads nowhere and can't close a cycle.
        if (!row) return false;
        int& st = state[id];
        if (st == 1) return true;
        if (st == 2) return false;
        st = 1;
        for (const auto* list : {&row->condition_and, &row->condition_or, &row->condition_not})
            for (int ref : *list)
                if (visit(ref)) return true;
        state[id] = 2;
        return false;
    };
    for (const auto& [id, row] : core::Configures::triggerTips)
        if (visit(id)) return true;
    return false;
}

// Looks for two idle vehicles with the same id, meaning the same track and level: two of 305 can
// merge, 305 and 306 can't. Vehicles at the top level are left out. trackId sets that top level,
// with 0 for the current track; the vehicles are those of the current track.
bool TriggerTipsController::CheckIsCanMergeByTrackId(int trackId) {
    if (trackId == 0) trackId = W().CurrentTrackId();
    int top = W().MaxAutomobileLevel(trackId);
    std::vector<int> seen;
    for (const TipsWorld::Vehicle& v : W().SavedVehicles()) {
        if (v.state != 1 || v.id % 100 == top) continue;
        for (int id : seen)
            if (id == v.id) return true;
        seen.push_back(v.id);
    }
    return false;
}

// Needs both a belt that can run and an idle vehicle. The belt is asked first, which spares
// building the vehicle list when the answer is already no.
bool TriggerTipsController::CheckIsCanPutOnRaceByTrackId(int) {
    if (!W().BeltCanRun()) return false;
    for (const TipsWorld::Vehicle& v : W().SavedVehicles())
        if (v.state == 1) return true;
    return false;
}

// Outside Check the list lands in the caller's fresh, which must live as long as the returned
// reference. Inside Check the reference leads to the memo's list, filled on first use and emptied
// when Check ends.
const std::vector<TipsWorld::ShopEntry>& TriggerTipsController::ShopEntries(std::vector<TipsWorld::ShopEntry>& fresh) {
    Memo& m = Instance().m_memo;
    if (!m.m_bOn) {
        fresh = W().ShopEntries();
        return fresh;
    }
    if (!m.m_bHaveShop) {
        m.m_lstShop = W().ShopEntries();
        m.m_bHaveShop = true;
    }
    return m.m_lstShop;
}

// Returns the level worth pointing at, or 0 for none. An ad-paid entry comes first; otherwise the
// first suitable coin-priced entry above the recommended level wins. As canRemindFactoryBuy tests
// for non-zero, an ad entry with level 0 is reported to it as -1.
int TriggerTipsController::ShopReminderLevel(bool forViewGuide) {
    std::vector<TipsWorld::ShopEntry> fresh;
    const std::vector<TipsWorld::ShopEntry>& entries = ShopEntries(fresh);
    for (const auto& e : entries)
        if (e.costType == 2) {
            // The tip holds with any ad-paid entry; the view guide points at
            // its row unless the entry names no level.
            if (!forViewGuide) return e.level != 0 ? e.level : -1;
            // An ad entry without a level (-1) ends this walk, and the coin search below decides
            // for the view guide.
            if (e.level != -1) return e.level;
            break;
        }
    int L = W().RecommendedLevel();
    double R = 0, coins = CurrentCoins();
    for (const auto& e : entries) {
        if (e.level == L) {
            // The yardstick for the entries after it. An entry above L that stands earlier in the
            // list is measured against an R of 0, so the result relies on the recommended entry
            // coming first.
            R = e.price;
            continue;
        }
        if (e.level < L) continue;
        // The price may at most double per level above the recommended one: with L = 5 and R =
        // 100, an entry at level 7 may cost up to 100 * 2^2 = 400. It must also be unlocked,
        // priced in coins and affordable now.
        if (e.price <= coins && e.status == 3 && e.costType == 0 && e.price <= R * std::pow(2.0, e.level - L))
            return e.level == -1 ? 0 : e.level;
    }
    return 0;
}

// ---- conditions ---------------------------------------------------------------------

bool TriggerTipsController::CheckCfgCondition(const engine::Json& condition) {
    // A row whose condition is no object sets no demands and passes.
    if (!condition.is_object()) return true;
    const PredicateIndex& index = PredicateIndex::Get();
    for (auto it = condition.begin(); it != condition.end(); ++it) {
        size_t place = 0;
        // A name that isn't in the table is ignored, so it never blocks a tip; the known ones must
        // all pass, and the first failure ends the walk.
        if (index.Find(it.key(), place) && !Evaluate(place, it.value())) return false;
    }
    return true;
}

// The answer for a tip reached by its id, either from another tip's list or from Check. The path
// holds the tips being evaluated at the moment; meeting one of them again gives false, which ends
// the recursion and lets a "not" list pass.
bool TriggerTipsController::TipHolds(int id, TipPath& path) {
    const core::TriggerTipsCfg* row = core::Configures::triggerTips.Find(id);
    if (!row) return false;  // a reference to no tip does not hold
    if (path.Has(id)) {
        // Once per loaded table (a reloaded table may hold other data).
        if (m_nLoggedGeneration != core::Configures::LoadGeneration()) {
            m_nLoggedGeneration = core::Configures::LoadGeneration();
            m_setCycleLogged.clear();
        }
        if (m_setCycleLogged.insert(id).second)
            engine::Log::Warning("trigger tip " + std::to_string(id) + " depends on itself; taken as not holding");
        return false;
    }
    // Tip answers are kept only when the lists have no cycle. In a cycle the answer depends on
    // where the walk entered it, so a kept one could be wrong for another row.
    if (m_memo.m_bTips)
        for (const auto& [t, v] : m_memo.m_lstTips)
            if (t == id) return v;
    bool holds = CheckConditionOnPath(*row, path);
    if (m_memo.m_bTips) m_memo.m_lstTips.emplace_back(id, holds);
    return holds;
}

// mode 0 and, 1 or, 2 not.
bool TriggerTipsController::CheckListOnPath(const std::vector<int>& ids, TipPath& path, int mode) {
    for (int id : ids) {
        bool holds = TipHolds(id, path);
        if (mode == 0 && !holds) return false;
        if (mode == 1 && holds) return true;
        if (mode == 2 && holds) return false;
    }
    // An empty list passes in all three modes. A non-empty "or" list that gets here had no holding
    // tip and fails. An id without a row counts as not holding: it fails "and", doesn't help "or"
    // and passes "not".
    return mode == 1 ? ids.empty() : true;
}

bool TriggerTipsController::CheckConditionOnPath(const core::TriggerTipsCfg& row, TipPath& path) {
    // Counts are read without creating a state: a tip never followed has none.
    const core::TriggerTipsInfo* record = Record();
    const core::TriggerTipsStepInfo* state = nullptr;
    // The state that Check has already fetched fits only the row it is working on. Tips reached
    // through the lists have other ids and are looked up.
    if (m_memo.m_bOn && m_memo.m_pRowState && m_memo.m_nRowId == row.id && record)
        state = m_memo.m_pRowState;
    else
        state = record ? record->FindStep(row.id) : nullptr;
    int perGame = state ? state->GetCurGameCount() : 0;
    int total = state ? state->GetCount() : 0;
    int64_t last = state ? state->GetLastTimestamp() : 0;
    // -1 means no limit. With a limit of 3, the third follow is the last: 3 >= 3 refuses from then
    // on.
    if (row.triggerTimesPerGame != -1 && perGame >= row.triggerTimesPerGame) return false;
    if (row.triggerTimes != -1 && total >= row.triggerTimes) return false;
    // One clock reading serves the whole Check, so all rows are measured against the same moment.
    // Outside Check m_bHaveNow stays false and the clock is read on each call.
    if (!m_memo.m_bOn || !m_memo.m_bHaveNow) {
        m_memo.m_nNow = W().NowUnix();
        m_memo.m_bHaveNow = m_memo.m_bOn;
    }
    // With an interval of 60 and a last follow at 1000, the tip is refused at 1059 and allowed
    // again at 1060.
    if (m_memo.m_nNow - last < row.interval) return false;
    // On the path from here to the Erase below. The refusals above come before the Insert, and
    // nothing may return in between, or the id would stay behind and a later reference to this tip
    // would be taken for a cycle.
    path.Insert(row.id);
    // All four parts are evaluated, in this order.
    bool a = CheckCfgCondition(row.condition);
    bool b = CheckListOnPath(row.condition_and, path, 0);
    bool c = CheckListOnPath(row.condition_or, path, 1);
    bool d = CheckListOnPath(row.condition_not, path, 2);
    path.Erase(row.id);
    return a && b && c && d;
}

bool TriggerTipsController::CheckCondition(const core::TriggerTipsCfg& row) {
    TipPath path;
    // The kept answer belongs to the table's row. A caller's own row with the same id may hold
    // other conditions, so the addresses are compared and such a row is evaluated directly.
    if (m_memo.m_bTips && core::Configures::triggerTips.Find(row.id) == &row) return TipHolds(row.id, path);
    return CheckConditionOnPath(row, path);
}

// This and the two methods below start with an empty path, because no tip is being evaluated yet.
bool TriggerTipsController::CheckCondition_And(const std::vector<int>& ids) {
    TipPath path;
    return CheckListOnPath(ids, path, 0);
}

bool TriggerTipsController::CheckCondition_Or(const std::vector<int>& ids) {
    TipPath path;
    return CheckListOnPath(ids, path, 1);
}

bool TriggerTipsController::CheckCondition_Not(const std::vector<int>& ids) {
    TipPath path;
    return CheckListOnPath(ids, path, 2);
}

// ---- evaluation and follows ------------------------------------------------------

void TriggerTipsController::Init() {
    core::TriggerTipsInfo* record = Record();
    if (!record) return;
    // Gives every configured tip its state up front; GetStep is called for that effect alone.
    for (const auto& [id, row] : core::Configures::triggerTips) record->GetStep(id);
}

void TriggerTipsController::Check() {
    core::TriggerTipsInfo* record = Record();
    if (!record) return;
    // Answers are kept for this Check only: the next one reads the game afresh.
    struct MemoScope {
        // Clears the memo however Check is left. This must happen because the predicate keys
        // contain addresses of config data, which may belong to something else after a reload.
        Memo& m;
        explicit MemoScope(Memo& memo, bool tips) : m(memo) {
            m.m_bOn = true;
            m.m_bTips = tips;
        }
        ~MemoScope() {
            m.m_bOn = m.m_bTips = m.m_bHaveNow = m.m_bHaveShop = false;
            m.m_pRowState = nullptr;
            m.m_lstShop.clear();
            m.m_lstPredicates.clear();
            m.m_lstTips.clear();
        }
    } scope(m_memo, !TipListsHaveCycle());
    // These pointers are held across the GetStep calls below, which may add states, so the
    // container of steps must keep its elements in place.
    std::vector<core::TriggerTipsStepInfo*> wasActive;
    for (auto& [id, state] : record->GetSteps())
        if (state.GetActivated()) wasActive.push_back(&state);
    std::vector<std::pair<core::TriggerTipsStepInfo*, const core::TriggerTipsCfg*>> passing;
    std::vector<std::pair<int, int>> best;  // group -> best sort
    for (const auto& [id, row] : core::Configures::triggerTips) {
        core::TriggerTipsStepInfo& state = record->GetStep(id);
        m_memo.m_nRowId = id;
        m_memo.m_pRowState = &state;
        const bool holds = CheckCondition(row);
        m_memo.m_pRowState = nullptr;
        if (!holds) continue;
        passing.emplace_back(&state, &row);
        bool found = false;
        for (auto& [g, s] : best)
            if (g == row.group) {
                // With sorts 10 and 20 passing in one group, the best becomes 20. Only passing
                // rows count, so a failing row of higher sort doesn't hold the others back.
                if (row.sortIndex > s) s = row.sortIndex;
                found = true;
            }
        if (!found) best.emplace_back(row.group, row.sortIndex);
    }
    // Turns off what was active and no longer passes. Starting from the states instead of the rows
    // also catches an active state whose row has left the table.
    for (core::TriggerTipsStepInfo* s : wasActive) {
        bool stillPassing = false;
        for (auto& [p, row] : passing)
            if (p == s) stillPassing = true;
        if (!stillPassing) s->SetActivated(false);
    }
    for (auto& [state, row] : passing) {
        int bestSort = row->sortIndex;
        for (auto& [g, s] : best)
            if (g == row->group) bestSort = s;
        // Rows that share the group's best sort all become active; passing rows with a lower sort
        // are switched off, even if they were active before.
        state->SetActivated(row->sortIndex == bestSort);
    }
}

// Finds the state by tip id and leaves the rest, including the test for being active, to the
// overload below.
void TriggerTipsController::ClickFinish(int tipId) {
    core::TriggerTipsInfo* record = Record();
    if (!record) return;
    ClickFinish(record->GetStep(tipId));
}

void TriggerTipsController::ClickFinish(core::TriggerTipsStepInfo& state) {
    // Follows of an inactive tip don't count, so a second click has no effect unless a Check has
    // activated the tip again.
    if (!state.GetActivated()) return;
    state.IncCount(W().NowUnix());
    state.SetActivated(false);
    // The follow is progress: the next save writes it.
    core::ModelInfoBase::SetDirty();
    // Runs last, so that it weighs the tip with its new count and follow time and can let another
    // tip of the group move up.
    Check();
}

}  // namespace tutorial
