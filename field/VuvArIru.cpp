/*
 * Keeps the price list of the current track, sells from it and hands out free vehicles and level
 * raises. LoadData_New rebuilds the whole list from the configuration, the track's level, the
 * energy locks, the purchase counts and the discount, and later steps work on that list by level.
 * A purchase runs from DoBuy through BuyOneVehicle to AddNewAutomobile, is charged only after
 * delivery and ends with another rebuild. Playfield work goes through the hooks in s_field, with a
 * fallback on the track's model where a hook's result is needed. The tick keeps the free offer and
 * the discount up to date between purchases.
 */
#include "field/VuvArIru.h"

#include <algorithm>
#include <cmath>

#include "core/boot/DataManager.h"
#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "core/model/TrackInfo.h"
#include "core/services/AudioManager.h"
#include "core/services/NotificationCenter.h"
#include "core/services/OrbelMath.h"
#include "core/ui/UIManager.h"
#include "core/seams/DevPanelSeam.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "core/ui/UICommonConfirm.h"
#include "core/ui/UIHud.h"
#include "field/Lot.h"
#include "field/MoneyTrigger.h"
#include "field/ResearchManager.h"
#include "field/ShopMoney.h"
#include "field/UICPosButtonsContainer.h"
#include "field/UIShopPopups.h"
#include "field/UIVuvArIruMain.h"
#include "core/seams/AdsSeam.h"
#include "core/boot/Controllers.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace field {

using core::AddAutomobileSrcType;
using core::AutomobileInfo;
using Status = VuvArIru::eVuvArIruAutomobileStatus;

namespace {
// An unlocked row is reported by its currency instead of its status, so "cash", "ads" and "coins"
// all imply that it can be bought.
const char* StatusName(const VuvArIru::sVuvArIruAutomobileInfo& row) {
    switch (row.eStatus) {
        case Status::locked: return "locked";
        case Status::track_reach_level:
        case Status::track_reach_level_but_energy_locked: return "reached";
        case Status::unlocked: break;
    }
    switch (row.eCostType) {
        case core::eCostType::cash: return "cash";
        case core::eCostType::ads: return "ads";
        default: return "coins";
    }
}
}  // namespace

// ---- lifecycle ----------------------------------------------------------------

namespace {
// The shop, the locks and the level-up panel meet the playfield here.
void WireField() {
    // Two vehicles of a level behind an unfinished lock do not merge: the
    // player is offered the shop, where the lock is researched.
    Lot::MergeBlocked() = [](int level) {
        // Returning false lets the merge go on, so a missing research manager blocks nothing. Once
        // a lock is found the answer is true even when there is no box to show.
        ResearchManager* rm = ResearchManager::GetInstance();
        if (!rm || !rm->CheckIfEnergyNotUnlock(level)) return false;
        if (auto* box = core::UICommonConfirm::s_Instance)
            box->OpenBox(core::Configures::GetInfo(10123), core::Configures::GetInfo(11026), [] {
                // The window is looked up when the box runs this callback, not when the box opens,
                // so no pointer to it has to stay valid in between.
                if (auto* ui = core::UIManager::GetInstance())
                    if (auto* w = ui->GetUI<UIVuvArIruMain>(core::eUIId::vuvariru_main)) w->OpenVuvArIruMain(-1);
            });
        return true;
    };
}

void UnwireField() {
    MoneyTrigger::CoinPanel() = {};
    Lot::MergeBlocked() = nullptr;
}
}  // namespace

