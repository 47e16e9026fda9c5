/*
 * Plays the booted main scene by itself and measures how its economy progresses. Run alternates
 * between Act, which makes at most one main move per turn, and a short step of the game, then
 * reads the game clock and the district to update the result. Act works down a fixed priority:
 * popups, energy locks, treasure boxes, merging, filling the loop, buying, recycling. Its return
 * value feeds the idle time, and a handler subscribed for the length of Run counts merges.
 */
#include "tools/balance_bot/BalanceBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "core/config/Configures.h"
#include "core/services/AccountSystem.h"
#include "core/ui/UICommonConfirm.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIMsgBox.h"
#include "field/Lot.h"
#include "field/Main.h"
#include "field/Plane.h"
#include "field/ResearchManager.h"
#include "field/StartBelt.h"
#include "field/UICPosButtonsContainer.h"
#include "field/UIShopPopups.h"
#include "field/UIUnlockNewLevel.h"
#include "field/VuvArIru.h"
#include "progression/UIUfoMain.h"
#include "engine/Time.h"
#include "harness/Harness.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace balance_bot {

namespace {

using field::Main;
using field::Plane;
using PS = field::Main::ePlaneStatus;

constexpr int kStepFrames = 15;  // the bot looks at the game four times a second

// Null until both the map manager and a current district exist, so callers check it each time.
world::District* Track() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}

int PlanetId() {
    world::District* t = Track();
    return t ? t->GetPlanetId() : 1;
}

double Coins() {
    auto* acc = core::AccountSystem::GetInstance();
    return acc ? acc->GetCoin(PlanetId()) : 0;
}

engine::Vec2 Canvas(engine::GameObject* go) { return Main::WorldToCanvas(go->GetTransform().Position()); }

const char* LockName(core::EnergyLockStatus s) {
    switch (s) {
        case core::EnergyLockStatus::can_not_operate: return "waiting";
        case core::EnergyLockStatus::can_operate: return "startable";
        case core::EnergyLockStatus::unlocking: return "unlocking";
        case core::EnergyLockStatus::can_complete: return "done";
        case core::EnergyLockStatus::completed: return "completed";
    }
    return "?";
}

// The pointers are gathered afresh in every Act and not kept across a step of the game, in which
// vehicles can merge or leave their lots.
struct Slot {
    field::Lot* lot;
    Plane* plane;
};

}  // namespace

// snprintf cuts a row longer than 255 characters instead of overrunning the buffer.
std::string Bot::FormatRow(const MinuteRow& r) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "| %3d | %12.4g | %10.4g | %2d | %4d | %4d | %s | %s |", r.minute, r.coins, r.cps, r.level,
                  r.merges, r.bought, r.locks.c_str(), r.action.c_str());
    return buf;
}

