#pragma once
// The money accounts of "MainScene": cash (one integer in the player record)
// and the coins of each planet. Every feature reads and changes money here;
// amounts are checked, refusals logged and the money events raised.
#include <functional>
#include <memory>

#include "core/Def.h"
#include "core/services/IdDefine.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace core {

class UserInfo;

class AccountSystem : public engine::SingletonBehaviour<AccountSystem> {
public:
    // The interface money event (value, kind, sub type).
    using MoneyChangedTrigger = std::function<void(double value, eCostType kind, int subType)>;

    static AccountSystem* s_Instance() { return GetInstance(); }

    void Start() override;
    void OnDestroy() override;

    double GetGreenCash() const;
    void SetGreenCash(double value, Def::eUseCashType purpose);
    void IncCash(double amount);
    void DecCash(double amount);
    void ChangeCash(double amount);
    void CosumeCash(Def::eUseCashType purpose, int amount);
    void CosumeCash(const Def::UseCashData& data, const std::function<void(int)>& callback);

    double GetCoin(int planetId) const;
    void SetCoin(int planetId, double value);
    void IncCoin(int planetId, double amount);
    void DecCoin(int planetId, double amount);
    void OnCoinChanged(int planetId, double coins);

    Def::eUseCashType GetCosumeCashType() const { return m_eCosumeCashType; }

    // A double amount of cash as an int: truncated toward zero and kept inside
    // the int range (NaN gives 0).
    static int CashFromDouble(double value);

    // Planet coins are the map's planets' (core::MapSeam) while a map
    // exists, else the planet rows of the player record.
    // The interface shell routes this to its money-changed event; without one
    // the live money counters are told directly.
    static void SetMoneyChangedTrigger(MoneyChangedTrigger trigger);

    engine::Event<int, double> eventOnCoinChanged;
    engine::Event<eCostType, int, double> eventOnCashChanged;
    engine::Event<Def::eUseCashType> eventOnCashCosumed;

private:
    void ShowNotEnoughCash();
    void TriggerMoneyChanged(double value, eCostType kind, int subType);

    Def::eUseCashType m_eCosumeCashType = Def::eUseCashType::collect_cur_track_offline;
    std::shared_ptr<UserInfo> m_pSubscribedUser;
    int m_nCashHandler = 0;
};

}  // namespace core