void VuvArIru::Awake() {
    SingletonBehaviour::Awake();
    WireField();
    // The tick holds a plain this pointer. OnDestroy replaces it with nullptr, otherwise the
    // controller would go on calling a destroyed shop.
    core::MainController::RegisterTick(core::MainController::eTickSlot::VuvArIru, [this]() { MainLoop(); });
    engine::Report::Add("shop", [](engine::Json& report) {
        VuvArIru* shop = VuvArIru::GetInstance();
        engine::Json j = engine::Json::object();
        engine::Json rows = engine::Json::array();
        if (shop) {
            // Rebuilds the list so the report shows present prices. This also reruns the
            // free-vehicle check, so the offer read below is current too.
            shop->UpdateCarMallInfo();
            for (const auto& row : shop->GetInfoList()) {
                engine::Json r = engine::Json::object();
                r["level"] = row.nLevel;
                r["status"] = StatusName(row);
                // A cash row costs the configured cash amount, while its dPrice still holds the
                // coin price. An ads row is reported with that coin price, although taking it
                // costs nothing.
                if (row.eCostType == core::eCostType::cash && row.cfg) r["price"] = row.cfg->cashCost;
                else r["price"] = row.dPrice;
                rows.push_back(r);
            }
            j["recommended"] = shop->GetCurSelecetedLevel();
            j["max_coin_level"] = shop->GetMaxCoinBuyLevel();
            j["bought"] = shop->m_nBoughtCount;
            j["coins_spent"] = shop->m_dCoinsSpent;
            j["cash_spent"] = shop->m_nCashSpent;
            j["free_vehicle"] = shop->m_bHasFreeAuto ? engine::Json(shop->m_nFreeAutoLevel) : engine::Json(nullptr);
        }
        j["rows"] = rows;
        report["shop"] = j;
    });
}

void VuvArIru::Start() {
    // The coin panel follows the pay point.
    auto dps = []() -> core::UIDpsMain* {
        // Looked up on every call, so the callbacks below do nothing while the panel does not
        // exist and find it once it does.
        auto* ui = core::UIManager::GetInstance();
        return ui ? ui->GetUI<core::UIDpsMain>(core::eUIId::dps_panel) : nullptr;
    };
    auto& panel = MoneyTrigger::CoinPanel();
    panel.SetCoinSpecialScale = [dps](bool b) {
        if (auto* p = dps()) p->SetCoinSpecialScale(b);
    };
    panel.BeginCoinSpecialScale = [dps] {
        if (auto* p = dps()) p->BeginCoinSpecialScale();
    };
    panel.EndCoinSpecialScale = [dps] {
        if (auto* p = dps()) p->EndCoinSpecialScale();
    };
    // Passing this as the owner is what lets OnDestroy remove the subscription again with
    // UnsubscribeOwner. The same holds for the two map events.
    if (MoneyTrigger* m = MoneyTrigger::GetInstance())
        m->eventOnTriggerMoney.Subscribe(
            [dps] {
                if (auto* p = dps()) p->HandleEvent_TriggerMoney();
            },
            this);
    if (auto* map = world::MapManager::GetInstance()) {
        map->eventOnTrackLevelUp.Subscribe([this](int, int) { DoSmartRecommend(1); }, this);
        map->eventOnEnterTrack.Subscribe([this](int) { DoSmartRecommend(0); }, this);
    }
    // Every configured track starts its free-vehicle clock now, so the first offer waits for the
    // first interval. DoBuy later switches to the regular interval, and as there is one
    // m_fFreeInterval, that applies to all tracks.
    core::DateTime now = ShopMoney::Now();
    for (const auto& [id, row] : core::Configures::track) m_dicLastFreeTime[id] = now;
    m_fFreeInterval = (float)core::Configures::sys.freeVehicle_firstInterval;
    // A track that is already current may have raised its enter event before the subscription
    // above, so the first recommendation is made here.
    if (CurTrack()) DoSmartRecommend(0);
}

void VuvArIru::OnDestroy() {
    if (MoneyTrigger* m = MoneyTrigger::GetInstance()) m->eventOnTriggerMoney.UnsubscribeOwner(this);
    if (auto* map = world::MapManager::GetInstance()) {
        map->eventOnTrackLevelUp.UnsubscribeOwner(this);
        map->eventOnEnterTrack.UnsubscribeOwner(this);
    }
    // Only the registered instance takes down the shared hooks, the tick and the report.
    // Destroying a second VuvArIru must not disconnect the live one.
    if (GetInstance() == this) {
        UnwireField();
        core::MainController::RegisterTick(core::MainController::eTickSlot::VuvArIru, nullptr);
        engine::Report::Remove("shop");
    }
    SingletonBehaviour::OnDestroy();
}