// Returns true when it made a move or is waiting for something on screen, and false when there was
// nothing to do or a needed object does not exist yet. Run counts idle time from the false
// results, so a new early return has to pick the right one.
bool Bot::Act() {
    auto* ui = core::UIManager::GetInstance();
    Main* main = Main::GetInstance();
    field::VuvArIru* shop = field::VuvArIru::GetInstance();
    field::ResearchManager* rm = field::ResearchManager::GetInstance();
    world::District* track = Track();
    if (!ui || !main || !shop || !rm || !track) return false;

    // Popups first: the level-up panel closes with a touch once it allows it.
    if (auto* panel = ui->GetUI<field::UIUnlockNewLevel>(core::eUIId::unlock_new_level); panel && panel->IsVisible()) {
        // While the panel does not accept the touch yet, the turn still ends with true: nothing
        // beneath the panel is played and the wait does not count as idle.
        if (panel->m_nStatus == 2) m_h.Tap({540, 960});
        return true;
    }
    if (auto* w = ui->GetUI<field::UIGetFreeAutoMain>(core::eUIId::get_free_auto_main); w && w->IsVisible()) {
        w->OnClickButton_Close();
        return true;
    }
    if (auto* w = ui->GetUI<field::UIRandomLevelUpMain>(core::eUIId::random_level_up_main); w && w->IsVisible()) {
        w->OnClickButton_Close();  // no ads, no cash
        return true;
    }
    if (auto* w = ui->GetUI<progression::UIUfoMain>(core::eUIId::ufo_main); w && w->IsVisible()) {
        w->OnClickButton_Close();  // the UFO's offer, declined: no ads, no cash
        return true;
    }
    // Unlike the popups above, closing this box does not end the turn; the steps below still run.
    if (auto* box = core::UICommonConfirm::s_Instance; box && box->IsVisible()) box->CloseBox();

    // Energy locks: complete, then start what the coins pay.
    if (field::ResearchManager::LockMap* locks = rm->GetEnergyLockInfo()) {
        for (auto& [key, lock] : *locks) {
            if (!lock) continue;
            if (lock->GetStaus() == core::EnergyLockStatus::can_complete) {
                rm->Complete(lock);
                return true;
            }
            // The first startable lock in map order settles the search: it is begun if the coins
            // suffice, otherwise the loop stops and later locks are left for another turn. The
            // break leaves just this loop, so the field and the shop are still played.
            if (lock->GetStaus() == core::EnergyLockStatus::can_operate) {
                const core::ResearchUnlockInfoCfg* cfg = rm->GetLockConfig(*lock);
                if (cfg && Coins() >= field::ResearchManager::GetrealTimeUnlockCoin(*cfg)) {
                    rm->BeginUnlock(lock);
                    if (core::UIMsgBox* mb = core::UIMsgBox::GetInstance()) mb->OnClickButton_Ok();
                    return true;
                }
                break;  // saving for it
            }
        }
    }

    // The field: wait while anything moves.
    std::vector<Slot> slots;
    int lots = field::ParkingLotManager::GetInstance() ? field::ParkingLotManager::GetInstance()->GetCurLotNum() : 4;
    bool busy = false;
    int freeLots = 0;
    for (int i = 0; i < lots; ++i) {
        field::Lot* lot = main->GetLotById(i);
        if (!lot) continue;
        Plane* p = lot->GetPlane();
        if (!p) {
            ++freeLots;
            continue;
        }
        PS s = p->GetPlaneStatus();
        // One vehicle in motion is enough to hold back every move on the field below, as a drag
        // begun now could meet lots whose contents are about to change.
        if (s == PS::dragging || s == PS::running_to_lot || s == PS::merging) busy = true;
        if (s == PS::treasure_box && p->GetTreasureBoxStatus() >= 1) {
            m_h.Tap(Canvas(lot->gameObject()));  // open it
            return true;
        }
        // Vehicles of any remaining status land here, unopened treasure boxes included, which is
        // why the steps below check the status again.
        slots.push_back({lot, p});
    }
    if (busy) return true;

    auto mergeable = [&](const Plane* p) {
        return !p->IsMaxLevel() && !rm->CheckIfEnergyNotUnlock(p->GetLevel());
    };
    // A pair of one level: merge (both idle), or call a running one back.
    std::map<int, std::vector<Slot>> byLevel;
    for (const Slot& s : slots)
        if (s.plane->GetPlaneStatus() == PS::idle || s.plane->GetPlaneStatus() == PS::running_on_airline)
            byLevel[s.plane->GetLevel()].push_back(s);
    // The map is ordered by level, so the lowest pair goes first: with pairs at levels 3 and 5,
    // the 3s are merged in this turn and the 5s in a later one.
    for (auto& [lv, group] : byLevel) {
        if (group.size() < 2 || !mergeable(group[0].plane)) continue;
        Slot a = group[0], b = group[1];
        // A pair that is still running takes several turns: a is called back, then b, and the drag
        // follows once both are idle. This has to come before the loop is filled, or a recalled
        // vehicle would be sent out again before its partner arrives.
        if (a.plane->GetPlaneStatus() != PS::idle) {
            m_strAction = "recall " + std::to_string(lv);
            m_h.Tap(Canvas(a.lot->gameObject()));
            return true;
        }
        if (b.plane->GetPlaneStatus() != PS::idle) {
            m_h.Tap(Canvas(b.lot->gameObject()));
            return true;
        }
        m_strAction = "merge " + std::to_string(lv);
        m_h.Drag(Canvas(a.lot->gameObject()), Canvas(b.lot->gameObject()), 8);
        return true;
    }

    // Keep the loop full with the best idle vehicles.
    field::StartBelt* belt = field::StartBelt::GetInstance();
    if (belt && belt->GetCurNum() < belt->GetCapacity()) {
        const Slot* best = nullptr;
        // The strict comparison keeps the earlier lot when two idle vehicles share the highest
        // level.
        for (const Slot& s : slots)
            if (s.plane->GetPlaneStatus() == PS::idle && (!best || s.plane->GetLevel() > best->plane->GetLevel())) best = &s;
        if (best) {
            m_strAction = "run " + std::to_string(best->plane->GetLevel());
            m_h.Drag(Canvas(best->lot->gameObject()), Canvas(belt->gameObject()), 8);
            return true;
        }
    }

    // Buy: the recommended vehicle, else the cheapest coin row the coins pay.
    if (freeLots > 0) {
        // Refreshed before the selected level and the rows are read, since both purchase paths
        // below decide by that data.
        shop->UpdateCarMallInfo();
        field::VuvArIru::sVuvArIruAutomobileInfo rec;
        int lv = shop->GetCurSelecetedLevel();
        if (lv >= 1 && shop->GetAutomobileInfoByLevel(lv, rec) &&
            rec.eStatus == field::VuvArIru::eVuvArIruAutomobileStatus::unlocked && rec.eCostType == core::eCostType::coin &&
            Coins() >= rec.dPrice) {
            if (auto* cpos = ui->GetUI<field::UICPosButtonsContainer>(core::eUIId::cpos_container)) {
                cpos->OnClickButton_RecommendBuy();
                return true;
            }
        }
        for (auto row : shop->GetInfoList()) {
            if (row.eStatus != field::VuvArIru::eVuvArIruAutomobileStatus::unlocked || row.eCostType != core::eCostType::coin)
                continue;
            if (Coins() >= row.dPrice) {
                shop->DoBuy(row, false);
                return true;
            }
            break;  // the cheapest row is not affordable yet
        }
        // A free lot with nothing affordable counts as idle, and recycling is not considered.
        return false;
    }

    // Every lot taken and nothing to merge: recycle the lowest idle vehicle
    // (a running one is called back first) to make room.
    if (freeLots == 0 && !slots.empty()) {
        const Slot* low = nullptr;
        for (const Slot& s : slots)
            if (!low || s.plane->GetLevel() < low->plane->GetLevel()) low = &s;
        // Vehicles within one level of the track are kept. At track level 8 a level 6 is recycled
        // (6 < 7), but a level 7 stays and the turn ends as idle.
        if (low && low->plane->GetLevel() < track->GetLevel() - 1) {
            if (low->plane->GetPlaneStatus() != PS::idle) {
                m_h.Tap(Canvas(low->lot->gameObject()));
                return true;
            }
            if (main->_goRecycleBox) {
                m_strAction = "recycle " + std::to_string(low->plane->GetLevel());
                m_h.Drag(Canvas(low->lot->gameObject()), Canvas(main->_goRecycleBox.Get()), 8);
                return true;
            }
        }
    }
    return false;
}

