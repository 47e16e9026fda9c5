/*
 * Runs the economy of one track: its coins per second, the gain waiting to be collected, the
 * settlement of absences, prestige, level and the list of its vehicles. MainLoop and the offline
 * settlement both go through CalculateDPS, which joins the base income with the multipliers of one
 * moment and leaves its result in member fields, so those fields describe the moment computed
 * last. The last-calculated and paid-through times mark what is already paid and keep a span from
 * being paid twice. Saved values live in the bound track model, which may be null, and vehicle
 * views are reached through Views().
 */
#include "world/District.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/boot/DataManager.h"
#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "core/model/VyUtils.h"
#include "core/services/AccountSystem.h"
#include "core/services/AudioManager.h"
#include "core/seams/ProgressionSeam.h"
#include "engine/Log.h"
#include "world/Boosts.h"
#include "world/MapManager.h"
#include "world/Money.h"
#include "world/OfflineManager.h"
#include "world/Planet.h"
#include "world/WorldTime.h"
#include "world/seams/ViewSeam.h"

namespace world {

namespace {
using core::DateTime;
using Def = core::Def;

bool Finite(double v) { return std::isfinite(v); }

std::string Num(double v) {
    std::ostringstream os;
    os.precision(10);
    os << v;
    return os.str();
}

// Milliseconds are written because segments of a settlement can be shorter than a second.
std::string Stamp(const DateTime& t) {
    auto l = t.ToLocal();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", l.m_nYear, l.m_nMonth, l.m_nDay, l.m_nHour,
                  l.m_nMinute, l.m_nSecond, l.m_nMillisecond);
    return buf;
}
}  // namespace

// The event handlers capture this object, so they have to be gone before it is. Unbinding a second
// time after OnDestroy does no harm.
District::~District() { Unbind(); }

void District::OnDestroy() { Unbind(); }

void District::Unbind() {
    if (!m_modelTrackInfo) return;
    m_modelTrackInfo->RemovegAutomobileEvent.UnsubscribeOwner(this);
    m_modelTrackInfo->AddAutomobileEvent.UnsubscribeOwner(this);
}

// ---------------------------------------------------------------- binding

void District::SetModelTrackInfo(std::shared_ptr<core::TrackInfo> info) {
    // The old model may outlive this binding and would go on calling the handlers, so it is
    // released before the new one is stored.
    Unbind();
    m_modelTrackInfo = std::move(info);
    if (!m_modelTrackInfo) return;
    m_modelTrackInfo->RemovegAutomobileEvent.Subscribe(
        [this](core::TrackInfo&, const core::TrackInfo::EventData& e) {
            // Only the track on screen has views (a prestige from the big map
            // clears the vehicles of a track that is not).
            if (!e.automobiel || !IsCurTrack()) return;
            RemoveAutomobileView(e.automobiel);
        },
        this);
    m_modelTrackInfo->AddAutomobileEvent.Subscribe(
        [this](core::TrackInfo&, const core::TrackInfo::EventData& e) {
            // Only the track on screen has views; the others get theirs when entered.
            if (e.automobiel && IsCurTrack()) AddAutomobile(e.automobiel, e.addType, false);
        },
        this);
    LoadRecord();
}

void District::LoadRecord() {
    if (!IsUnlocked()) return;
    double saved = m_modelTrackInfo->GetTmpIncome();
    // The saved amount is taken over only when finite and positive. A NaN let in here would spread
    // through each later addition.
    m_dCurGainToCollect = (Finite(saved) && saved > 0) ? saved : 0.0;
    if (m_modelTrackInfo->GetLastOnlineTimestamp() <= 0) {
        // Nothing is owed for the time before: the stamp keeps whole seconds,
        // so the settlement starts at the exact moment instead.
        DateTime now = GetSystemTime();
        SetLastTime(now);
        m_dtPaidThrough = now;
    }
}

// Without a bound planet the id is derived from the track's own: track 23 belongs to planet 2.
int District::GetPlanetId() const { return m_BoundPlanet ? m_BoundPlanet->GetId() : m_nId / 10; }

// A track without a model counts as locked, so the loops skip it.
bool District::IsUnlocked() const { return m_modelTrackInfo && !m_modelTrackInfo->GetLockState(); }

void District::DoUnlock() {
    if (!m_modelTrackInfo || !m_modelTrackInfo->GetLockState()) return;
    m_modelTrackInfo->SetLockState(false);
    // A locked track earned nothing: its idle gain starts now.
    DateTime now = GetSystemTime();
    // Both times are set, since the running loop starts from one and the offline settlement from
    // the other.
    m_dtLastCalculateTime = now;
    m_dtPaidThrough = now;
}

bool District::IsCurTrack() const {
    auto* map = MapManager::GetInstance();
    return map && map->GetCurDistrict() == this;
}

bool District::IsTheFirstTrackOfGame() const {
    const auto* first = core::Configures::track.First();
    return first && first->first == m_nId;
}

District* District::GetMyPrevTrack() const {
    if (!m_BoundPlanet) return nullptr;
    District* prev = nullptr;
    // Walks the planet's tracks in their stored order. The first track, and one the planet does
    // not hold, both give null.
    for (const auto& [id, track] : m_BoundPlanet->GetTrackDic()) {
        if (track == this) return prev;
        prev = track;
    }
    return nullptr;
}

