/*
 * Decides whether an ad point may show an ad, shows it, and tells the asker how it went. Show
 * keeps one request per ad style; with an ad network, reports reach that stored request through
 * OnAdsEvent, and without one a timer plays the rewarded and closed events for the request it
 * captured. A request stops being valid once it is paid, its owner is gone, or Init or Reset
 * raises the generation. Caps rest on two counts, the run's in memory and the day's in the
 * preferences. The ad point table must be loaded before Init, which builds the statistics from it.
 */
#include "monetization/AdsController.h"
#include <limits>

#include "core/config/Configures.h"
#include "core/model/VyUtils.h"
#include "core/services/GameTimer.h"
#include "core/services/PrefsValue.h"
#include "core/services/SystemTime.h"
#include "core/ui/UIJuHuaMain.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Report.h"
#include "progression/ItemSystem.h"
#include "monetization/ZelIronSourceManager.h"

namespace monetization {

namespace {
constexpr int kForever = 2147483647;
// Item rows of this type switch interstitials off while HasInterstitialItem finds one in force.
constexpr int kAdRemovalItemType = 11;

const char* StyleName(core::AdsStyles s) {
    switch (s) {
        case core::AdsStyles::Video: return "Video";
        case core::AdsStyles::Interstitial: return "Interstitial";
        case core::AdsStyles::Banner: return "Banner";
    }
    return "None";
}

const char* StateName(AdsController::AdsState s) {
    switch (s) {
        case AdsController::AdsState::Fail: return "Fail";
        case AdsController::AdsState::Open: return "Open";
        case AdsController::AdsState::Close: return "Close";
        case AdsController::AdsState::Click: return "Click";
        case AdsController::AdsState::Rewarded: return "Rewarded";
    }
    return "?";
}

// Point 7 is saved under "ads_day_7" and "ads_count7", the second without an underscore before the
// id. Changing either form would lose the counts already stored.
std::string DayKey(int id) { return "ads_day_" + std::to_string(id); }
std::string CountKey(int id) { return "ads_count" + std::to_string(id); }

// The stored views of the day, read within 0 and the point's daily cap.
int StoredDayCount(int id) {
    const core::AdsPointCfg* row = core::Configures::adsPoint.Find(id);
    // A missing row or a negative maxTimes (-1 means no cap in CheckEnable) leaves only the int
    // range as the upper bound.
    const int cap = row && row->maxTimes >= 0 ? row->maxTimes : std::numeric_limits<int>::max();
    return core::prefs::ReadInt(CountKey(id), 0, 0, cap);
}
int Today() { return (int)core::VyUtils::GetDays(core::SystemTime::GetInstance()->GetTimestamp()); }

ZelIronSourceManager* Wrapper() { return ZelIronSourceManager::Instance(); }
}  // namespace

AdsController::AdsController() { Reset(); }

// Clears the state of the run only: the day counts stay in the preferences, and m_bScheduled is
// kept so that a later Init does not schedule the checks twice. With the statistics map empty,
// AdsCheckerEvent does nothing until Init fills it again.
void AdsController::Reset() {
    m_mapAdsLoadState.clear();
    m_mapCB.clear();
    m_mapAdsVisible = {{AdsStyles::Banner, false}, {AdsStyles::Interstitial, false}, {AdsStyles::Video, false}};
    m_bCurVideoReward = false;
    m_curVideoCfg.reset();
    m_curInterstitialCfg.reset();
    m_mapAdsCount.clear();
    m_mapStatsData.clear();
    m_nInterstitialsShown = 0;
    // The scheduled checks live on the process-wide scheduler and stay.
    ++m_nGeneration;
}

// ---- start ---------------------------------------------------------------------

void AdsController::Init() {
    // Callbacks asked for by an earlier main scene are never paid.
    ++m_nGeneration;
    if (!m_bScheduled) {
        // The scheduler outlives the scene: once per process.
        m_bScheduled = true;
        auto* timer = core::GameTimer::GetInstance();
        timer->Schedule(
            [this](float) {
                ZelIronSourceManager* w = Wrapper();
                // An interstitial is requested only while none is ready and no ad-removal item is
                // in force.
                if (!HasInterstitialItem() && w && !w->IsInterstitialReady()) Load(AdsStyles::Interstitial);
            },
            ADS_INTERSTITIAL_INTERVAL, 1.0f, kForever);
        timer->Schedule(
            [this](float) {
                // Not forced, so a point's statistics are cleared only once their window has run
                // out.
                for (const auto& [id, row] : core::Configures::adsPoint) AdsCheckerEvent(id, false);
            },
            1.0f, 1.0f, kForever);
    }
    m_mapStatsData.clear();
    for (const auto& [id, row] : core::Configures::adsPoint) m_mapStatsData[id] = AdsCheckerStatsData{};
    ZelIronSourceManager::Initialize();

    // The report reads through PeekDayCount and IsEnabledNow because they write nothing and draw
    // no random number; CheckEnable would change the statistics and could start a new stored day.
    engine::Report::Add("ads", [this](engine::Json& r) {
        engine::Json points = engine::Json::array();
        for (const auto& [id, row] : core::Configures::adsPoint) {
            engine::Json p = engine::Json::object();
            p["id"] = id;
            p["views_run"] = GetCount(id);
            p["views_today"] = PeekDayCount(id);
            p["enabled"] = IsEnabledNow(id);
            points.push_back(p);
        }
        engine::Json ads = engine::Json::object();
        ads["points"] = points;
        ads["interstitials_shown"] = m_nInterstitialsShown;
        ads["ads_counted"] = ZelIronSourceManager::GetTotalAdsCount();
        ads["ad_network"] = Wrapper() && Wrapper()->HasAdNetwork();
        r["ads"] = ads;
    });
}

// ---- checks --------------------------------------------------------------------

bool AdsController::HasInterstitialItem() const {
    auto* items = progression::ItemSystem::GetInstance();
    if (!items) return false;
    // An ad-removal item counts while it is owned unused or while its time
    // runs; one whose end has passed stops counting at once, before the item
    // step removes it.
    const core::DateTime now = core::DateTime::Now();
    for (const auto& [itemId, list] : items->GetItemList()) {
        const core::ItemCfg* cfg = core::Configures::item.Find(itemId);
        if (!cfg || cfg->type != kAdRemovalItemType) continue;
        // An idle item counts whatever its end time; otherwise an end equal to now still counts,
        // as only an earlier one is past.
        for (const auto& item : list)
            if (item && (item->GetStatus() == core::ItemStaus::Idle || !(item->GetEndTime() < now))) return true;
    }
    return false;
}

bool AdsController::SDKAdsEnable(AdsStyles eStyles, bool) const {
    ZelIronSourceManager* w = Wrapper();
    switch (eStyles) {
        case AdsStyles::Video: return !w || w->IsRewardedVideoReady();
        case AdsStyles::Interstitial: return !w || w->IsInterstitialReady();
        case AdsStyles::Banner: return true;
    }
    return false;
}

bool AdsController::CheckEnable(int cfgId, bool isRandom) {
    const core::AdsPointCfg* row = core::Configures::adsPoint.Find(cfgId);
    if (!row) {
        engine::Log::Error("AdsController.CheckEnable: no ad point " + std::to_string(cfgId));
        return false;
    }
    // The statistics come before the refusals below, so a check is recorded even when a cap or the
    // random draw then turns it down.
    if (row->uploadData > 0) {
        auto it = m_mapStatsData.find(cfgId);
        if (it != m_mapStatsData.end()) {
            bool r = SDKAdsEnable(row->style, true);
            // Zero means no window is open; the first check after a clearing starts one.
            if (it->second.firstCheckTs == 0) it->second.firstCheckTs = core::SystemTime::GetInstance()->GetTimestamp();
            if (r) ++it->second.Success;
            else ++it->second.Fail;
        }
    }
    if (row->style == AdsStyles::Interstitial && HasInterstitialItem()) return false;
    // With a rate of 30, a draw of 30 passes and 31 is refused. Rates of 100 and above skip the
    // draw.
    if (isRandom && row->rate <= 99) {
        int x = core::VyUtils::Random(1, 100);
        if (x > row->rate) return false;
    }
    // -1 means no cap, while 0 closes the point. With a cap of 3 the third view is still allowed,
    // since the count is then 2.
    if (row->maxTimesPerGame != -1 && GetCount(cfgId) >= row->maxTimesPerGame) return false;
    if (row->maxTimes != -1 && GetDayCount(cfgId) >= row->maxTimes) return false;
    return SDKAdsEnable(row->style, true);
}

// The const counterpart of CheckEnable: no statistics, no draw and no write to the preferences. A
// rate of 0 or less reads as disabled here, whereas CheckEnable looks at the rate only when
// isRandom is set.
bool AdsController::IsEnabledNow(int cfgId) const {
    const core::AdsPointCfg* row = core::Configures::adsPoint.Find(cfgId);
    if (!row) return false;
    if (row->style == AdsStyles::Interstitial && HasInterstitialItem()) return false;
    if (row->rate <= 0) return false;
    if (row->maxTimesPerGame != -1 && GetCount(cfgId) >= row->maxTimesPerGame) return false;
    if (row->maxTimes != -1 && PeekDayCount(cfgId) >= row->maxTimes) return false;
    return SDKAdsEnable(row->style, true);
}

// ---- counts --------------------------------------------------------------------

int AdsController::GetCount(int cfgId) const {
    auto it = m_mapAdsCount.find(cfgId);
    return it == m_mapAdsCount.end() ? 0 : it->second;
}

void AdsController::IncCount(int cfgId) { m_mapAdsCount[cfgId] = GetCount(cfgId) + 1; }

// The day's count starts again on a later day than the saved one only: while
// the clock reads an earlier day (set back), the saved day and its count hold.
int AdsController::GetDayCount(int cfgId) {
    // A point with no saved day is treated like a new day, so its first use writes both keys.
    if (!engine::Preferences::HasKey(DayKey(cfgId)) || Today() > engine::Preferences::GetInt(DayKey(cfgId))) {
        engine::Preferences::SetInt(DayKey(cfgId), Today());
        engine::Preferences::SetInt(CountKey(cfgId), 0);
    }
    return StoredDayCount(cfgId);
}

// Returns 0 where GetDayCount would start a new day, but leaves the stored day and count as they
// are.
int AdsController::PeekDayCount(int cfgId) const {
    if (!engine::Preferences::HasKey(DayKey(cfgId)) || Today() > engine::Preferences::GetInt(DayKey(cfgId))) return 0;
    return StoredDayCount(cfgId);
}

void AdsController::IncDaysCount(int cfgId) {
    // GetDayCount comes first because it may start a new day: after 5 views yesterday, today's
    // first is stored as 1, not 6. At the int maximum the count stays put instead of overflowing.
    int c = GetDayCount(cfgId);
    engine::Preferences::SetInt(CountKey(cfgId), c < std::numeric_limits<int>::max() ? c + 1 : c);
}

void AdsController::CountView(int cfgId) {
    IncCount(cfgId);
    IncDaysCount(cfgId);
}

// Empties a point's success and fail counts and closes its window. Without force this waits until
// the window is more than 4 timestamp units old; Show forces it for a video on the network path.
void AdsController::AdsCheckerEvent(int cfgId, bool force) {
    auto it = m_mapStatsData.find(cfgId);
    if (it == m_mapStatsData.end()) return;
    AdsCheckerStatsData& s = it->second;
    if (!force && core::SystemTime::GetInstance()->GetTimestamp() - s.firstCheckTs <= 4) return;
    if (s.Success != 0) {
        s.Success = 0;
        s.firstCheckTs = 0;
    }
    if (s.Fail != 0) {
        s.Fail = 0;
        s.firstCheckTs = 0;
    }
}

// Requests interstitials and banners only; for a video it does nothing.
void AdsController::Load(AdsStyles eStyle) {
    ZelIronSourceManager* w = Wrapper();
    if (!w) return;
    if (eStyle == AdsStyles::Interstitial) w->RequestInterstitialAd(true);
    else if (eStyle == AdsStyles::Banner)
        w->RequestBanner(ZelIronSourceManager::BannerViewSize::BANNER, ZelIronSourceManager::BannerViewPostion::Bottom);
}

bool AdsController::AdsVisible(AdsStyles eStyle) const {
    auto it = m_mapAdsVisible.find(eStyle);
    return it != m_mapAdsVisible.end() && it->second;
}

// ---- show ----------------------------------------------------------------------

bool AdsController::IsDevicePath() const {
    ZelIronSourceManager* w = Wrapper();
    return w && w->HasAdNetwork();
}

// Callers that mark a request paid must take this answer first, because a paid request is refused
// from then on.
bool AdsController::RequestValid(const RequestPtr& r) const {
    if (!r || r->paid) return false;
    if (r->generation != m_nGeneration) return false;
    // hadOwner tells a request made without an owner, which stays valid, from one whose owner has
    // since gone.
    if (r->hadOwner && !r->owner.Get()) return false;
    return true;
}

// The installed hook replaces the default spinner entirely; CloseSpinner makes the same choice, so
// both calls reach the same one as long as the hook is not changed in between.
void AdsController::OpenSpinner() {
    if (m_fnShowSpinner)
        m_fnShowSpinner(true);
    else
        core::UIJuHuaMain::ShowSpinner(true);
}

void AdsController::CloseSpinner() {
    if (m_fnShowSpinner)
        m_fnShowSpinner(false);
    else
        core::UIJuHuaMain::ShowSpinner(false);
}

AdsController& AdsController::Instance() {
    // Created on first use and kept until the process exits, which the scheduled lambdas need
    // because they hold its this pointer.
    static AdsController s_controller;
    return s_controller;
}

// Does not test the caps or the rate; that is CheckEnable's part, to be called beforehand. True
// means the ad was started, not that a reward was paid.
bool AdsController::Show(int cfgId, AdsCallback cb, engine::GameObject* owner) {
    const core::AdsPointCfg* row = core::Configures::adsPoint.Find(cfgId);
    if (!row) {
        engine::Log::Error("AdsController.Show: no ad point " + std::to_string(cfgId));
        return false;
    }
    auto req = std::make_shared<Request>();
    req->cfgId = cfgId;
    req->style = row->style;
    req->cb = std::move(cb);
    req->generation = m_nGeneration;
    req->owner = owner;
    req->hadOwner = owner != nullptr;
    // One slot per style: a newer request replaces the earlier one, and reports through OnAdsEvent
    // go to the newest.
    m_mapCB[row->style] = req;
    if (row->style == AdsStyles::Interstitial) m_curInterstitialCfg = *row;
    if (row->style == AdsStyles::Video) m_curVideoCfg = *row;

    if (IsDevicePath()) {
        ZelIronSourceManager* w = Wrapper();
        switch (row->style) {
            case AdsStyles::Video: {
                OpenSpinner();
                // Closes the spinner after a fixed time even if no close report arrives.
                core::GameTimer::GetInstance()->ScheduleOnce([this](float) { CloseSpinner(); }, SPINNER_SECONDS);
                m_bCurVideoReward = false;
                m_mapAdsLoadState[AdsStyles::Video] = false;
                AdsCheckerEvent(cfgId, true);
                return w->ShowRewardedVideoAd(cfgId, 0, 0, 0);
            }
            case AdsStyles::Interstitial: {
                // Refused before the wrapper is asked, so nothing is shown or counted.
                if (HasInterstitialItem()) return false;
                bool shown = w->ShowInterstitialAd(cfgId, 0, 0, 0);
                if (shown) {
                    // Counted when it shows: the caps of the interstitial points hold.
                    ++m_nInterstitialsShown;
                    CountView(cfgId);
                }
                return shown;
            }
            case AdsStyles::Banner: w->ShowBannerView(cfgId, 0, 0, 0); return true;
        }
        return false;
    }

    // No ad network: the spinner, then the ad reports itself rewarded and
    // closed. This request is the one paid, whatever is asked meanwhile.
    if (row->style == AdsStyles::Banner) {
        if (ZelIronSourceManager* w = Wrapper()) w->ShowBannerView(cfgId, 0, 0, 0);
        return true;
    }
    OpenSpinner();
    // Interstitials are counted at once, while a video is counted only when the timer finds its
    // request still valid.
    if (row->style == AdsStyles::Interstitial) {
        ++m_nInterstitialsShown;
        CountView(cfgId);
    }
    // The lambda shares ownership of the request, so it survives being replaced in m_mapCB during
    // the wait.
    core::GameTimer::GetInstance()->ScheduleOnce(
        [this, req](float) {
            CloseSpinner();
            // Read before paid is set, since RequestValid refuses a paid request; both deliveries
            // below use this one answer.
            bool valid = RequestValid(req);
            req->paid = true;
            auto deliver = [&](AdsState s) {
                engine::Log::Info(std::string("OnAdsEvent ### #### Style:") + StyleName(req->style) +
                                  "    State:" + StateName(s));
                if (valid && req->cb) {
                    // A video's callback hears only Rewarded, so it runs once; an interstitial's
                    // hears Rewarded and then Close. Listeners of AdsEvent get both states even
                    // when the request is no longer valid.
                    if (req->style != AdsStyles::Video || s == AdsState::Rewarded) req->cb(s);
                }
                AdsEvent.Invoke(this, EventData{req->style, s});
            };
            if (req->style == AdsStyles::Video) {
                if (valid) {
                    m_bCurVideoReward = true;
                    // Counted before the callback runs, so a callback that checks the caps already
                    // sees this view.
                    CountView(req->cfgId);
                    if (ZelIronSourceManager* w = Wrapper()) w->OnSaveAdsCount();
                }
                deliver(AdsState::Rewarded);
                deliver(AdsState::Close);
            } else {
                deliver(AdsState::Rewarded);
                deliver(AdsState::Close);
            }
        },
        DESKTOP_AD_SECONDS);
    return true;
}

// ---- reports -------------------------------------------------------------------

void AdsController::OnAdsEvent(AdsStyles eStyle, AdsState state) {
    engine::Log::Info(std::string("OnAdsEvent ### #### Style:") + StyleName(eStyle) + "    State:" + StateName(state));
    auto it = m_mapCB.find(eStyle);
    if (it != m_mapCB.end() && it->second) {
        // Videos take their own path because a reward must mark the request paid. Interstitial
        // requests are not marked here, so several states in a row can reach the same callback.
        if (eStyle == AdsStyles::Video) {
            OnVideoEvent(state);
        } else if (RequestValid(it->second) && it->second->cb) {
            it->second->cb(state);
        }
    }
    // Listeners are told even when there is no request or it is no longer valid.
    if (!AdsEvent.Empty()) AdsEvent.Invoke(this, EventData{eStyle, state});
}

void AdsController::OnVideoEvent(AdsState state) {
    // A local copy keeps the request alive if its callback calls Show and so replaces the map
    // entry.
    RequestPtr req = m_mapCB[AdsStyles::Video];
    // Closing only removes the spinner; the callback is not told, and this happens even for a
    // request that is no longer valid.
    if (state == AdsState::Close) {
        CloseSpinner();
        return;
    }
    if (!RequestValid(req)) return;
    if (state == AdsState::Rewarded) {
        m_bCurVideoReward = true;
        // Set before the callback runs, so a second reward report for the same request is refused
        // by RequestValid.
        req->paid = true;
    }
    if (req->cb) req->cb(state);
}

void AdsController::RewardVideoOnAdRewarded() {
    engine::Log::Info("RewardVideoOnAdRewarded");
    // The count test avoids operator[] adding an empty entry when no video was ever asked for.
    RequestPtr req = m_mapCB.count(AdsStyles::Video) ? m_mapCB[AdsStyles::Video] : nullptr;
    // Must be taken before OnAdsEvent, which marks the request paid; asked afterwards it would be
    // false and the view would go uncounted. A repeated report finds the request paid and adds no
    // second view.
    bool pays = RequestValid(req);
    OnAdsEvent(AdsStyles::Video, AdsState::Rewarded);
    // Counted on the point of the request it paid.
    if (pays) CountView(req->cfgId);
}

void AdsController::RewardVideoOnAdClosed() {
    engine::Log::Info("RewardVideoOnAdClosed");
    OnAdsEvent(AdsStyles::Video, AdsState::Close);
}

void AdsController::InterstitialOnAdOpening() {
    engine::Log::Info("InterstitialOnAdOpening");
    OnAdsEvent(AdsStyles::Interstitial, AdsState::Open);
    // Interstitials are counted when they are shown (see Show).
}

}  // namespace monetization
