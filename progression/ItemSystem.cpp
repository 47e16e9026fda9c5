/*
 * Grants, consumes and expires the player's items. AddItem pays currencies straight into their
 * balances and turns other items into idle instances in the user's list; UseItem then spends one
 * idle instance, either for instant coins or as a boost with a start and end time. MainLoop runs
 * on the game tick and drops boosts whose end has passed. The state lives in the user's item list,
 * so the queries scan it afresh on each call, and the grouped list is a view rebuilt on demand.
 * Windows follow changes through the two events.
 */
#include "progression/ItemSystem.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/services/AccountSystem.h"
#include "core/services/IdDefine.h"
#include "core/ui/UICommonReward.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "progression/ScienceTree.h"
#include "world/Boosts.h"

namespace progression {

namespace {

using core::ItemStaus;
namespace ItemType = core::ItemType;

// More instances than this in one grant is a broken reward or price; the
// grant is cut there rather than filling the memory with instances.
constexpr double kMaxInstancesPerAdd = 10000;
constexpr float kInstantCoinEffectSeconds = 1.5f;
constexpr float kGainEffectSeconds = 2.0f;

// A borrowed pointer, fetched for each call rather than kept. It can be null, in which case the
// queries below answer with nothing found.
core::UserInfo* User() { return core::Models::GetInstance()->GetUserInfo().get(); }

const core::ItemCfg* Row(int nItemId) { return core::Configures::item.Find(nItemId); }

// A double amount as an int, truncated toward zero and kept in range.
int TruncateToInt(double v) {
    // The bounds are tested before the cast because converting an out-of-range double to int is
    // undefined behaviour. Inside the range 2.9 gives 2 and -2.9 gives -2.
    if (v >= (double)INT_MAX) return INT_MAX;
    if (v <= (double)INT_MIN) return INT_MIN;
    return (int)v;
}

}  // namespace

void ItemSystem::Awake() {
    SingletonBehaviour::Awake();
    core::MainController::RegisterTick(core::MainController::eTickSlot::ItemSystem, [this] { MainLoop(); });
}

void ItemSystem::OnDestroy() {
    if (s_pInstance == this) {
        // The registered lambda captures this, so the slot must be emptied before the object goes.
        // Only the current singleton does it; another instance being destroyed must not stop the
        // live one's tick.
        core::MainController::RegisterTick(core::MainController::eTickSlot::ItemSystem, nullptr);
    }
    SingletonBehaviour::OnDestroy();
}

int ItemSystem::CurrentPlanetId() {
    return Links().CurrentPlanetId();
}

// Works out a boost's end from a starting moment. An effect time of 600 ends ten minutes after
// from, while 0 or less means permanent and adds FOREVER_SECONDS, so permanent boosts need no
// special case in the tick.
core::DateTime ItemSystem::EndAfter(const core::DateTime& from, int nEffectTime) {
    return from.AddSeconds(IsForever(nEffectTime) ? FOREVER_SECONDS : (int64_t)nEffectTime);
}

void ItemSystem::AddItems(const std::vector<std::pair<int, int>>& dicItems) {
    for (const auto& [nId, nCount] : dicItems) AddItem(nId, (double)nCount);
}

void ItemSystem::AddItem(int nItemId, double nNum) {
    const core::ItemCfg* cfg = Row(nItemId);
    if (!cfg) {
        engine::Log::Error("invlid item id");
        return;
    }
    // NaN or infinity is refused before the switch, since once added to a balance it could not be
    // taken out again by later sums.
    if (!std::isfinite(nNum)) {
        engine::Log::Error("illegal value");
        return;
    }
    switch (cfg->type) {
        case ItemType::TalentPoint: {
            // Currency cases return from inside the switch, ahead of the sign test below, which is
            // what lets a negative amount act as a charge. Talent points are whole numbers, so the
            // fraction is dropped here, while coins and cash keep it.
            if (ScienceTree* tree = ScienceTree::GetInstance())
                tree->ChangeTalentPoint(cfg->subType, TruncateToInt(nNum));
            else
                engine::Log::Error("science tree not found");
            return;
        }
        case ItemType::Coins: {
            if (core::AccountSystem* account = core::AccountSystem::GetInstance())
                account->SetCoin(cfg->subType, account->GetCoin(cfg->subType) + nNum);
            else
                engine::Log::Error("account system not found");
            return;
        }
        case ItemType::Cash: {
            if (core::AccountSystem* account = core::AccountSystem::GetInstance())
                account->ChangeCash(nNum);
            else
                engine::Log::Error("account system not found");
            return;
        }
        default:
            break;
    }
    // From here on the item is one kept as instances, which cannot be granted in negative or zero
    // number.
    if (nNum <= 0) return;
    // Rounds up so that a fractional reward still gives something: 0.2 adds one instance and 2.5
    // adds three.
    double dCount = std::ceil(nNum);
    if (dCount > kMaxInstancesPerAdd) {
        engine::Log::Error("too many items: " + std::to_string(nItemId));
        dCount = kMaxInstancesPerAdd;
    }
    core::UserInfo* user = User();
    if (!user) return;
    for (int i = 0; i < (int)dCount; ++i) {
        auto item = std::make_shared<core::ItemInfo>(nItemId);
        item->m_eState = ItemStaus::Idle;
        user->AddItem(item);
    }
    // Marked once after the loop, as one change covers the whole grant.
    core::ModelInfoBase::SetDirty();
}

// Spends one idle instance in one of three ways: pay instant coins, lengthen a matching running
// boost, or start running itself. The update event fires after each of these, but not after the
// early error returns.
void ItemSystem::UseItem(int nItemId) {
    ItemPtr item = GetOneIdleItem(nItemId);
    if (!item) {
        engine::Log::Error("bug: the_item == null");
        return;
    }
    const core::ItemCfg* cfg = Row(nItemId);
    if (!cfg) {
        engine::Log::Error("invlid item id");
        return;
    }
    // Needs no null test, because GetOneIdleItem can find an item only when there is a user.
    core::UserInfo* user = User();
    if (cfg->type == ItemType::InstantCoins) {
        Links().PlayUIEffect((int)core::Def::eUIEffectType::collect_coins, kInstantCoinEffectSeconds);
        // The gain is computed from the income at this moment and paid to the current planet, so
        // the same item is worth more when used later at a higher income. The instance is removed
        // at once and never enters the Working state.
        double dGain = GetImmediatelyGainByCfg(*cfg);
        if (core::AccountSystem* account = core::AccountSystem::GetInstance())
            account->IncCoin(CurrentPlanetId(), dGain);
        else
            engine::Log::Error("account system not found");
        user->RemoveItem(item);
    } else if (ItemPtr running = GetTheSameAndRateWorkingItem(*cfg)) {
        // A boost that already ended but was not yet removed by the tick
        // restarts from now, so the used item always gives its whole time.
        core::DateTime now = core::DateTime::Now();
        core::DateTime from = running->GetEndTime() > now ? running->GetEndTime() : now;
        // Time is stacked on the running boost instead of starting a second one: with 200 seconds
        // left and an effect time of 600, it now ends in 800 seconds. The used instance is then
        // removed, since its time lives on in the running one.
        running->SetEndTime(EndAfter(from, cfg->effectTime));
        user->RemoveItem(item);
    } else {
        core::DateTime now = core::DateTime::Now();
        // With no match the instance stays in the list and becomes the running boost; the tick
        // removes it when its end time passes.
        item->SetStatus(ItemStaus::Working);
        item->SetStartTime(now);
        item->SetEndTime(EndAfter(now, cfg->effectTime));
    }
    eventOnItemListUpdate.Invoke();
}

// Grants a bought package in two passes. The dicItems list is taken by value so that entries
// already granted from the package can be struck out without touching the caller's list.
void ItemSystem::ChangeItems(const ItemAmountList& dicPackage, ItemAmountList dicItems) {
    for (const auto& [nId, dAmount] : dicPackage) {
        const core::ItemCfg* cfg = Row(nId);
        if (!cfg) {
            engine::Log::Error("invalid item id'");
            continue;
        }
        // Entries that contain other items, and those that are not bag items, are not granted in
        // this pass.
        if (!cfg->child.empty() || !IsbagItem(*cfg)) continue;
        AddItem(nId, dAmount);
        // A permanent boost starts straight away, using the instance just added by the line above.
        if (IsForever(cfg->effectTime)) UseItem(nId);
        // Strikes out every entry with this id, whatever its amount, so it is not granted twice.
        // If the package holds id 5 and dicItems holds 5 and 7, the second pass adds only 7.
        std::erase_if(dicItems, [id = nId](const std::pair<int, double>& e) { return e.first == id; });
    }
    if (!dicPackage.empty()) ShowRewardPanel(dicPackage);
    for (const auto& [nId, dAmount] : dicItems) AddItem(nId, dAmount);
}

void ItemSystem::ShowRewardPanel(const ItemAmountList& dicPackage) { Links().BeginCollectReward(dicPackage, 1); }

void ItemSystem::MainLoop() {
    core::UserInfo* user = User();
    if (!user) return;
    // A copy of the list, because RemoveItem changes the user's own list during the loop. The
    // copied shared pointers also keep each item alive until the loop ends.
    ItemList snapshot = user->GetItems();
    core::DateTime now = core::DateTime::Now();
    bool bRemoved = false;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const ItemPtr& item = *it;
        if (item->GetStatus() != ItemStaus::Working) continue;
        double dLeft = (item->GetEndTime() - now).TotalSeconds();
        if (dLeft <= 0) {
            if (user->RemoveItem(item)) bRemoved = true;
        } else {
            // Listeners get the seconds left, worked out from the stored end time, so a late or
            // skipped tick causes no drift.
            eventOnCounting.Invoke(*item, dLeft);
        }
    }
    // Raised once after the loop, however many boosts ended, so listeners see the finished list.
    if (bRemoved) eventOnItemListUpdate.Invoke();
}