int District::GetPrestigeTimes() const { return m_modelTrackInfo ? m_modelTrackInfo->GetRebuild() : 0; }

int District::GetLevel() const { return m_modelTrackInfo ? m_modelTrackInfo->GetLv() : 0; }

int District::GetCurRunningAutoNum() const {
    if (!m_modelTrackInfo) return 0;
    int n = 0;
    for (const auto& a : m_modelTrackInfo->GetAutomobiles())
        if (a && a->GetStatus() == core::AutomobileStatus::Running) ++n;
    return n;
}

// ---------------------------------------------------------------- income

void District::MainLoop() {
    if (!IsUnlocked()) return;
    CalculateCoinGain();
}

void District::CalculateCoinGain() {
    // One reading of the clock serves the span, the rate and the new stamps, so no time is lost or
    // counted twice between two calls.
    DateTime now = GetSystemTime();
    double seconds = 0.0;
    // The first call has no earlier moment to measure from. It pays nothing and only sets the
    // stamps.
    if (m_dtLastCalculateTime != DateTime::MinValue()) seconds = (now - m_dtLastCalculateTime).TotalSeconds();
    // A clock moved back pays nothing for that span; the next interval
    // starts at the new now.
    if (!(seconds > 0)) seconds = 0.0;
    // Nor does a span from a clock that was never set to one that was.
    if (seconds > 0 && !core::GameClock::MeasurableSpan(m_dtLastCalculateTime.ToUnixSeconds(), now.ToUnixSeconds()))
        seconds = 0.0;
    // Computed even for an empty span, because the display and GetOfflineCps use the refreshed
    // value.
    double cps = CalculateDPS(now);
    double gain = seconds * cps;
    if (m_bOffline) gain *= Boosts::OfflineRateAt(now);
    // The vehicles' laps pay a track on screen, so it only reports its rate here. Adding the gain
    // as well would pay the same time twice.
    if (IsCurTrack()) {
        if (auto* map = MapManager::GetInstance()) map->OnDpsChanged(cps);
    } else if (gain > 0 && Finite(gain)) {
        IncCurGainToCollect(gain);
    }
    // The stamps move on even when nothing was added. Otherwise time spent on screen would be paid
    // again as idle gain after leaving.
    m_dtLastCalculateTime = now;
    m_dtPaidThrough = now;
}

double District::CalculateBaseCPS() {
    double sum = 0.0;
    if (m_modelTrackInfo)
        for (const auto& a : m_modelTrackInfo->GetAutomobiles())
            if (a && a->GetStatus() == core::AutomobileStatus::Running) sum += Boosts::BaseCps(a->GetId());
    // An invalid sum becomes 0 here, before it is multiplied and added to the saved gain.
    if (!Finite(sum) || sum < 0) {
        engine::Log::Error("CalculateBaseCPS: invalid base income of track " + std::to_string(m_nId));
        sum = 0.0;
    }
    m_dBaseCps = sum;
    return sum;
}

void District::CalculatePromote(const DateTime& t, float& coin, float& speed,
                                std::map<Def::ePromoteType, Def::sPromoteDetail>& detail) {
    // Coin sources multiply, starting at 1, while speed sources add up, starting at 0. Items of
    // x4, a track factor of 1.5 and ads of x3 give 18 for coins, and a speed item of 2 with an
    // administrator of 3 gives 5. The income is then the base times 90.
    coin = 1.0f;
    speed = 0.0f;
    float stCoin = 1.0f, stSpeed = 0.0f;
    // Cleared first, because the item, administrator and advertising steps below each append their
    // lines to this list.
    m_lstPromoteBuffDetail.clear();

    // Items.
    float ic = 0.0f, is = 0.0f;
    std::string ids;
    Boosts::ItemPromote(t, ic, is, ids, this);
    // A sum of 1 or less means that no item strengthens the income. A plain 0 multiplied in would
    // stop it altogether.
    if (ic > 1.0f) {
        coin *= ic;
        stCoin *= ic;
        detail[Def::ePromoteType::item_coin] = {ic, ids};
    }
    if (is > 1.0f) {
        speed += is;
        stSpeed += is;
        detail[Def::ePromoteType::item_speed] = {is, ids};
    }

    // Administrator, only while the track is on screen, and never in the gain
    // of an absence (whether the absence began with a quit or a pause).
    if (!m_bOffline && !m_bComputingOfflineGain) {
        float ac = 0.0f, as = 0.0f;
        GetAdminPromote(t, ac, as);
        if (ac > 1.0f) {
            coin *= ac;
            stCoin *= ac;
            detail[Def::ePromoteType::admin_coin] = {ac, ""};
        }
        if (as > 1.0f) {
            speed += as;
            stSpeed += as;
            detail[Def::ePromoteType::admin_speed] = {as, ""};
        }
    }

    // Track (prestige and science); permanent, so not short-term.
    float track = GetTrackPromote(-1);
    if (track > 1.0f) {
        coin *= track;
        detail[Def::ePromoteType::track] = {track, ""};
    }

    // Advertising window.
    float ads = GetAdsPromote(t);
    if (ads > 1.0f) {
        coin *= ads;
        stCoin *= ads;
        detail[Def::ePromoteType::ads] = {ads, ""};
    }

    m_fShortTermCoinPromote = stCoin;
    // Raised to 1 so that it can be used as a factor when no speed boost runs.
    m_fShortTermSpeedPromote = stSpeed < 1.0f ? 1.0f : stSpeed;
}