world::District* VuvArIru::CurTrack() const {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}

// ---- price list ---------------------------------------------------------------

std::vector<VuvArIru::sVuvArIruAutomobileInfo>& VuvArIru::LoadData_New(int nTrackId) {
    // Cleared before the track is looked up, so an unknown track leaves an empty list. References
    // to earlier rows are invalid from here on.
    m_lstVuvArIruInfo.clear();
    auto* map = world::MapManager::GetInstance();
    world::District* track = map ? map->GetTrackById(nTrackId) : nullptr;
    if (!track) return m_lstVuvArIruInfo;
    core::TrackInfo* info = track->GetModelTrackInfo();
    int trackLv = track->GetLevel();

    // The label shows the discount of the previous build.
    if (m_fCurDiscount > 0 && m_fCurDiscount < 1) {
        // The discount is a fraction: 0.25 gives 25, and the cast drops any remainder. Values of 0
        // and 1 both leave the label empty.
        int pct = (int)(m_fCurDiscount * 100.0f);
        m_szDiscount = std::to_string(pct) + "% " + core::Configures::GetInfo(10124);
    } else {
        m_szDiscount.clear();
    }
    ResearchManager* research = ResearchManager::GetInstance();
    float d = 1.0f;
    world::District* cur = CurTrack();
    for (const auto& [id, cfg] : core::Configures::automobile) {
        // A vehicle id is the track id times 100 plus the level: 1203 belongs to track 12 and is
        // level 3. The track id divided by 10 gives the planet, here 1.
        if (id / 100 != nTrackId) continue;
        sVuvArIruAutomobileInfo row;
        row.cfg = &cfg;
        // With lv 5 and needLv 7, a row is locked at track level 4, reached at 5 and 6, and
        // unlocked from 7 on. An energy lock holds it at reached even then. Without a research
        // manager no lock applies.
        if (trackLv < cfg.lv) row.eStatus = Status::locked;
        else if (trackLv < cfg.needLv) row.eStatus = Status::track_reach_level;
        else if (research && research->CheckIfBlockedByEnergyLock(cfg.lv)) row.eStatus = Status::track_reach_level;
        else row.eStatus = Status::unlocked;
        // The price grows out of the track's purchase count for this id, which DoBuy raises. A
        // track without a model counts as having no purchases.
        double price = cfg.PriceAfterPurchases(info ? info->GetAutomobileBuyCountWithId(id) : 0);
        d = cur ? cur->GetDiscount() : 1.0f;
        // The discount is the share taken off, so 0.25 turns a price of 200 into 150. A value of 1
        // means no discount, not a free vehicle.
        if (d < 1.0f) {
            float factor = 1.0f - d;
            price *= (double)factor;
        }
        m_fCurDiscount = d;
        row.dPrice = price;
        row.eCostType = core::eCostType::coin;
        row.nAutomobileId = id;
        row.nPlanetId = nTrackId / 10;
        row.nTrackId = nTrackId;
        row.nLevel = cfg.lv;
        row.szOffInfo = m_szDiscount;
        m_lstVuvArIruInfo.push_back(row);
    }
    // The two highest buyable rows cost cash; level 1 always costs coins.
    int marked = 0, lastCashLevel = -1;
    // Walks from the last row down to index 1, so index 0 is never marked, and an empty list ends
    // the loop at once. With levels 1 to 6 listed and 1 to 5 unlocked, levels 5 and 4 become cash
    // rows.
    for (size_t i = m_lstVuvArIruInfo.size(); i-- > 1;) {
        auto& row = m_lstVuvArIruInfo[i];
        if (row.eStatus != Status::unlocked) continue;
        row.eCostType = core::eCostType::cash;
        lastCashLevel = row.nLevel;
        if (++marked == 2) break;
    }
    // In the example above lastCashLevel is 4, so coins buy up to level 3. With no cash row the -1
    // is raised to 1, which keeps level 1 as the lowest possible result.
    m_nMaxCoinBuyLevel = std::max(1, marked > 0 ? lastCashLevel - 1 : -1);
    if (s_field.SetMaxCoinBuyLevel) s_field.SetMaxCoinBuyLevel(*track, m_nMaxCoinBuyLevel);
    // Has to come after the cash marking: the rebuilt rows have lost their ads mark, and a
    // standing free offer must override coin or cash.
    FreeAutoLoop();
    return m_lstVuvArIruInfo;
}