void ItemSystem::GetItemPromote(const core::DateTime& dtSpecificTime, float& fCoinPromote, float& fSpeedPromote,
                                std::string& szIdList, const PromoteDetailSink& addDetail) {
    world::Boosts::GetItemPromote(dtSpecificTime, fCoinPromote, fSpeedPromote, szIdList, addDetail);
}

// Sums para + 1 over the running offline boosts: two boosts with para 1 and 2 give 2 + 3 = 5. With
// none running the result is 0, not 1, so the caller must treat 0 as no boost.
float ItemSystem::GetOfflineCpsPromote() const {
    core::UserInfo* user = User();
    if (!user) return 0.0f;
    float fPromote = 0.0f;
    const ItemList& items = user->GetItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if ((*it)->GetStatus() != ItemStaus::Working) continue;
        const core::ItemCfg* cfg = Row((*it)->GetId());
        if (cfg && IsOfflineCoinPromote(*cfg)) fPromote += (float)cfg->para + 1.0f;
    }
    return fPromote;
}

void ItemSystem::SelectTimeStamps(std::vector<core::Def::sTimeStamp>& lstTimeStamps) {
    world::Boosts::SelectItemTimeStamps(lstTimeStamps);
}

const ItemSystem::ItemGroups& ItemSystem::GetItemList() {
    // Lists are emptied but their keys stay, so an id whose last instance is gone maps to an empty
    // list. Each call refills the same member, so a reference or pointer from an earlier call
    // shows the new content.
    for (auto& [nId, lst] : m_dicItemList) lst.clear();
    if (core::UserInfo* user = User()) {
        for (const ItemPtr& item : user->GetItems()) {
            if (ItemList* lst = m_dicItemList.Find(item->GetId()))
                lst->push_back(item);
            else
                m_dicItemList.Set(item->GetId(), ItemList{item});
        }
    }
    return m_dicItemList;
}