double District::CalculateDPS(const DateTime& t) {
    m_dCPS = 0.0;
    CalculateBaseCPS();
    m_fRealtimeCoinPromote = 0.0f;
    m_fRealtimeSpeedPromote = 0.0f;
    m_dicPromoteDetail.clear();
    CalculatePromote(t, m_fRealtimeCoinPromote, m_fRealtimeSpeedPromote, m_dicPromoteDetail);
    // The negated comparison also catches NaN, which fails each comparison and so becomes 1. The
    // speed sum of 0 without a boost is lifted to 1 the same way.
    if (!(m_fRealtimeCoinPromote >= 1.0f)) m_fRealtimeCoinPromote = 1.0f;
    if (!(m_fRealtimeSpeedPromote >= 1.0f)) m_fRealtimeSpeedPromote = 1.0f;
    double cps = m_dBaseCps * (double)m_fRealtimeCoinPromote * (double)m_fRealtimeSpeedPromote;
    if (!Finite(cps)) {
        engine::Log::Error("CalculateDPS: invalid income of track " + std::to_string(m_nId));
        cps = 0.0;
    }
    m_dCPS = cps;
    return cps;
}

void District::AddPromoteBuffDetail(Def::ePromoteType type, float fPromote, double dLeftTime) {
    m_lstPromoteBuffDetail.push_back({type, fPromote, dLeftTime});
}

// Uses the income of the last CalculateDPS call with the offline rate of the present moment.
double District::GetOfflineCps() const { return m_dCPS * Boosts::OfflineRateAt(GetSystemTime()); }

float District::GetTrackPromote(int nRebuild) const {
    int n = nRebuild < 0 ? GetPrestigeTimes() : nRebuild;
    float t = Boosts::TrackPromote(m_nId, n);
    float s = GetSciencePromote();
    // The science factor can raise the track's multiple but is ignored when it would lower it.
    return s > 1.0f ? t * s : t;
}

float District::GetSciencePromote() const {
    // Adds the bonus stored for this track's id to the one stored under -1: 0.2 and 0.1 give 1.3.
    return 1.0f + Boosts::Science(1, SkillPointType::TrackCoinAdd, m_nId) + Boosts::Science(1, SkillPointType::TrackCoinAdd, -1);
}

core::TrackInfo::WorkerPtr District::GetCurUsingWorker() const {
    if (!m_modelTrackInfo) return nullptr;
    for (const auto& w : m_modelTrackInfo->GetWorkers())
        if (w && w->GetUsing()) return w;
    return nullptr;
}

float District::GetRealTimePromote(const core::WorkerCfg& cfg) {
    // An effectVal of 2 with a science bonus of 0.5 gives 3 x 1.5 = 4.5.
    return (cfg.effectVal + 1.0f) * (1.0f + Boosts::Science(3, SkillPointType::WorkerEffectAdd, 2));
}

float District::GetRealTimeSpeedPromote(const core::WorkerCfg& cfg) {
    return (cfg.effectVal + 1.0f) * (1.0f + Boosts::Science(3, SkillPointType::WorkerEffectAdd, 1));
}

float District::GetRealTimeDiscount(const core::WorkerCfg& cfg) {
    // Here effectVal is a percentage and the result is a price factor, not a boost: 80 gives 0.8
    // before the science part.
    return cfg.effectVal / 100.0f * (1.0f + Boosts::Science(3, SkillPointType::WorkerEffectAdd, 4));
}

void District::GetAdminPromote(const DateTime& t, float& coin, float& speed) {
    auto worker = GetCurUsingWorker();
    // On the early returns the outputs keep the caller's 0, which CalculatePromote reads as no
    // boost.
    if (!worker || worker->GetStatus() != core::WorkStatus::Casting) return;
    DateTime end = worker->GetStatusEndTime();
    if (end < t) return;
    const core::WorkerCfg* cfg = core::Configures::worker.Find(worker->GetId());
    if (!cfg) {
        engine::Log::Error("GetAdminPromote: no administrator row " + std::to_string(worker->GetId()));
        return;
    }
    double left = (end - t).TotalSeconds();
    // An administrator has one effect type, so at most one of the two outputs is set. A discount
    // type sets neither.
    if (cfg->effectType == core::WorkerType::AutomobileAccelerate) {
        speed = GetRealTimeSpeedPromote(*cfg);
        AddPromoteBuffDetail(Def::ePromoteType::admin_speed, speed, left);
    } else if (cfg->effectType == core::WorkerType::CoinAdd) {
        coin = GetRealTimePromote(*cfg);
        AddPromoteBuffDetail(Def::ePromoteType::admin_coin, coin, left);
    }
}

// ---------------------------------------------------------------- gain to collect

void District::SetCurGainToCollect(double v) {
    // The running amount and the saved one are written together here, so they agree. Changes
    // should come through this method, not by setting the field.
    if (!Finite(v) || v < 0) {
        engine::Log::Error("m_dCurGainToCollect < 0");
        v = 0.0;
    }
    m_dCurGainToCollect = v;
    if (m_modelTrackInfo) m_modelTrackInfo->SetTmpIncome(v);
}