void VuvArIru::UpdateCarMallInfo() {
    if (world::District* t = CurTrack()) LoadData_New(t->GetId());
    else m_lstVuvArIruInfo.clear();
}

// Treats the list position as level minus 1, so the configuration must list a track's levels in
// order from 1 without gaps. On failure the out parameter is left untouched.
bool VuvArIru::GetAutomobileInfoByLevel(int nLevel, sVuvArIruAutomobileInfo& out) const {
    if (nLevel < 1 || nLevel > (int)m_lstVuvArIruInfo.size()) {
        engine::Log::Error("GetAutomobileInfoByLevel: level " + std::to_string(nLevel) + " outside the list");
        return false;
    }
    out = m_lstVuvArIruInfo[(size_t)nLevel - 1];
    return true;
}

// ---- purchases ----------------------------------------------------------------

int VuvArIru::DefaultAvailableLot(bool showMsg) {
    auto* map = world::MapManager::GetInstance();
    world::District* track = map ? map->GetCurDistrict() : nullptr;
    core::TrackInfo* info = track ? track->GetModelTrackInfo() : nullptr;
    if (info) {
        // The number of usable lots comes from the vehicle row of the track's level, with level 0
        // read as 1. It is held between 1 and 14, so a maxPlace of 20 gives 14, and a missing row
        // gives 4.
        const core::AutomobileCfg* cfg = core::Configures::automobile.Find(core::DataManager::GetAutoId(track->GetId(), std::max(1, track->GetLevel())));
        int lots = cfg ? std::clamp(cfg->maxPlace, 1, 14) : 4;
        for (int i = 0; i < lots; ++i)
            if (!info->CheckIfAutoExistAtPos(i)) return i;
    }
    if (showMsg) ShopMoney::MsgBox(11003);
    return -1;
}

bool VuvArIru::CheckIfCanBuy() {
    // Passing true makes the lot search show its own message when the field is full, so callers
    // need not report the failure again.
    int lot = s_field.GetAvailableLot ? s_field.GetAvailableLot(true) : DefaultAvailableLot(true);
    return lot >= 0;
}

