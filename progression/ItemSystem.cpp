#include "progression/ItemSystem.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "core/boot/GameHooks.h"
#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/services/AccountSystem.h"
#include "core/services/IdDefine.h"
#include "core/ui/UICommonReward.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "progression/ScienceTree.h"

namespace progression {

namespace {

using core::ItemStaus;
namespace ItemType = core::ItemType;

// More instances than this in one grant is a broken reward or price; the
// grant is cut there rather than filling the memory with instances.
constexpr double kMaxInstancesPerAdd = 10000;
constexpr float kInstantCoinEffectSeconds = 1.5f;
constexpr float kGainEffectSeconds = 2.0f;

core::UserInfo* User() { return core::Models::GetInstance()->GetUserInfo().get(); }

const core::ItemCfg* Row(int nItemId) { return core::Configures::item.Find(nItemId); }

// A double amount as an int, truncated toward zero and kept in range.
int TruncateToInt(double v) {
    if (v >= (double)INT_MAX) return INT_MAX;
    if (v <= (double)INT_MIN) return INT_MIN;
    return (int)v;
}

}  // namespace

void ItemSystem::Awake() {
    SingletonBehaviour::Awake();
    core::MainController::RegisterTick(core::MainController::eTickSlot::ItemSystem, [this] { MainLoop(); });
    auto& hooks = core::GameHooks::Progression();
    hooks.OfflineCpsPromote = [this] { return GetOfflineCpsPromote(); };
    hooks.SelectItemTimeStamps = [this](std::vector<core::Def::sTimeStamp>& list) { SelectTimeStamps(list); };
}

void ItemSystem::OnDestroy() {
    if (s_pInstance == this) {
        core::MainController::RegisterTick(core::MainController::eTickSlot::ItemSystem, nullptr);
        auto& hooks = core::GameHooks::Progression();
        hooks.OfflineCpsPromote = nullptr;
        hooks.SelectItemTimeStamps = nullptr;
    }
    SingletonBehaviour::OnDestroy();
}

int ItemSystem::CurrentPlanetId() {
    if (auto& fn = ProgressionLinks::Get().CurrentPlanetId) return fn();
    core::UserInfo* user = User();
    return user ? user->GetCurPlanetId() : 0;
}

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
    if (!std::isfinite(nNum)) {
        engine::Log::Error("illegal value");
        return;
    }
    switch (cfg->type) {
        case ItemType::TalentPoint: {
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
    if (nNum <= 0) return;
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
    core::ModelInfoBase::SetDirty();
}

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
    core::UserInfo* user = User();
    if (cfg->type == ItemType::InstantCoins) {
        if (auto& fn = ProgressionLinks::Get().PlayUIEffect)
            fn((int)core::Def::eUIEffectType::collect_coins, kInstantCoinEffectSeconds);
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
        running->SetEndTime(EndAfter(from, cfg->effectTime));
        user->RemoveItem(item);
    } else {
        core::DateTime now = core::DateTime::Now();
        item->SetStatus(ItemStaus::Working);
        item->SetStartTime(now);
        item->SetEndTime(EndAfter(now, cfg->effectTime));
    }
    eventOnItemListUpdate.Invoke();
}

void ItemSystem::ChangeItems(const ItemAmountList& dicPackage, ItemAmountList dicItems) {
    for (const auto& [nId, dAmount] : dicPackage) {
        const core::ItemCfg* cfg = Row(nId);
        if (!cfg) {
            engine::Log::Error("invalid item id'");
            continue;
        }
        if (!cfg->child.empty() || !IsbagItem(*cfg)) continue;
        AddItem(nId, dAmount);
        if (IsForever(cfg->effectTime)) UseItem(nId);
        std::erase_if(dicItems, [id = nId](const std::pair<int, double>& e) { return e.first == id; });
    }
    if (!dicPackage.empty()) ShowRewardPanel(dicPackage);
    for (const auto& [nId, dAmount] : dicItems) AddItem(nId, dAmount);
}

void ItemSystem::ShowRewardPanel(const ItemAmountList& dicPackage) {
    // A tool or a test may stand in for the panel.
    if (auto& fn = ProgressionLinks::Get().BeginCollectReward) {
        fn(dicPackage, 1);
        return;
    }
    core::UIManager* ui = core::UIManager::GetInstance();
    auto* panel = ui ? ui->GetUI<core::UICommonReward>(core::UIManager::eUIId::common_reward) : nullptr;
    if (!panel) {
        engine::Log::Error("ChangeItems: no reward panel");
        return;
    }
    core::UICommonReward::RewardMap rewards;
    for (const auto& [nId, dAmount] : dicPackage) {
        if (double* sum = rewards.Find(nId))
            *sum += dAmount;
        else
            rewards.Set(nId, dAmount);
    }
    panel->BeginCollectReward(rewards, 1);
}

void ItemSystem::MainLoop() {
    core::UserInfo* user = User();
    if (!user) return;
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
            eventOnCounting.Invoke(*item, dLeft);
        }
    }
    if (bRemoved) eventOnItemListUpdate.Invoke();
}