void District::IncCurGainToCollect(double a) {
    // A bad amount is refused outright, so what was already earned stays untouched.
    if (!Finite(a) || a < 0) {
        engine::Log::Error("IncCurGainToCollect: invalid amount");
        return;
    }
    SetCurGainToCollect(m_dCurGainToCollect + a);
}

void District::DecCurGainToCollect(double a) {
    if (!Finite(a)) return;
    double v = m_dCurGainToCollect - a;
    if (v < 0) {
        engine::Log::Error("m_dCurGainToCollect < 0");
        v = 0.0;
    }
    SetCurGainToCollect(v);
}

double District::CollectProfoit(double dAmount) {
    // A negative amount means take it all. With 100 waiting, -1 takes 100, 30 takes 30 and 500
    // takes 100.
    double take = dAmount < 0 ? m_dCurGainToCollect : std::min(m_dCurGainToCollect, dAmount);
    // Zero and NaN both end here, so the saved amount is not touched for them.
    if (!(take > 0)) return 0.0;
    DecCurGainToCollect(take);
    return take;
}

// ---------------------------------------------------------------- online and offline

void District::DoOffLine() {
    if (m_bOffline) return;  // already left: keep the first moment
    DateTime now = GetSystemTime();
    m_dtStartOfflineTime = now;
    m_bOffline = true;
    // The laps paid the track while it was on screen.
    m_dtLastCalculateTime = now;
    m_dtPaidThrough = now;
}

void District::DoOnLine(bool bTriggerOfflinePanel, double dTimeElapse, float fDelayTime) {
    // Noted only when really coming back, so the flag has to be read before it is cleared.
    // GetOfflineSettleStart uses this moment to tell whether the track was on screen for the whole
    // span.
    if (m_bOffline) m_dtOnlineSince = GetSystemTime();
    m_bOffline = false;
    if (bTriggerOfflinePanel) {
        if (auto* om = OfflineManager::GetInstance())
            om->TriggerEventOfflineGain(m_dCurGainToCollect, dTimeElapse, fDelayTime);
        else
            engine::Log::Error("OfflineManager null");
    }
    Views().ResetViewCollectClocks(*this);
}

void District::SetLastTime(const DateTime& t) {
    if (m_modelTrackInfo) m_modelTrackInfo->SetLastOnlineTime(t);
}

DateTime District::GetLastTime() const {
    return m_modelTrackInfo ? m_modelTrackInfo->GetLastOnlineTime() : DateTime::MinValue();
}

DateTime District::GetOfflineSettleStart(const DateTime& now) const {
    DateTime start = GetLastTime();
    // The later of the two wins. With a saved stamp of 10:00:00 and payment up to 10:00:00.400,
    // settling starts at .400 and the fraction is not paid twice.
    if (m_dtPaidThrough > start) start = m_dtPaidThrough;
    // On screen for the whole span: the laps paid it.
    if (!m_bOffline && m_dtOnlineSince <= start) start = now;
    // Left while the device clock was never set (a phone at 1970): how long
    // it was away cannot be known, so nothing is paid for it.
    if (!core::GameClock::MeasurableSpan(start.ToUnixSeconds(), now.ToUnixSeconds())) start = now;
    return start;
}

double District::CalculateOfflineGain(const DateTime& dtStartTime, std::string& desc) {
    return CalculateOfflineGain(dtStartTime, &desc);
}