bool VuvArIru::DoBuy(sVuvArIruAutomobileInfo& info, bool bRecommend) {
    if (!info.cfg) return false;
    int planet = ShopMoney::CurPlanetId();
    AddAutomobileSrcType src = AddAutomobileSrcType::Factory_Common;
    // A recommended purchase is paid in coins whatever the row's currency is. Writing coin into
    // the caller's row sends the switch further down to the coin branch.
    if (bRecommend) {
        if (ShopMoney::GetCoin(planet) < info.dPrice) {
            ShopMoney::Toast(10012);
            return false;
        }
        src = AddAutomobileSrcType::Count;
        info.eCostType = core::eCostType::coin;
    } else if (info.eCostType == core::eCostType::ads) {
        src = AddAutomobileSrcType::Watch_Ads_Free;
    } else if (info.eCostType == core::eCostType::cash) {
        if (ShopMoney::GetCash() < info.cfg->cashCost) {
            ShopMoney::Toast(10033);
            return false;
        }
        src = AddAutomobileSrcType::Factory_Cash;
    } else {
        if (ShopMoney::GetCoin(planet) < info.dPrice) {
            ShopMoney::Toast(10012);
            return false;
        }
        src = AddAutomobileSrcType::Factory_Common;
    }
    std::shared_ptr<AutomobileInfo> record;
    // Funds were checked above but nothing has been taken yet, so a failed delivery costs the
    // player nothing.
    if (!BuyOneVehicle(info.nAutomobileId, src, record)) return false;
    world::District* track = CurTrack();
    core::TrackInfo* trackInfo = track ? track->GetModelTrackInfo() : nullptr;
    // Called for coin and cash purchases but not for the ads branch, so a free vehicle neither
    // raises the next price nor counts as bought. The price charged now was fixed in info before
    // the count goes up.
    auto countPurchase = [&]() {
        if (trackInfo)
            trackInfo->SetAutomobileBuyCountWithId(info.nAutomobileId,
                                                   trackInfo->GetAutomobileBuyCountWithId(info.nAutomobileId) + 1);
        ++m_nBoughtCount;
    };
    switch (info.eCostType) {
        case core::eCostType::ads: {
            // The clock is restarted before FreeAutoLoop runs, so with an interval above zero the
            // offer is withdrawn at once instead of standing for a second claim.
            if (track) SetLastFreeTime(track->GetId(), ShopMoney::Now());
            m_fFreeInterval = (float)core::Configures::sys.freeVehicle_interval;
            FreeAutoLoop();
            auto* ui = core::UIManager::GetInstance();
            if (ui) {
                if (auto* c = ui->GetUI<UICPosButtonsContainer>(core::eUIId::cpos_container)) c->FlagLoop();
                if (auto* w = ui->GetUI<UIGetFreeAutoMain>(core::eUIId::get_free_auto_main)) w->Open(info.nLevel);
                if (auto* w = ui->GetUI<UIVuvArIruMain>(core::eUIId::vuvariru_main)) w->CloseVuvArIruMain();
            }
            break;
        }
        case core::eCostType::cash:
            countPurchase();
            ShopMoney::SetCash(ShopMoney::GetCash() - info.cfg->cashCost);
            m_nCashSpent += info.cfg->cashCost;
            break;
        default: {
            countPurchase();
            ShopMoney::DecCoin(planet, info.dPrice);
            m_dCoinsSpent += info.dPrice;
            // Must be set before the check below, which reads the level from it. The record is the
            // one stored for the track, so a later raise changes the vehicle itself.
            m_automobileinfoRandomFreeLevelUp = record;
            bool trigger = CheckIfTriggerRandomFreeLevelUp();
            // A recommended purchase still runs the check but opens no window. The interval is
            // counted from the moment a raise is offered, whether or not the player accepts it.
            if (trigger && !bRecommend) {
                m_dtLastFreeUpgradeTime = ShopMoney::Now();
                if (auto* ui = core::UIManager::GetInstance())
                    if (auto* w = ui->GetUI<UIRandomLevelUpMain>(core::eUIId::random_level_up_main))
                        w->OpenFreeLevelUpMain();
            }
            break;
        }
    }
    if (bRecommend) DoSmartRecommend(2);
    // The new purchase count changes the price, so the list is rebuilt. If info refers to a row of
    // that list it is no longer valid after this call.
    UpdateCarMallInfo();
    eventOnRecommendInfo(GetCurSelecetedLevel());
    return true;
}