// The argument is looked up as an item id, the key of the groups. The result is null for an id
// that was never grouped and may be an empty list for one that was.
const ItemSystem::ItemList* ItemSystem::GetItemListByType(int nType) { return GetItemList().Find(nType); }

double ItemSystem::GetImmediatelyGainByCfg(const core::ItemCfg& cfg) const {
    // The para field multiplies income per second, so it acts as seconds of income: 50 coins per
    // second with para 600 pays 30000. Subtype 0 counts the current track, subtype 1 the current
    // planet's tracks, and others pay nothing.
    if (cfg.subType == 0) return Links().CurrentTrackCps() * cfg.para;
    if (cfg.subType == 1) return Links().CurrentPlanetTracksCps() * cfg.para;
    return 0.0;
}

int ItemSystem::GetCoinItemIdByPlanetId(int nPlanetId) {
    switch (nPlanetId) {
        case 1: return core::ID_DEFINE::COINS_1;
        case 2: return core::ID_DEFINE::COINS_2;
        case 3: return core::ID_DEFINE::COINS_3;
        default: return 0;
    }
}

ItemSystem::ItemPtr ItemSystem::GetOneIdleItem(int nItemId) const {
    core::UserInfo* user = User();
    if (!user) return nullptr;
    for (const ItemPtr& item : user->GetItems())
        if (item->GetId() == nItemId && item->GetStatus() == ItemStaus::Idle) return item;
    return nullptr;
}

// Matches on type and rate, not on id, so two items with the same multiplier but different
// durations share one running boost. Different rates of one type run side by side.
ItemSystem::ItemPtr ItemSystem::GetTheSameAndRateWorkingItem(const core::ItemCfg& cfg) const {
    core::UserInfo* user = User();
    if (!user) return nullptr;
    for (const ItemPtr& item : user->GetItems()) {
        if (item->GetStatus() != ItemStaus::Working) continue;
        const core::ItemCfg* row = Row(item->GetId());
        if (row && row->type == cfg.type && row->para == cfg.para) return item;
    }
    return nullptr;
}

bool ItemSystem::IsCoinPromote(const core::ItemCfg& cfg) {
    return cfg.type == ItemType::CoinMultiplier || cfg.type == ItemType::CoinMultiplier2;
}

bool ItemSystem::IsOfflineCoinPromote(const core::ItemCfg& cfg) { return cfg.type == ItemType::OfflineMultiplier; }

bool ItemSystem::IsbagItem(const core::ItemCfg& cfg) { return cfg.IsBagItem(); }

bool ItemSystem::IsPlanetCoin(int nItemId, int nPlanetId) {
    if (!core::ID_DEFINE::IsCoins(nItemId)) return false;
    if (!Row(nItemId)) {
        engine::Log::Error("invalid planet itemid");
        return false;
    }
    return true;
}

// Plays the collecting effect for a known item; no balance changes here.
void ItemSystem::GainImmediately(int nItemId) const {
    if (!Row(nItemId)) {
        engine::Log::Error("invlid item id");
        return;
    }
    Links().PlayUIEffect((int)core::Def::eUIEffectType::collect_coins, kGainEffectSeconds);
}

}  // namespace progression