// Cuts the absence at each moment a boost ends and sums the parts. With a base of 10, a rate of
// 0.5 and an x2 coin item ending 40 s into 100 s, the parts are 20 x 0.5 x 40 = 400 and 10 x 0.5 x
// 60 = 300, so 700 in total. The amount is returned, not added to the waiting gain. The income
// fields keep the values of the last segment until the next CalculateDPS.
double District::CalculateOfflineGain(const DateTime& dtStartTime, std::string* desc) {
    DateTime now = GetSystemTime();
    lstTimeStamps.clear();
    Boosts::SelectItemTimeStamps(lstTimeStamps);
    Boosts::SelectAdsTimeStamps(lstTimeStamps, this);

    if (desc) *desc = "track " + std::to_string(m_nId) + " from " + Stamp(dtStartTime) + "\n";
    // A track with no recorded online time has no known absence to pay for.
    if (!m_modelTrackInfo || m_modelTrackInfo->GetLastOnlineTimestamp() == 0) return 0.0;

    Def::sTimeStamp nowStamp;
    // The present moment closes the list, so the time after the last boost end is counted too.
    nowStamp.dt = now;
    core::MainController::InsertSortTimeStampToList(lstTimeStamps, nowStamp);
    // A boost that ends after now needs no cut, because it runs through the whole last segment.
    // One that ended before the start has no part in the span.
    std::erase_if(lstTimeStamps, [&](const Def::sTimeStamp& s) { return s.dt > now || s.dt < dtStartTime; });

    // The flag keeps the administrator out of CalculatePromote during the settlement. The
    // destructor resets it however the function is left, and resets it to false, so these scopes
    // must not be nested.
    struct OfflineScope {
        bool& flag;
        explicit OfflineScope(bool& f) : flag(f) { flag = true; }
        ~OfflineScope() { flag = false; }
    } offlineScope(m_bComputingOfflineGain);
    double total = 0.0;
    prev_time_stamp = Def::sTimeStamp{};
    prev_time_stamp.dt = dtStartTime;
    int index = 0;
    for (const auto& stamp : lstTimeStamps) {
        ++index;
        if (desc) *desc += "#" + std::to_string(index) + "\n";
        double length = (stamp.dt - prev_time_stamp.dt).TotalSeconds();
        // Boosts that end at the same moment give segments of length 0, which are passed over so
        // that no income is computed for them.
        if (length > 0) {
            // The boosts are read at the segment's end and hold for all of it: one ending right
            // there still counts, and one that ended sooner was already cut off by its own stamp.
            double cps = CalculateDPS(stamp.dt);
            // The offline items count for the part of the absence they ran.
            double rate = Boosts::OfflineRateAt(stamp.dt);
            double gain = cps * rate * length;
            if (desc) {
                *desc += "  " + Stamp(prev_time_stamp.dt) + " - " + Stamp(stamp.dt) + "\n";
                for (const auto& [type, d] : m_dicPromoteDetail)
                    *desc += "  promote " + std::to_string((int)type) + ": x" + Num(d.fPromote) +
                             (d.szIdList.empty() ? "" : " (" + d.szIdList + ")") + "\n";
                *desc += "  total x" + Num(GetRealtimeTotalPromote()) + ", " + Num(length) + " s, base " +
                         Num(m_dBaseCps) + ", cps " + Num(cps) + ", rate " + Num(rate) + ", offline cps " +
                         Num(cps * rate) + ", gain " + Num(gain) + "\n";
            }
            if (gain > 0 && Finite(gain)) total += gain;
        }
        prev_time_stamp = stamp;
    }
    if (desc) *desc += "track " + std::to_string(m_nId) + " total " + Num(total) + "\n";
    return total;
}

// ---------------------------------------------------------------- discount

float District::GetAdminDiscount() {
    auto worker = GetCurUsingWorker();
    // A factor of 1 means the full price. It is the answer whenever no administrator with a
    // discount is at work.
    if (!worker || worker->GetStatus() != core::WorkStatus::Casting) return 1.0f;
    const core::WorkerCfg* cfg = core::Configures::worker.Find(worker->GetId());
    if (!cfg || cfg->effectType != core::WorkerType::Discount) return 1.0f;
    return GetRealTimeDiscount(*cfg);
}

float District::GetDiscount() {
    m_fTotalDiscount = 1.0f;
    m_fShortTermTotalDiscount = 1.0f;
    float d = GetAdminDiscount();
    // A factor of 0 or less would make things free or negative, so it is ignored and the full
    // price stays.
    if (d > 0) {
        m_fTotalDiscount = d;
        m_fShortTermTotalDiscount = d;
    }
    return m_fTotalDiscount;
}

// This recomputes the discount fields as a side effect, like GetDiscount itself.
bool District::HasDiscount() { return GetDiscount() < 1.0f; }

// ---------------------------------------------------------------- advertising window

bool District::HasAdsEffect() const { return GetAdsStartTimeStamp() > 0; }
bool District::IsAdsEndTimeValid() const { return GetAdsEndTimeStamp() > 1; }
int64_t District::GetAdsStartTimeStamp() const { return m_modelTrackInfo ? m_modelTrackInfo->GetAdsStartTimeStamp() : 0; }
int64_t District::GetAdsEndTimeStamp() const { return m_modelTrackInfo ? m_modelTrackInfo->GetAdsEndTimeStamp() : 0; }
DateTime District::GetAdsEndTime() const {
    return m_modelTrackInfo ? m_modelTrackInfo->GetAdsEndTime() : DateTime::MinValue();
}

float District::GetAdsPromote(const DateTime& t) {
    // The 0 returned for a closed or ended window is not used as a factor, since CalculatePromote
    // applies only values above 1.
    if (GetAdsStartTimeStamp() <= 0) return 0.0f;
    DateTime end = GetAdsEndTime();
    if (end < t) return 0.0f;
    float f = Boosts::AdsPromote();
    AddPromoteBuffDetail(Def::ePromoteType::ads, f, (end - GetSystemTime()).TotalSeconds());
    return f;
}

void District::ProcessAdsPromote() {
    if (!m_modelTrackInfo) return;
    DateTime now = GetSystemTime();
    int e = Boosts::AdsEffectTime();
    int m = Boosts::AdsTimeMax();
    // A closed window, or one whose end has passed before the expiry check
    // closed it, starts again from now.
    if (GetAdsStartTimeStamp() == 0 || GetAdsEndTime() < now) {
        m_modelTrackInfo->SetAdsStartTime(now);
        m_modelTrackInfo->SetAdsEndTime(now.AddSeconds((int64_t)e));
        return;
    }
    // An open window is extended from its end, but never beyond the limit counted from now. With
    // 600 s per ad and a limit of 1000, 200 s left become 800, while 700 s left would make 1300
    // and are cut to 1000.
    DateTime candidate = GetAdsEndTime().AddSeconds((int64_t)e);
    if ((candidate - now).TotalSeconds() > (double)m)
        m_modelTrackInfo->SetAdsEndTime(now.AddSeconds((int64_t)m));
    else
        m_modelTrackInfo->SetAdsEndTime(candidate);
}