bool VuvArIru::BuyOneVehicle(int nAutoId, AddAutomobileSrcType eSrc, std::shared_ptr<AutomobileInfo>& out) {
    out.reset();
    bool free = eSrc == AddAutomobileSrcType::Watch_Ads_Free;
    // A free vehicle arrives in a box, so it needs no lot: a full field neither stops it nor
    // brings up the message.
    int lot = s_field.GetAvailableLot ? s_field.GetAvailableLot(!free) : DefaultAvailableLot(!free);
    if (!free && lot < 0) return false;
    const core::AutomobileCfg* cfg = core::DataManager::GetAutomobileConfigure(nAutoId);
    world::District* track = CurTrack();
    // Guards against a list row that is locked for the track. It tests the track's level against
    // lv only; needLv and energy locks are settled in the row's status.
    if (!cfg || !track || cfg->lv > track->GetLevel()) {
        if (auto* nc = core::NotificationCenter::GetInstance())
            nc->ShowMsgBox(core::Configures::GetInfo(11018), core::NotificationCenter::eCallBackEventType::none, 1.0f);
        return false;
    }
    // The free branch leaves out empty, since no vehicle record exists until later. Callers must
    // judge success by the return value, not by the pointer.
    if (free) {
        if (s_field.AddBox) s_field.AddBox(AddAutomobileSrcType::Watch_Ads_Free, cfg->lv);
        else if (core::TrackInfo* info = track->GetModelTrackInfo())
            info->InsertBox(AddAutomobileSrcType::Watch_Ads_Free, cfg->lv, 1);
    } else {
        out = AddNewAutomobile(nAutoId, eSrc, lot);
        if (!out) {
            engine::Log::Error("BuyOneVehicle interrupted");
            return false;
        }
    }
    if (auto* audio = core::AudioManager::GetInstance()) audio->PlaySE(core::AudioManager::eSE::e_buy_plane);
    return true;
}

std::shared_ptr<AutomobileInfo> VuvArIru::AddNewAutomobile(int nAutoId, AddAutomobileSrcType eSrc, int nLot) {
    if (s_field.AddNewAutomobile) return s_field.AddNewAutomobile(nAutoId, eSrc, nLot);
    world::District* track = CurTrack();
    core::TrackInfo* info = track ? track->GetModelTrackInfo() : nullptr;
    if (!info) return nullptr;
    // A lot holds one vehicle, so the fallback refuses a taken lot rather than placing a second
    // record there.
    if (info->CheckIfAutoExistAtPos(nLot)) {
        engine::Log::Error("red alert !!! automobile exists at the lot");
        return nullptr;
    }
    auto record = std::make_shared<AutomobileInfo>(nAutoId, nLot, AutomobileInfo::InitialStatus(eSrc));
    info->AddAutomobile(record, eSrc);
    return record;
}

// ---- level raise --------------------------------------------------------------

int VuvArIru::GetHighestAllowedLevel() const {
    world::District* track = CurTrack();
    if (!track) return 0;
    int highest = std::min(track->GetLevel(), core::DataManager::GetMaxAutomobileLevel(track->GetId()));
    if (core::TrackInfo* info = track->GetModelTrackInfo())
        for (const auto& [key, lock] : info->GetEnergyLockInfos())
            if (lock && lock->GetStaus() != core::EnergyLockStatus::completed) highest = std::min(highest, key);
    return highest;
}

bool VuvArIru::CheckIfTriggerRandomFreeLevelUp() {
    // Reset first, so an early return cannot leave the raise of an earlier purchase looking
    // usable.
    m_bHasFreeUpgradeCfg = false;
    if (!m_automobileinfoRandomFreeLevelUp) {
        engine::Log::Error("error : m_automobileinfoRandomFreeLevelUp == null");
        return false;
    }
    world::District* track = CurTrack();
    if (!track || track->GetLevel() < core::Configures::sys.freeUpgradeUnlockLv) return false;
    int L = m_automobileinfoRandomFreeLevelUp->GetId() % 100;
    // The raise depends on how far the vehicle lies below the highest coin level: with that level
    // at 7 and a level 5 bought, row 2 is looked up. A gap without a row means no raise.
    int gap = m_nMaxCoinBuyLevel - L;
    const core::FreeUpgradeCfg* cfg = core::Configures::automobileFreeUpgrade.Find(gap);
    if (!cfg) return false;
    m_FreeUpgradeCfg = *cfg;
    m_bHasFreeUpgradeCfg = true;
    // Never past an unfinished lock, the track's level or the ladder's end.
    if (L + cfg->addLevel > GetHighestAllowedLevel()) return false;
    float r = m_fnRandom01 ? m_fnRandom01() : core::OrbelMath::GetRandomValue(0.0f, 1.0f);
    // The rate is a percentage: with 30, a draw up to 0.30 passes and 0.31 fails.
    if (r > (float)cfg->rate / 100.0f) return false;
    // The last offer time begins at DateTime::MinValue, so the first raise of a run is not held
    // back by the interval.
    return (ShopMoney::Now() - m_dtLastFreeUpgradeTime).TotalSeconds() >= core::Configures::sys.freeUpgradeInterval;
}

