/*
 * Runs the life of a UFO offer through the states Empty, Waitting and Running. Check creates an
 * offer once the interval has passed, ClickUFO moves it to Running, and each way out ends in
 * OnUFOFinished, which queues a reward on success and restarts the interval. The offer itself
 * lives in the user's record; the controller holds just the ad claim's start time, the claim
 * serial and the start of a hold. UfoManager and the popup are looked up at each use and may be
 * absent, so the rules go on without a view.
 */
#include "progression/UFOController.h"

#include <limits>

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/model/VyUtils.h"
#include "core/seams/AdsSeam.h"
#include "core/services/AccountSystem.h"
#include "core/services/SystemTime.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "progression/BonusLinks.h"
#include "progression/UIUfoMain.h"
#include "progression/UfoManager.h"

namespace progression {

namespace {

int64_t Now() { return core::SystemTime::GetInstance()->GetTimestamp(); }

const char* StateName(core::AdState s) {
    switch (s) {
        case core::AdState::Fail: return "Fail";
        case core::AdState::Open: return "Open";
        case core::AdState::Close: return "Close";
        case core::AdState::Click: return "Click";
        case core::AdState::Rewarded: return "Rewarded";
    }
    return "Unknown";
}

UIUfoMain* Popup() {
    auto* mgr = core::UIManager::GetInstance();
    return mgr ? mgr->GetUI<UIUfoMain>(core::eUIId::ufo_main) : nullptr;
}

}  // namespace

UFOController& UFOController::Instance() {
    static UFOController s_controller;
    return s_controller;
}

// Null while there is no user info; the callers then leave without touching their own state.
core::UFOInfo* UFOController::Record() {
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user ? &user->GetUFO() : nullptr;
}

void UFOController::Check() {
    core::UFOInfo* info = Record();
    if (!info) return;
    const auto& sys = core::Configures::sys;
    int level = Bonus().CurrentTrackLevel();
    int64_t now = Now();
    // The first check of a run starts the clock of the first offer.
    if (info->GetLastTimestamp() == 0) info->SetLastTimestamp(now);
    if (level < sys.ufoUnlockLv) return;
    switch (info->GetState()) {
        case core::UFOStatus::Waitting: {
            int64_t waited = now - info->GetCreateTimestamp();
            if (waited > sys.ufoStayTime && !info->IsPause()) {
                // With a stay time of 60, the view is asked to leave on each check from second 61
                // to 90, and from second 91 the offer is ended here. A paused offer reaches
                // neither branch.
                if (waited > (int64_t)sys.ufoStayTime + LEAVE_GRACE_SECONDS) {
                    // The view never flew the UFO out: the offer ends here.
                    engine::Log::Info("UFO left unseen");
                    CancelUFOReward();
                    if (auto* mgr = UfoManager::GetInstance()) mgr->Go(true);
                } else if (auto* mgr = UfoManager::GetInstance()) {
                    mgr->Go(false);
                }
            }
            break;
        }
        case core::UFOStatus::Running:
            // A start time of 0 means no ad claim is open, so a popup the player is still reading
            // does not time out.
            if (m_nAdsStartTimestamp != 0 && now - m_nAdsStartTimestamp > ADS_TIMEOUT_SECONDS) OnUFOFinished(false);
            break;
        case core::UFOStatus::Empty: {
            int wait = info->GetCurGameCount() != 0 ? sys.ufoUpdateInterval : sys.ufoFirstInterval;
            if (now - info->GetLastTimestamp() < wait) break;
            CreateUFOReward();
            // CreateUFOReward returns nothing; the state tells whether it made an offer.
            if (info->GetState() == core::UFOStatus::Waitting) {
                if (auto* mgr = UfoManager::GetInstance()) mgr->Come();
            } else {
                // No row fits: try again after an interval, not every second.
                info->SetLastTimestamp(now);
            }
            break;
        }
    }
}

bool UFOController::PaysNoCoins(const core::UFOCfg& row, double cps) {
    if (row.type != core::UFOType::CoinAdd) return false;
    // This comes before the bonus is looked at, so on a track without income each CoinAdd row is
    // refused, whatever its item.
    if (cps < 1e-5) return true;
    // An offer of instant coins worth less than one coin would read "Get 0
    // coins" and pay nothing a player could see.
    if (row.bonus.empty()) return false;
    const core::ItemCfg* item = core::Configures::item.Find(row.bonus.front().rewardId);
    // With para 60, a cps of 0.01 gives 0.6 coins and the row is refused; a cps of 0.02 gives 1.2
    // and it stays.
    return item && item->type == 5 && item->subType == 0 && cps * item->para < 1.0;
}

std::vector<const core::UFOCfg*> UFOController::Candidates(int level, double cps) {
    std::vector<const core::UFOCfg*> rows;
    for (const auto& [id, row] : core::Configures::ufo) {
        if (row.needLevel > level) continue;
        if (PaysNoCoins(row, cps)) continue;
        rows.push_back(&row);
    }
    return rows;
}

int UFOController::SumOfWeights(const std::vector<const core::UFOCfg*>& rows) {
    // Summed in 64 bits and capped at the int maximum, so large table weights cannot overflow the
    // draw's range.
    long long sum = 0;
    for (const core::UFOCfg* row : rows)
        if (row->weight > 0) sum += row->weight;
    return sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : (int)sum;
}

const core::UFOCfg* UFOController::PickWeighted(const std::vector<const core::UFOCfg*>& rows, int r) {
    if (rows.empty()) return nullptr;
    // With weights 10, 0 and 30, r = 9 takes the first row. r = 10 leaves 0 after the first, skips
    // the second and takes the third, as does every r up to 39.
    long long left = r;
    for (const core::UFOCfg* row : rows) {
        if (row->weight <= 0) continue;
        if (left < row->weight) return row;
        left -= row->weight;
    }
    // No row has a weight (or r was out of range): the first candidate.
    return rows.front();
}

const core::UFOCfg* UFOController::ChooseOffer(int count, int level, double cps, int r) {
    const auto& first = core::Configures::sys.ufoFirstType;
    // A coin offer on a track that earns nothing would read "Get 0 coins" and
    // pay nothing: such a first offer gives way to the next listed kind.
    for (int i = std::max(count, 0); i < (int)first.size(); ++i) {
        const core::UFOCfg* listed = nullptr;
        for (const auto& [id, row] : core::Configures::ufo)
            if (row.type == first[i]) {
                listed = &row;
                break;
            }
        if (!listed) break;  // no row of the listed type: the weighted pick serves
        if (PaysNoCoins(*listed, cps)) continue;
        return listed;
    }
    return PickWeighted(Candidates(level, cps), r);
}

void UFOController::CreateUFOReward() {
    core::UFOInfo* info = Record();
    if (!info) return;
    int level = Bonus().CurrentTrackLevel();
    double cps = Bonus().CurrentTrackCps();
    std::vector<const core::UFOCfg*> rows = Candidates(level, cps);
    int r = core::VyUtils::Random(0, SumOfWeights(rows));
    const core::UFOCfg* row = ChooseOffer(info->GetCount(), level, cps, r);
    if (!row || row->bonus.empty()) {
        engine::Log::Warning("UFO: no offer fits the track");
        return;
    }
    info->SetCurUFOCfgId(row->id);
    info->SetState(core::UFOStatus::Waitting);
    // Clearing the flag also voids a hold on the previous offer: the next HoldOffer(true) finds no
    // pause and starts a new one with a fresh start time.
    info->SetPause(false);
    info->SetCreateTimestamp(Now());
}

void UFOController::HoldOffer(bool hold) {
    core::UFOInfo* info = Record();
    if (!info) return;
    if (hold) {
        if (m_nHoldStartTimestamp != 0 && info->IsPause()) return;
        info->SetPause(true);
        m_nHoldStartTimestamp = Now();
        return;
    }
    if (m_nHoldStartTimestamp == 0) return;
    // A new offer clears the flag itself; only this hold's own flag is lifted.
    if (info->IsPause()) {
        info->SetPause(false);
        int64_t held = Now() - m_nHoldStartTimestamp;
        // An offer created at 1000 and held from 1020 to 1050 gets the creation time 1030, so at
        // the end of the hold 20 seconds of its stay are used, as at the start.
        if (held > 0 && info->GetState() == core::UFOStatus::Waitting)
            info->SetCreateTimestamp(info->GetCreateTimestamp() + held);
    }
    m_nHoldStartTimestamp = 0;
}

bool UFOController::IsOfferHeld() const {
    core::UFOInfo* info = Record();
    return m_nHoldStartTimestamp != 0 && info && info->IsPause();
}

void UFOController::ClickUFO() {
    core::UFOInfo* info = Record();
    if (!info || info->GetState() != core::UFOStatus::Waitting) return;
    info->SetState(core::UFOStatus::Running);
    // A claim of an earlier offer that never answered must not time this one out.
    m_nAdsStartTimestamp = 0;
    // A new serial makes ad callbacks of earlier claims fail their comparison.
    ++m_nClaimSerial;
    if (UIUfoMain* popup = Popup()) popup->OpenUfoMain();
    if (auto* mgr = UfoManager::GetInstance()) mgr->Go(true);
    AddEvent(info->GetCurCfgId(), StatsActionType::Click);
}

void UFOController::ClickFinishedWithAds(bool needAds) {
    if (!needAds) {
        OnUFOFinished(true);
        return;
    }
    m_nAdsStartTimestamp = Now();
    const int serial = ++m_nClaimSerial;
    auto* mgr = UfoManager::GetInstance();
    core::Ads().Show(
        (int)core::Def::eAdsPointId::ufo,
        [this, serial](core::AdState state) {
            engine::Log::Info(std::string("UFO-Controller__CallBack==>state:") + StateName(state));
            core::UFOInfo* info = Record();
            // Show may report several states for one ad. After Rewarded has ended the offer, the
            // record is Empty and the serial has moved on, so a Close that follows changes
            // nothing.
            if (!info || info->GetState() != core::UFOStatus::Running || serial != m_nClaimSerial) return;
            if (state == core::AdState::Fail || state == core::AdState::Close) OnUFOFinished(false);
            else if (state == core::AdState::Rewarded) OnUFOFinished(true);
        },
        mgr ? mgr->gameObject() : nullptr);
}

void UFOController::ClickFinishedWithCash() {
    auto* account = core::AccountSystem::GetInstance();
    if (!account) return;
    core::Def::UseCashData data;
    data.num = core::Configures::sys.ufoCashCost;
    // A result of 0 counts as paid; any other value ends the offer without a reward.
    account->CosumeCash(data, [this](int result) { OnUFOFinished(result == 0); });
}

void UFOController::OnUFOFinished(bool isSuccess) {
    if (UIUfoMain* popup = Popup()) popup->CloseUfoMain();
    core::UFOInfo* info = Record();
    if (!info) return;
    int cfgId = info->GetCurCfgId();
    if (isSuccess && cfgId > 0) {
        const core::UFOCfg* row = core::Configures::ufo.Find(cfgId);
        if (row && !row->bonus.empty()) {
            const core::UFORewardCfg& b = row->bonus.front();
            // A free vehicle carries its level: a drop level of 8 and para 2 give 10. Other types
            // carry 0.
            int param = row->type == core::UFOType::FreeAutomobile ? Bonus().CurrentTrackDropLevel() + row->para : 0;
            info->AddReward(core::UFORewardInfo::Create(Bonus().CurrentTrackId(), b.rewardId, row->type, b.num, param));
        }
    }
    // Without an open offer nothing is counted and the interval is not restarted, so a repeated
    // end has no effect here. The id is cleared below, after the reward has been built from it.
    if (cfgId < 1) return;
    m_nAdsStartTimestamp = 0;
    ++m_nClaimSerial;
    info->SetCurUFOCfgId(0);
    info->SetState(core::UFOStatus::Empty);
    info->AddCount(1);
    info->SetLastTimestamp(Now());
}

void UFOController::AddEvent(int cfgId, StatsActionType) {
    core::UFOInfo* info = Record();
    int id = info ? info->GetCurCfgId() : cfgId;
    (void)core::Configures::ufo.Find(id);
}

}  // namespace progression