void ItemSystem::GetItemPromote(const core::DateTime& dtSpecificTime, float& fCoinPromote, float& fSpeedPromote,
                                std::string& szIdList, const PromoteDetailSink& addDetail) {
    szIdList.clear();
    core::UserInfo* user = User();
    if (!user) return;
    const ItemList& items = user->GetItems();
    // The id list is gathered in a local buffer and appended in pieces: this
    // runs for every item at every segment of an offline computation.
    char ids[512];
    size_t len = 0;
    auto appendId = [&](int id) {
        if (len + 16 > sizeof ids) {
            szIdList.append(ids, len);
            len = 0;
        }
        len = (size_t)(std::to_chars(ids + len, ids + sizeof ids, id).ptr - ids);
        ids[len++] = '|';
    };
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const core::ItemInfo& item = **it;
        if (item.GetStatus() != ItemStaus::Working) continue;
        double dLeft = (item.GetEndTime() - dtSpecificTime).TotalSeconds();
        if (dLeft < 0) continue;
        const core::ItemCfg* cfg = Row(item.GetId());
        if (!cfg) continue;  // a row no longer in the table has no strength
        float fFactor = (float)cfg->para + 1.0f;
        if (IsCoinPromote(*cfg)) {
            fCoinPromote += fFactor;
            appendId(item.GetId());
        } else if (cfg->type == ItemType::SpeedMultiplier) {
            fSpeedPromote += fFactor;
            appendId(item.GetId());
        }
        if (addDetail) {
            core::Def::PromoteBuffDetail detail;
            detail.eType = cfg->type == ItemType::SpeedMultiplier ? core::Def::ePromoteType::item_speed
                                                                   : core::Def::ePromoteType::item_coin;
            detail.fPromote = fFactor;
            detail.dLeftTime = dLeft;
            addDetail(detail);
        }
    }
    szIdList.append(ids, len);
}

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
    core::UserInfo* user = User();
    if (!user) return;
    const ItemList& items = user->GetItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const core::ItemInfo& item = **it;
        if (item.GetStatus() != ItemStaus::Working) continue;
        const core::ItemCfg* cfg = Row(item.GetId());
        int nType = cfg ? cfg->type : 0;
        core::Def::sTimeStamp stamp;
        stamp.type = nType == ItemType::SpeedMultiplier ? core::Def::ePromoteType::item_speed
                                                         : core::Def::ePromoteType::item_coin;
        stamp.id = item.GetId();
        stamp.dt = item.GetEndTime();
        if (nType == ItemType::SpeedMultiplier || nType == ItemType::CoinMultiplier) stamp.desc = cfg->desc;
        core::MainController::InsertSortTimeStampToList(lstTimeStamps, stamp);
    }
}

const ItemSystem::ItemGroups& ItemSystem::GetItemList() {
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

const ItemSystem::ItemList* ItemSystem::GetItemListByType(int nType) { return GetItemList().Find(nType); }

double ItemSystem::GetImmediatelyGainByCfg(const core::ItemCfg& cfg) const {
    const ProgressionLinks& links = ProgressionLinks::Get();
    if (cfg.subType == 0) return (links.CurrentTrackCps ? links.CurrentTrackCps() : 0.0) * cfg.para;
    if (cfg.subType == 1) return (links.CurrentPlanetTracksCps ? links.CurrentPlanetTracksCps() : 0.0) * cfg.para;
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

void ItemSystem::GainImmediately(int nItemId) const {
    if (!Row(nItemId)) {
        engine::Log::Error("invlid item id");
        return;
    }
    if (auto& fn = ProgressionLinks::Get().PlayUIEffect)
        fn((int)core::Def::eUIEffectType::collect_coins, kGainEffectSeconds);
}

}  // namespace progression