// Asked again when the raise is carried out, because the player may have merged the vehicle,
// changed track or otherwise altered the field since the offer.
bool VuvArIru::IsFreeLevelUpStillValid() const {
    if (!m_automobileinfoRandomFreeLevelUp || !m_bHasFreeUpgradeCfg) return false;
    world::District* track = CurTrack();
    core::TrackInfo* info = track ? track->GetModelTrackInfo() : nullptr;
    if (!info) return false;
    int id = m_automobileinfoRandomFreeLevelUp->GetId();
    if (id / 100 != track->GetId()) return false;
    bool present = false;
    for (const auto& a : info->GetAutomobiles())
        if (a == m_automobileinfoRandomFreeLevelUp) present = true;
    if (!present) return false;  // merged or recycled meanwhile
    return id % 100 + m_FreeUpgradeCfg.addLevel <= GetHighestAllowedLevel();
}

int VuvArIru::DoFreeUpgradeAutomobileInfo() {
    if (!m_automobileinfoRandomFreeLevelUp) {
        engine::Log::Error("error : m_automobileinfoRandomFreeLevelUp == null");
        return 0;
    }
    if (!IsFreeLevelUpStillValid()) {
        engine::Log::Warning("DoFreeUpgradeAutomobileInfo: the vehicle is gone or the raise is no longer allowed");
        return 0;
    }
    int id = m_automobileinfoRandomFreeLevelUp->GetId();
    // Id 1205 with addLevel 2 becomes level 7 of track 12. The id is changed in the existing
    // record, so the vehicle is not added again, and the hook then updates its view.
    int newLevel = id % 100 + m_FreeUpgradeCfg.addLevel;
    int newId = core::DataManager::GetAutoId(id / 100, newLevel);
    m_automobileinfoRandomFreeLevelUp->SetId(newId);
    if (s_field.SetViewLevel) s_field.SetViewLevel(m_automobileinfoRandomFreeLevelUp);
    return newId;
}

// ---- free vehicle -------------------------------------------------------------

int VuvArIru::CalculateFreeLevel() {
    world::District* track = CurTrack();
    if (!track || track->GetLevel() < core::Configures::sys.freeVehicle_upgradeUnlockLevel) return -1;
    const core::AutomobileCfg* cfg =
        core::Configures::automobile.Find(core::DataManager::GetAutoId(track->GetId(), track->GetLevel()));
    int level = cfg ? cfg->freeLevel : 0;
    // Never past an unfinished lock, the track's level or the ladder's end.
    level = std::min(level, GetHighestAllowedLevel());
    m_nFreeAutoLevel = level;
    return level;
}