void District::AdsLoop() {
    if (!m_modelTrackInfo || GetAdsStartTimeStamp() == 0) return;
    double left = (GetAdsEndTime() - GetSystemTime()).TotalSeconds();
    m_dAdsLeftTime = left;
    // Setting the start back to 0 closes the window. The end is left as it was, which is harmless
    // because the start is tested first.
    if (left <= 0) m_modelTrackInfo->SetAdsStartTime(core::VyUtils::Timestamp2DateTime(0));
}

// ---------------------------------------------------------------- prestige

double District::GetPrestigeCost() const { return Boosts::PrestigeCost(m_nId, GetPrestigeTimes() + 1); }

bool District::GetIsMaxPrestigeTimes() const { return GetPrestigeTimes() + 1 > Boosts::MaxPrestigeTimes(m_nId); }

bool District::GetIsCanPrestige(int& nCode) const {
    // The limit is tested before the price, because the price beyond the maximum is 0 and any
    // balance would seem to cover it. The code is 1 at the limit, 2 when coins are short and 0
    // when the prestige is possible.
    if (GetIsMaxPrestigeTimes()) {
        nCode = 1;
        return false;
    }
    double coins = Money::GetCoin(GetPlanetId());
    double cost = GetPrestigeCost();
    nCode = coins < cost ? 2 : 0;
    return coins >= cost;
}

// Pays for the next prestige and starts the track over. Both refusals come before the first
// change, so a failed call leaves the track and the coins as they were.
bool District::DoPrestige() {
    if (!m_modelTrackInfo) return false;
    int n = GetPrestigeTimes();
    int planet = GetPlanetId();
    // Price and balance are read before the count goes up. Afterwards the same question would give
    // the price of the following prestige.
    double cost = Boosts::PrestigeCost(m_nId, n + 1);
    double coins = Money::GetCoin(planet);
    if (coins < cost) {
        Money::ShowMsg(10012, core::Configures::GetInfo(10012));
        return false;
    }
    // At the maximum the price is 0, so the coin test above lets the call through and this one
    // stops it.
    if (n + 1 > Boosts::MaxPrestigeTimes(m_nId)) {
        engine::Log::Error(core::Configures::GetInfo(11006));
        return false;
    }
    Money::SetCoin(planet, coins - cost);
    m_modelTrackInfo->SetRebuild(n + 1);
    Money::ShowMsg(10040, core::Configures::GetInfo(10040));
    ClearAllAdmins();
    ClearAllAutomobiles();
    ClearAllAutomobilesBuyCount();
    ResetEnergyLockStatus();
    SetCurGainToCollect(0.0);
    // The direct form is needed because the level goes down, which the normal form refuses. The 0
    // ends up as level 1 in SetLevel.
    UpdateTrackLevel(0, true);
    core::Progression().ClearUfo();
    // Entering the track again makes the screen follow the emptied model. A track prestiged from
    // the map has nothing on screen to renew.
    if (IsCurTrack())
        if (auto* map = MapManager::GetInstance()) map->TriggerEvent_EnterTrack(m_nId);
    core::AudioManager::Play(core::AudioManager::eSe_New::ChongSheng);
    return true;
}

void District::ClearAllAdmins() {
    if (!m_modelTrackInfo) return;
    m_modelTrackInfo->SetWorkerBuyCount(0);
    m_modelTrackInfo->RemoveWorkerHistory();
    while (!m_modelTrackInfo->GetWorkers().empty()) {
        auto first = m_modelTrackInfo->GetWorkers().front();
        // If the model refuses a removal, the first entry would stay the first and the loop would
        // never end.
        if (!m_modelTrackInfo->RemoveWorker(first, core::WorkerSellType::Del)) break;
    }
}

void District::ClearAllAutomobiles() {
    if (!m_modelTrackInfo) return;
    // Removing a vehicle changes the model's list, so the loop runs over a copy.
    lstTmpAutoInfo.assign(m_modelTrackInfo->GetAutomobiles().begin(), m_modelTrackInfo->GetAutomobiles().end());
    for (const auto& a : lstTmpAutoInfo) m_modelTrackInfo->RemoveAutomobile(a);
    lstTmpAutoInfo.clear();
}

void District::ClearAllAutomobilesBuyCount() {
    if (!m_modelTrackInfo) return;
    // Goes through the whole vehicle table, so a count is reset even for a vehicle the track does
    // not own now.
    for (const auto& [id, row] : core::Configures::automobile) m_modelTrackInfo->SetAutomobileBuyCountWithId(id, 0);
}

void District::ResetEnergyLockStatus() {
    if (!m_modelTrackInfo) return;
    for (auto& [lv, lock] : m_modelTrackInfo->GetEnergyLockInfos()) {
        if (!lock) continue;
        lock->SetStatus(core::EnergyLockStatus::can_not_operate);
        lock->SetWatchAdsColdDown(false);
        lock->SetWatchAdsUseTims(0);
    }
}

