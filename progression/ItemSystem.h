#pragma once
// Items: the game's rewards and consumables. Currency items (cash, planet
// coins, talent points) become money at once; every other item becomes
// instances in the player's item list. Using an instance pays instant coins or
// starts a boost (coin, speed or offline multiplier, no interstitial ads) that
// runs for its time or for ever. The income engine asks here for the
// multipliers at any moment and for the moments at which boosts end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Def.h"
#include "core/config/ItemCfg.h"
#include "core/model/ItemInfo.h"
#include "core/model/OrderedMap.h"
#include "core/services/DateTime.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "progression/ProgressionLinks.h"

namespace progression {

class ItemSystem : public engine::SingletonBehaviour<ItemSystem> {
public:
    using ItemPtr = std::shared_ptr<core::ItemInfo>;
    using ItemList = std::vector<ItemPtr>;
    using ItemGroups = core::OrderedMap<int, ItemList>;
    using delegateOnItemListUpdate = engine::Event<>;
    using delegateOnCounting = engine::Event<core::ItemInfo&, double>;
    // Receives one boost line of the track being computed
    // (District::AddPromoteBuffDetail).
    using PromoteDetailSink = std::function<void(const core::Def::PromoteBuffDetail&)>;

    // A permanent boost runs this many seconds (about 68 years).
    static constexpr int64_t FOREVER_SECONDS = 2147483647LL;

    static ItemSystem* s_Instance() { return GetInstance(); }

    // Registers the game-tick step and fills the core's item entries.
    void Awake() override;
    void OnDestroy() override;

    // Rewards of adventures and daily tasks, in order (currencies included).
    void AddItems(const std::vector<std::pair<int, int>>& dicItems);
    // A negative amount of a currency takes money; other items add
    // ceil(amount) idle instances.
    void AddItem(int nItemId, double nNum);
    // Uses the first idle instance of the id.
    void UseItem(int nItemId);
    // The shop: bag items of the package are added (a permanent one starts at
    // once) and shown in the reward panel, then the remaining items are added.
    // Shows a bought package in the common reward panel (window 120).
    void ShowRewardPanel(const ItemAmountList& dicPackage);
    void ChangeItems(const ItemAmountList& dicPackage, ItemAmountList dicItems);

    // Once a second: ended boosts are removed, running ones count down.
    void MainLoop();
    // Adds the running coin and speed multipliers at moment t to the sums
    // (the caller starts them at 0) and one boost line per running item.
    static void GetItemPromote(const core::DateTime& dtSpecificTime, float& fCoinPromote, float& fSpeedPromote,
                               std::string& szIdList, const PromoteDetailSink& addDetail);
    float GetOfflineCpsPromote() const;
    // Inserts the end of every running boost into the sorted list.
    static void SelectTimeStamps(std::vector<core::Def::sTimeStamp>& lstTimeStamps);

    // Groups the player's instances by item id. Keys of ids grouped once stay
    // (possibly with an empty list) until the scene ends.
    const ItemGroups& GetItemList();
    const ItemList* GetItemListByType(int nType);
    double GetImmediatelyGainByCfg(const core::ItemCfg& cfg) const;
    static int GetCoinItemIdByPlanetId(int nPlanetId);
    ItemPtr GetOneIdleItem(int nItemId) const;
    ItemPtr GetTheSameAndRateWorkingItem(const core::ItemCfg& cfg) const;

    static bool IsForever(int nEffectTime) { return nEffectTime <= 0; }
    static bool IsCoinPromote(const core::ItemCfg& cfg);
    static bool IsOfflineCoinPromote(const core::ItemCfg& cfg);
    static bool IsbagItem(const core::ItemCfg& cfg);
    static bool IsPlanetCoin(int nItemId, int nPlanetId);
    void GainImmediately(int nItemId) const;

    delegateOnItemListUpdate eventOnItemListUpdate;
    delegateOnCounting eventOnCounting;

private:
    static int CurrentPlanetId();
    static core::DateTime EndAfter(const core::DateTime& from, int nEffectTime);

    ItemGroups m_dicItemList;
};

}  // namespace progression