void VuvArIru::FreeAutoLoop() {
    world::District* track = CurTrack();
    bool on = false;
    // The point's rate is rolled when the offer is to appear; while it stands
    // only the caps and the readiness are asked again, so it does not flicker.
    if (track && track->GetLevel() >= core::Configures::sys.freeVehicle_upgradeUnlockLevel &&
        core::Ads().CheckEnable((int)core::Def::eAdsPointId::free_auto, !m_bHasFreeAuto)) {
        auto it = m_dicLastFreeTime.find(track->GetId());
        // A track without a start time gets the present one, so it waits a full interval instead
        // of offering a vehicle at once.
        if (it == m_dicLastFreeTime.end()) it = m_dicLastFreeTime.emplace(track->GetId(), ShopMoney::Now()).first;
        // The level is worked out only once the time is up, and the call also stores
        // m_nFreeAutoLevel, which the marking below relies on.
        if ((ShopMoney::Now() - it->second).TotalSeconds() >= m_fFreeInterval && CalculateFreeLevel() >= 1) on = true;
    }
    if (on) {
        // The list may be empty or belong to a moment before the first load, so the level is
        // checked against its size. The mark lasts until the list is rebuilt.
        if (m_nFreeAutoLevel >= 1 && m_nFreeAutoLevel <= (int)m_lstVuvArIruInfo.size())
            m_lstVuvArIruInfo[(size_t)m_nFreeAutoLevel - 1].eCostType = core::eCostType::ads;
        m_bHasFreeAuto = true;
    } else {
        m_bHasFreeAuto = false;
    }
}

// ---- recommendation, discount, tick --------------------------------------------

void VuvArIru::SmartRecommend() {
    UpdateCarMallInfo();
    world::District* track = CurTrack();
    const core::AutomobileCfg* cfg =
        track ? core::Configures::automobile.Find(core::DataManager::GetAutoId(track->GetId(), track->GetLevel())) : nullptr;
    if (!cfg) {
        engine::Log::Error("invalid auto info");
        return;
    }
    // Stored before the event is raised, so a listener that calls GetCurSelecetedLevel gets the
    // new level. When the configuration row is missing, the former recommendation stays.
    m_CurSelectedNode.nLevel = cfg->recommend;
    eventOnRecommendInfo(cfg->recommend);
}

void VuvArIru::DoSmartRecommend(int nCause) {
    // After a track entry the count is 4. Recommended purchases take it to 3, 2 and 1, and the
    // fourth brings it to 0, which is turned back into 4. Other causes restart it.
    if (nCause == 2) --m_nSmartRecommendCount;
    else m_nSmartRecommendCount = 0;
    SmartRecommend();
    if (m_nSmartRecommendCount == 0) m_nSmartRecommendCount = 4;
    static const char* kCause[] = {"enter track", "level up", "recommended purchase", "shop opened"};
    m_szSmartRecommendDetail = std::string("recommend: ") + (nCause >= 0 && nCause < 4 ? kCause[nCause] : "?") +
                               ", level " + std::to_string(GetCurSelecetedLevel()) + ", count " +
                               std::to_string(m_nSmartRecommendCount);
    core::DevPanel().SetRecommendDetail(m_szSmartRecommendDetail);
}

void VuvArIru::DiscountLoop() {
    world::District* track = CurTrack();
    if (!track) return;
    float d = track->GetDiscount();
    // An exact comparison works here, because m_fCurDiscount is stored from the same getter when
    // the list is built. Equal values end the check without a rebuild.
    if (d == m_fCurDiscount) return;
    UpdateCarMallInfo();
    // This rebuilds the list a second time. The label is made from the discount of the build
    // before, so it is this second build that shows the new percentage.
    SmartRecommend();
    if (auto* ui = core::UIManager::GetInstance())
        if (auto* w = ui->GetUI<UIVuvArIruMain>(core::eUIId::vuvariru_main))
            if (w->IsVisible()) w->UpdateListInfo();
}

void VuvArIru::MainLoop() {
    // Run on every tick, since the free offer depends on elapsed time and no event announces that
    // the interval is over.
    FreeAutoLoop();
    DiscountLoop();
}

bool VuvArIru::CheckIfTargetLevelCanUnlock(world::District* track, int nLevel) {
    // Compares the track's level alone and leaves energy locks out. A null track gives false.
    return track && track->GetLevel() >= nLevel;
}

}  // namespace field