bool District::UpdateTrackLevel(int nLevel, bool bDirectly) {
    if (!m_modelTrackInfo) return false;
    int old = GetLevel();
    if (old < nLevel) {
        // Only the reached level's bonus, also when levels are skipped.
        int bonus = core::DataManager::GetNewLevelCashBonus(m_nId, nLevel);
        if (bonus > 0)
            if (auto* accounts = core::AccountSystem::GetInstance()) accounts->IncCash(bonus);
    }
    // In normal use the level only rises, and a repeated or lower one is turned down. The direct
    // form sets any level and redraws even if nothing changed.
    if (!bDirectly && old >= nLevel) return false;
    SetLevel(nLevel);
    // The level is read back because SetLevel may have raised it: a request for 0 arrives here as
    // 1.
    if (GetLevel() == 1) {
        Views().ResetLotsAndBelt();
    }
    Views().UpdateTrackLevel(*this, GetLevel(), bDirectly);
    if (IsCurTrack()) ReArrangeLotAndStartBelt();
    if (!bDirectly)
        if (auto* map = MapManager::GetInstance()) map->TriggerEvent_TrackLevelUp(m_nId, old);
    // Must follow SetLevel, since the drop values are looked up by the level now stored.
    CalculateDropInfo();
    return true;
}

void District::SetLevel(int nLevel) {
    if (m_modelTrackInfo) m_modelTrackInfo->SetLv(nLevel < 2 ? 1 : nLevel);
}

void District::ReArrangeLotAndStartBelt() {
    Views().ReArrangeLotsAndBelt();
}

void District::CalculateDropInfo() {
    // Vehicle rows are numbered track x 100 + level, so track 23 at level 5 reads row 2305.
    // Without a row, level and interval are 0.
    const core::AutomobileCfg* row = core::Configures::automobile.Find(m_nId * 100 + GetLevel());
    m_nDropLevel = row ? row->drop : 0;
    m_nDropInterval = row ? row->dropTime : 0;
    Views().SmartRecommend();
}

// ---------------------------------------------------------------- vehicle views

void District::AddAutomobile(const std::shared_ptr<core::AutomobileInfo>& info, core::AddAutomobileSrcType eSrc,
                             bool bLoadData) {
    if (!info) return;
    Views().AddAutomobileView(*this, info, eSrc, bLoadData);
}

void District::AddAllAutomobileViews() {
    if (!m_modelTrackInfo) return;
    // Repairs come first, so that no view is made for a vehicle that is about to be moved or
    // turned into a box.
    SanitizeAutomobiles();
    // A copy is used, so a change to the model's list while views are being made cannot break the
    // loop.
    std::vector<std::shared_ptr<core::AutomobileInfo>> list(m_modelTrackInfo->GetAutomobiles().begin(),
                                                            m_modelTrackInfo->GetAutomobiles().end());
    for (const auto& a : list) AddAutomobile(a, core::AddAutomobileSrcType::Factory_Common, true);
}

// Brings the saved vehicles back to a state the field can show and returns how many were changed.
// The first pass keeps the good ones and marks their lots, the second gives the rest a free lot or
// a box. With 2303 and then 2305 both on lot 1, the first stays, and the second becomes a new 2305
// on lot 0 if that is free.
int District::SanitizeAutomobiles() {
    if (!m_modelTrackInfo) return 0;
    auto& list = m_modelTrackInfo->GetAutomobiles();
    const int maxLevel = core::DataManager::GetMaxAutomobileLevel(m_nId);
    // The lots open at the track's level (what the field shows): a vehicle on
    // any other lot would run and earn unseen.
    const core::AutomobileCfg* row = core::Configures::automobile.Find(m_nId * 100 + GetLevel());
    int open = row ? row->maxPlace : 4;
    // Keeps the open count within the size of the array below, whatever the table says.
    open = std::clamp(open, 0, (int)MAX_LOT_NUM);
    const std::string track = "track " + std::to_string(m_nId) + ": ";
    std::vector<std::shared_ptr<core::AutomobileInfo>> bad;
    bool taken[MAX_LOT_NUM] = {};
    int repaired = 0;
    for (const auto& a : list) {
        if (!a) continue;
        int status = (int)a->GetStatus();
        int lot = a->GetPosIndex();
        int level = a->GetId() % 100;
        // The range of the lot is tested before the array is read with it, so the order of these
        // conditions must stay. A vehicle on a lot already taken by an earlier one fails the last
        // of them.
        bool ok = a->GetId() / 100 == m_nId && level >= 1 && status >= 0 && status <= 2 && lot >= 0 && lot < open &&
                  !taken[lot];
        if (!ok) {
            bad.push_back(a);
            continue;
        }
        taken[lot] = true;
        if (level > maxLevel) {
            // Beyond the ladder it would earn nothing and lift the track's level
            // past its last row: it becomes the ladder's top vehicle.
            engine::Log::Warning(track + "vehicle " + std::to_string(a->GetId()) + " on lot " + std::to_string(lot) +
                                 " is beyond the ladder's " + std::to_string(maxLevel) + " levels, now level " +
                                 std::to_string(maxLevel));
            a->SetId(m_nId * 100 + maxLevel);
            ++repaired;
        }
    }
    if (bad.empty() && repaired == 0) return 0;
    // Runs only after the good vehicles have claimed their lots. In a single pass a moved vehicle
    // could take the lot of a good one further down the list.
    for (const auto& a : bad) {
        // The level is brought into the ladder, and the inner max keeps the upper bound at 1 or
        // more, as clamp requires.
        int level = std::clamp(a->GetId() % 100, 1, std::max(1, maxLevel));
        int free = -1;
        for (int i = 0; i < open; ++i)
            if (!taken[i]) {
                free = i;
                break;
            }
        // The text is gathered before the vehicle is replaced, so the log shows its old lot and
        // state.
        std::string was = "vehicle " + std::to_string(a->GetId()) + " on lot " + std::to_string(a->GetPosIndex()) +
                          " with state " + std::to_string((int)a->GetStatus());
        if (a->GetPosIndex() >= open && a->GetPosIndex() < MAX_LOT_NUM) was += " (lot not open)";
        list.remove(a);
        if (free >= 0) {
            taken[free] = true;
            // The replacement starts as Idle, because the old state may itself have been the
            // invalid value.
            list.push_back(std::make_shared<core::AutomobileInfo>(m_nId * 100 + level, free, core::AutomobileStatus::Idle));
            engine::Log::Warning(track + was + " moved to lot " + std::to_string(free) + " as level " +
                                 std::to_string(level));
        } else {
            // With no lot free the vehicle is kept as a box of its level, so the player does not
            // lose it.
            m_modelTrackInfo->InsertBox(core::AddAutomobileSrcType::Drop, level, 1);
            engine::Log::Warning(track + was + " queued as a box of level " + std::to_string(level));
        }
    }
    // Reached only when something changed, so a list in order does not cause a save.
    core::ModelInfoBase::SetDirty();
    return (int)bad.size() + repaired;
}