Result Bot::Run(double seconds, const std::function<void(const MinuteRow&)>& onMinute) {
    m_result = {};
    // The handler captures this, so it must be unsubscribed before Run returns; otherwise a later
    // merge would call into a Bot that may be gone.
    const int mergeHandler = field::Plane::eventOnMerged.Subscribe([this] {
        ++m_result.merges;
        if (m_result.firstMergeSec < 0) m_result.firstMergeSec = m_dNow;
    });
    const core::TrackCfg* second = core::Configures::track.Find(12);
    // A price of 0, used when the track has no config, switches the estimate in the loop off and
    // leaves its result at -1.
    double price = second ? second->unlockCost : 0;
    const double start = engine::Time::GameTime();
    m_dNow = 0;
    double idleSince = 0;
    int nextMinute = 1;
    // The shop's counter may already hold earlier purchases, so the results are differences from
    // this base.
    int boughtBase = field::VuvArIru::GetInstance() ? field::VuvArIru::GetInstance()->m_nBoughtCount : 0;
    while (m_dNow < seconds) {
        bool acted = Act();
        m_h.Step(kStepFrames);
        m_dNow = engine::Time::GameTime() - start;
        if (acted) idleSince = m_dNow;
        // A successful turn moves idleSince up to now and adds a span of 0. After a move at 10 s
        // and failed turns up to 10.75 s, the span is 0.75 s.
        m_result.longestIdleSec = std::max(m_result.longestIdleSec, m_dNow - idleSince);
        world::District* t = Track();
        if (t && m_result.level10Sec < 0 && t->GetLevel() >= 10) m_result.level10Sec = m_dNow;
        if (t && price > 0 && t->GetCPS() > 0) {
            // With a price of 1000, 400 coins and 20 coins a second at 100 s, this gives 100 + 600
            // / 20 = 130 s. Coins beyond the price count as no wait, and the smallest value seen
            // is kept.
            double at = m_dNow + std::max(0.0, price - Coins()) / t->GetCPS();
            if (m_result.secondTrackAffordableSec < 0 || at < m_result.secondTrackAffordableSec)
                m_result.secondTrackAffordableSec = at;
        }
        // One row per pass is enough because a step is far shorter than a minute.
        if (m_dNow >= nextMinute * 60.0) {
            MinuteRow r;
            r.minute = nextMinute++;
            r.coins = Coins();
            r.cps = t ? t->GetCPS() : 0;
            r.level = t ? t->GetLevel() : 0;
            r.merges = m_result.merges;
            r.action = m_strAction;
            field::VuvArIru* shop = field::VuvArIru::GetInstance();
            r.bought = shop ? shop->m_nBoughtCount - boughtBase : 0;
            if (auto* rm = field::ResearchManager::GetInstance())
                if (auto* locks = rm->GetEnergyLockInfo())
                    for (auto& [key, lock] : *locks)
                        if (lock) r.locks += (r.locks.empty() ? "" : " ") + std::to_string(key) + ":" + LockName(lock->GetStaus());
            m_result.rows.push_back(r);
            if (onMinute) onMinute(r);
        }
    }
    field::VuvArIru* shop = field::VuvArIru::GetInstance();
    m_result.bought = shop ? shop->m_nBoughtCount - boughtBase : 0;
    field::Plane::eventOnMerged.Unsubscribe(mergeHandler);
    return m_result;
}

}  // namespace balance_bot