void District::RemoveAutomobileView(const std::shared_ptr<core::AutomobileInfo>& info) {
    engine::Behaviour* view = GetAutomobileViewByInfo(info);
    if (!view) {
        engine::Log::Error("GetAutomobileViewByInfo(auto_info) error! ");
        return;
    }
    Views().RecycleView(*this, *view);
}

void District::ForgetAutomobileView(const engine::Behaviour* view) {
    // Searches by the view, not the vehicle, and removes the whole entry. A view that is not
    // listed is ignored.
    for (auto it = m_dicAutomobileModel2View.begin(); it != m_dicAutomobileModel2View.end(); ++it)
        if (it->view.Get() == view) {
            m_dicAutomobileModel2View.erase(it);
            return;
        }
}

void District::ClearAllAutomobileView() {
    lstTmpPlanes.clear();
    // The views are gathered first, so entries may be removed while views are being recycled.
    // Handles of destroyed views give null and are left out.
    for (const auto& e : m_dicAutomobileModel2View)
        if (engine::Behaviour* v = e.view.Get()) lstTmpPlanes.push_back(v);
    for (engine::Behaviour* v : lstTmpPlanes) Views().RecycleView(*this, *v);
    lstTmpPlanes.clear();
    // Drops what is left, including entries whose view was already destroyed.
    m_dicAutomobileModel2View.clear();
}

engine::Behaviour* District::GetAutomobileViewByInfo(const std::shared_ptr<core::AutomobileInfo>& info) const {
    // Compared by object, not by vehicle id, because two vehicles of the same level share an id.
    // Null can also mean that the entry exists but its view is gone.
    for (const auto& e : m_dicAutomobileModel2View)
        if (e.info == info) return e.view.Get();
    return nullptr;
}

void District::SetAutomobileModel2View(const std::shared_ptr<core::AutomobileInfo>& info, engine::Behaviour* view) {
    // An existing entry gets the new view, so a vehicle has one entry and the lookup stays
    // unambiguous.
    for (auto& e : m_dicAutomobileModel2View)
        if (e.info == info) {
            e.view = engine::ObjectRef<engine::Behaviour>(view);
            return;
        }
    m_dicAutomobileModel2View.push_back({info, engine::ObjectRef<engine::Behaviour>(view)});
}

// ---------------------------------------------------------------- boxes and buy counts

void District::AddBox(core::AddAutomobileSrcType eType, int nId) {
    if (m_modelTrackInfo) m_modelTrackInfo->InsertBox(eType, nId, 1);
}

std::vector<std::shared_ptr<core::RewardBoxInfo>>& District::GetBoxesToDrop() {
    // The caller gets a reference, so a track without a model needs a list that outlives the call.
    // It is shared, and is emptied before each use in case an earlier caller put something in.
    static std::vector<std::shared_ptr<core::RewardBoxInfo>> s_empty;
    if (!m_modelTrackInfo) {
        s_empty.clear();
        return s_empty;
    }
    return m_modelTrackInfo->GetSortedBoxs();
}

void District::RemoveBox(const std::shared_ptr<core::RewardBoxInfo>& box) {
    if (m_modelTrackInfo) m_modelTrackInfo->RemoveBox(box);
}

void District::AddBuyTimes(int nAutomobileId) {
    if (!m_modelTrackInfo) return;
    m_modelTrackInfo->SetAutomobileBuyCountWithId(nAutomobileId,
                                                  m_modelTrackInfo->GetAutomobileBuyCountWithId(nAutomobileId) + 1);
}

int District::GetVehicleBuyTimeById(int nAutomobileId) const {
    return m_modelTrackInfo ? m_modelTrackInfo->GetAutomobileBuyCountWithId(nAutomobileId) : 0;
}

}  // namespace world
