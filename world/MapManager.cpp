/*
 * Builds one object per configured planet and track, binds each to its saved row and keeps track
 * of which planet and track are current. InitPlanetsAndTracks has to run first, since the other
 * methods look things up in the two dictionaries it fills. Both unlock methods check, charge
 * coins, open the target and then go through EnterDistrict, the one place where the current track
 * changes. A pause stamps the tracks and sets m_bAway, which holds back the regular step until
 * CalculateHardOfflineGain has settled the absence and cleared the flag. Coin changes go through
 * Money, and other systems follow along through the events.
 */
#include "world/MapManager.h"

#include <cmath>
#include <sstream>

#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/services/AccountSystem.h"
#include "core/services/AudioManager.h"
#include "core/seams/DevPanelSeam.h"
#include "core/seams/ProgressionSeam.h"
#include "core/services/OrbelMath.h"
#include "core/ui/UILoading.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "world/Boosts.h"
#include "world/District.h"
#include "world/Money.h"
#include "world/OfflineManager.h"
#include "world/Planet.h"
#include "world/UIBigMapMain.h"
#include "world/WorldTime.h"
#include "world/seams/ViewSeam.h"

namespace world {

namespace {
using core::DateTime;

// An id without a row gives an empty name, so a message can still be built from it.
std::string TrackName(int trackId) {
    const core::TrackCfg* row = core::Configures::track.Find(trackId);
    return row ? row->name : std::string();
}
std::string PlanetName(int planetId) {
    const core::PlanetCfg* row = core::Configures::planet.Find(planetId);
    return row ? row->name : std::string();
}
std::string CoinName(int planetId) {
    const core::ItemCfg* row = core::Configures::GetCoinItemCfgByPlanetId(planetId);
    return row ? row->name : std::string();
}
// Starting value for the searches for the earliest end time: a real end time is smaller and
// replaces it. It comes back unchanged when nothing was found.
DateTime MaxDateTime() { return DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999); }
}  // namespace

// ---------------------------------------------------------------- lifetime

void MapManager::Awake() {
    SingletonBehaviour::Awake();
    InstallHooks();
}

void MapManager::OnDestroy() {
    // The tick slot and the report section are shared, so a second instance being destroyed must
    // not remove the hooks of the live one.
    if (GetInstance() == this) RemoveHooks();
    SingletonBehaviour::OnDestroy();
}

// Both hooks capture this, so they must be gone before the object is. RemoveHooks clears the same
// slot and the same report name.
void MapManager::InstallHooks() {
    core::MainController::RegisterTick(core::MainController::eTickSlot::MapManager, [this] { MainLoop(); });
    engine::Report::Add("world", [this](engine::Json& r) {
        engine::Json tracks = engine::Json::array();
        for (const auto& [id, t] : m_dicTracks) {
            // Locked tracks are left out of the report, while planets are listed whether open or
            // not.
            if (!t->IsUnlocked()) continue;
            engine::Json row = engine::Json::object();
            row["id"] = id;
            row["level"] = t->GetLevel();
            row["cps"] = t->GetCPS();
            row["gain_to_collect"] = t->GetCurGainToCollect();
            row["prestige"] = t->GetPrestigeTimes();
            row["coin_multiplier"] = t->GetTrackPromote(-1);
            row["vehicles"] = t->GetModelTrackInfo() ? (int)t->GetModelTrackInfo()->GetAutomobiles().size() : 0;
            tracks.push_back(row);
        }
        engine::Json planets = engine::Json::array();
        for (const auto& [id, p] : m_dicPlanets) {
            engine::Json row = engine::Json::object();
            row["id"] = id;
            row["coins"] = p->GetCoin();
            row["unlocked"] = p->IsUnlocked();
            planets.push_back(row);
        }
        r["tracks"] = tracks;
        r["planets"] = planets;
        // An id of 0 means that no planet or track has been entered yet.
        r["current_planet"] = m_CurPlanet ? m_CurPlanet->GetId() : 0;
        r["current_track"] = m_CurDistrict ? m_CurDistrict->GetId() : 0;
        auto* om = OfflineManager::GetInstance();
        // Without an offline manager the three offline fields read false, 0 and 0.
        r["offline_window"] = om && om->IsOfferShowing();
        r["offline_gain"] = om ? om->GetOfflineGain() : 0.0;
        r["offline_seconds"] = om ? om->GetOfferTimeElapse() : 0.0;
    });
}

void MapManager::RemoveHooks() {
    core::MainController::RegisterTick(core::MainController::eTickSlot::MapManager, nullptr);
    engine::Report::Remove("world");
}

// ---------------------------------------------------------------- building

void MapManager::InitPlanetsAndTracks() {
    // The loop follows the config rows and not the save, so a planet or track that the save lacks
    // still gets an object, bound to a fresh row. The saved position is entered only after all
    // tracks are in the dictionaries.
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    for (const auto& [id, row] : core::Configures::planet) {
        auto* planetGo = engine::GameObject::Create("planet" + std::to_string(id), gameObject());
        Planet* planet = planetGo->AddComponent<Planet>();
        planet->_containerTracks = engine::GameObject::Create("tracks", planetGo);
        // Must come before Money::SetCoin below: with no account system, Money finds the planet
        // through this dictionary and would otherwise drop the value.
        m_dicPlanets.Set(id, planet);

        std::shared_ptr<core::PlanetInfo> info;
        // Planet ids count from 1 and the saved list from 0, so planet 3 reads index 2. An id
        // outside 1 to the list size leaves info null and takes the fallback below.
        if (user && id >= 1 && id <= (int)user->GetBigMaps().size()) info = user->GetBigMaps()[id - 1];
        if (!info) {
            // Kept in memory only, locked: the save is left as it is.
            engine::Log::Error("InitPlanetsAndTracks: no saved row for planet " + std::to_string(id));
            info = std::make_shared<core::PlanetInfo>(id);
        }
        planet->SetModelPlanet(info);
        planet->SetId(id);
        // Hands the saved gold to the coin store in use: the accounts when they exist, else the
        // planet just registered.
        Money::SetCoin(id, info->GetGold());

        for (size_t i = 0; i < row.trackId.size(); ++i) {
            int tid = row.trackId[i];
            auto* trackGo = engine::GameObject::Create("track" + std::to_string(tid), planet->_containerTracks);
            District* track = trackGo->AddComponent<District>();
            track->SetId(tid);
            // The index is the position in the planet's own track list, counted from 0, and not
            // the track id.
            track->SetIndex((int)i);
            m_dicTracks.Set(tid, track);
            std::shared_ptr<core::TrackInfo> trackRow;
            if (auto* found = info->GetTracks().Find(tid)) trackRow = *found;
            if (!trackRow) {
                engine::Log::Error("InitPlanetsAndTracks: no saved row for track " + std::to_string(tid));
                trackRow = std::make_shared<core::TrackInfo>(tid);
            }
            track->SetModelTrackInfo(trackRow);
            planet->AddTrack(track);
        }
    }

    int p = user ? user->GetCurPlanetId() : 0;
    int t = user ? user->GetCurTrackId() : 0;
    auto* saved = m_dicTracks.Find(t);
    // The saved track must exist, be unlocked and belong to the saved planet. A track that is open
    // but sits on another planet also counts as unusable, because EnterDistrict looks it up inside
    // the planet.
    if (!saved || !(*saved)->IsUnlocked() || (*saved)->GetPlanetId() != p) {
        // A saved position that names no unlocked track: start on the first
        // unlocked track instead of leaving the game without a track.
        engine::Log::Error("InitPlanetsAndTracks: saved track " + std::to_string(t) + " is not playable");
        // Takes the first unlocked track in dictionary order, and its planet with it so that the
        // pair matches. If no track is unlocked, p and t keep their saved values and EnterDistrict
        // turns them down.
        for (const auto& [id, track] : m_dicTracks)
            if (track->IsUnlocked()) {
                p = track->GetPlanetId();
                t = id;
                break;
            }
    }
    EnterDistrict(p, t, false);
    // Comes last, when the tracks are built and the starting track has been entered.
    if (auto* mc = core::MainController::GetInstance()) mc->ResumeApplication();
}

// All checks come before the first change, so a refused call leaves the current track as it was.
// After them the old track is cleared and taken offline, the new one becomes current and goes
// online, and the listeners are told.
void MapManager::EnterDistrict(int nPlanetId, int nDistrictId, bool) {
    Planet* planet = GetPlanetById(nPlanetId);
    if (!planet) return;
    District* track = planet->GetTrackById(nDistrictId);
    if (!track) return;
    // Entering the track that is already current must not take it offline and restart its time
    // stamps, so it ends with a log line.
    if (track == m_CurDistrict) {
        engine::Log::Info(core::Configures::GetInfo(11002));
        return;
    }
    if (!track->IsUnlocked()) {
        engine::Log::Error("EnterDistrict: track " + std::to_string(nDistrictId) + " is locked");
        return;
    }
    Views().ChangeScene(nPlanetId, nDistrictId);
    if (m_CurDistrict) Views().ClearAllViewContent(*m_CurDistrict);
    m_CurPlanet = planet;
    // The old track goes offline while m_CurDistrict still points to it, though m_CurPlanet
    // already names the new planet. On the first entry there is no old track to leave.
    if (m_CurDistrict) m_CurDistrict->DoOffLine();
    m_CurDistrict = track;
    if (const auto& user = core::Models::GetInstance()->GetUserInfo()) {
        // Stored in the user data so that the next InitPlanetsAndTracks can start on this track.
        user->SetCurPlanetId(nPlanetId);
        user->SetCurTrackId(nDistrictId);
    }
    eventOnEnterPlanet.Invoke(nPlanetId);
    Views().ClearWhenChangeTrack();
    track->UpdateTrackLevel(track->GetLevel(), true);
    core::Progression().ClearUfo();

    DateTime now = GetSystemTime();
    // Read before the stamp is overwritten on the next line; the other way round, elapsed would be
    // 0 and no offer could come from a long absence.
    double elapsed = (now - track->GetStartOfflineTime()).TotalSeconds();
    track->SetStartOfflineTime(now);
    // An offer needs both enough time away and something to collect. With a setting of 60, 59
    // seconds give none, while 60 seconds with a gain of 5 do.
    bool trigger = elapsed >= (double)core::Configures::sys.offlineBonus_onlineTime && track->GetCurGainToCollect() > 0;
    track->DoOnLine(trigger, elapsed, 3.0f);

    Views().AddAllAutomobileViews(*track);
    Views().UpdateRunningPlaneNum();
    // Raised at the end, so listeners find the new track current, online and with its vehicle
    // views added.
    eventOnEnterTrack.Invoke(nDistrictId);
}

// ---------------------------------------------------------------- unlocking

void MapManager::CloseBigMapForChange() {
    if (auto* mgr = core::UIManager::GetInstance())
        if (auto* bigMap = mgr->GetUI<UIBigMapMain>(core::eUIId::bigmap_main)) bigMap->CloseBigMap();
    // The map and the overlay are each skipped when they do not exist, so an unlock also works
    // without any UI.
    if (core::UILoading* loading = core::UILoading::GetInstance()) loading->BeginProgress(1.5f);
}

void MapManager::ShowMsg(int textId, const std::string& text) {
    // Kept apart from the display, so the outcome of an unlock can be read through GetLastMsgId
    // even when there is no message box.
    m_nLastMsgId = textId;
    Money::ShowMsg(textId, text);
}

// The checks run from the planet down to the price, and the first one that fails shows its message
// and ends the call with nothing charged.
void MapManager::UnLockDistrict(int nPlanetId, int nDistrictId) {
    Planet* planet = GetPlanetById(nPlanetId);
    if (!planet) return;
    District* track = planet->GetTrackById(nDistrictId);
    if (!track) return;
    const core::TrackCfg* cfg = core::Configures::track.Find(nDistrictId);
    if (!cfg) {
        engine::Log::Error("UnLockDistrict: no track row " + std::to_string(nDistrictId));
        return;
    }
    if (!planet->IsUnlocked()) return ShowMsg(11019, core::Configures::GetInfo(11019));
    if (track->IsUnlocked()) return ShowMsg(11007, core::Configures::GetInfo(11007));
    // The previous track is the one with the id one lower in the same planet. In a planet with
    // tracks 4, 5 and 6, track 4 finds no 3 and passes, while 6 needs 5 open. This relies on ids
    // without gaps inside a planet.
    if (auto* prev = planet->GetTrackDic().Find(nDistrictId - 1); prev && !(*prev)->IsUnlocked())
        return ShowMsg(12005, core::Configures::GetInfo(12005, TrackName(nDistrictId - 1)));
    double coins = Money::GetCoin(nPlanetId);
    double cost = cfg->unlockCost;
    // Written as a negated test so that a cost that is not a number is refused too; the second
    // comparison alone would let it through. A price equal to the balance is accepted: 500 out of
    // 500 leaves 0.
    if (!(cost >= 0) || cost > coins) return ShowMsg(12003, core::Configures::GetInfo(12003, CoinName(nPlanetId)));

    Money::SetCoin(nPlanetId, coins - cost);
    // Must come before EnterDistrict, which refuses a locked track.
    track->DoUnlock();
    ShowMsg(10011, core::Configures::GetInfo(10011));
    CloseBigMapForChange();
    EnterDistrict(nPlanetId, nDistrictId, false);
    Money::PlayUnlockSound();
    eventOnDistrictUnlocked.Invoke(nDistrictId);
}

// Previous means the row before in config order, not the id minus one: with rows 1, 2 and 5,
// planet 5 gives 2. The first row and an unknown id both log an error and give -1.
int MapManager::GetPrevPlanetId(int nPlanetId) const {
    int prev = -1;
    for (const auto& [id, row] : core::Configures::planet) {
        if (id == nPlanetId) {
            if (prev == -1) engine::Log::Error("invalid prev id!!");
            return prev;
        }
        prev = id;
    }
    engine::Log::Error("invalid prev id!!");
    return -1;
}

// Opens a planet with the coins of the one before it, then enters its first track. A missing row
// or an already open planet is only logged, while rules the player can still meet are answered
// with a message.
void MapManager::UnLockPlanet(int nPlanetId) {
    Planet* planet = GetPlanetById(nPlanetId);
    if (!planet) return;
    if (planet->IsUnlocked()) {
        // Paying again for an open planet would only lose coins.
        engine::Log::Error("UnLockPlanet: planet " + std::to_string(nPlanetId) + " is already unlocked");
        return;
    }
    int q = GetPrevPlanetId(nPlanetId);
    Planet* prev = q == -1 ? nullptr : GetPlanetById(q);
    if (!prev) {
        engine::Log::Error("UnLockPlanet: planet " + std::to_string(nPlanetId) + " has no previous planet");
        return;
    }
    const core::PlanetCfg* cfg = core::Configures::planet.Find(nPlanetId);
    // The first listed track is entered after the payment, so a planet without tracks has to be
    // refused before any coins are taken.
    if (!cfg || cfg->trackId.empty()) {
        engine::Log::Error("UnLockPlanet: planet " + std::to_string(nPlanetId) + " has no tracks");
        return;
    }
    if (!prev->IsUnlocked()) return ShowMsg(12005, core::Configures::GetInfo(12005, PlanetName(q)));
    // Having the previous planet open is not enough: all its districts must be unlocked as well.
    if (!prev->CheckIfAllDistrictsUnlocked()) return ShowMsg(12004, core::Configures::GetInfo(12004, PlanetName(q)));
    // Balance, price check and payment all use planet q, the previous one, and the message names
    // its coin too.
    double coins = Money::GetCoin(q);
    double cost = planet->GetUnlockCoinCost();
    if (!(cost >= 0) || cost > coins) return ShowMsg(12003, core::Configures::GetInfo(12003, CoinName(q)));

    Money::SetCoin(q, coins - cost);
    planet->DoUnlock();
    CloseBigMapForChange();
    // Relies on DoUnlock having opened the first listed track, since EnterDistrict refuses a
    // locked one.
    EnterDistrict(nPlanetId, cfg->trackId.front(), false);
    Money::PlayUnlockSound();
    // A new planet is a bigger step than a track: fireworks over the fanfare.
    core::AudioManager::Play(core::AudioManager::eSE::e_firework);
    eventOnPlanetUnlocked.Invoke(nPlanetId);
}

void MapManager::PromoteTracksOfThisPlanet(int nPlanetId) {
    // Looked up directly in the dictionary, so an unknown id is not logged as an error.
    Planet* planet = m_dicPlanets.Find(nPlanetId) ? *m_dicPlanets.Find(nPlanetId) : nullptr;
    // A planet whose tracks are all unlocked has each of them promoted. In other cases, an unknown
    // id included, the promotion goes to the current track alone.
    if (planet && planet->IsAllTrackUnlocked()) {
        for (const auto& [id, track] : planet->GetTrackDic()) track->ProcessAdsPromote();
    } else if (m_CurDistrict) {
        m_CurDistrict->ProcessAdsPromote();
    }
}

// ---------------------------------------------------------------- ticks, pause and resume

void MapManager::MainLoop() {
    // While the game is away the resume step settles the whole absence.
    if (m_bAway) return;
    for (const auto& [id, track] : m_dicTracks) track->MainLoop();
}

void MapManager::RecordHardOfflineStartTime() {
    if (m_bAway) return;  // a second pause keeps the first moment of leaving
    // Idle gain up to the moment of leaving, so the save holds every coin.
    for (const auto& [id, track] : m_dicTracks)
        if (track->IsUnlocked() && track != m_CurDistrict) track->CalculateCoinGain();
    // The clock is read once, so all tracks, locked ones included, share the same moment of
    // leaving.
    DateTime now = GetSystemTime();
    for (const auto& [id, track] : m_dicTracks) track->SetLastTime(now);
    m_bAway = true;
}

// Settles each unlocked track from its own start time up to one shared moment, adds the gain to
// what waits for collection and lets the regular step run again.
void MapManager::CalculateHardOfflineGain() {
    DateTime now = GetSystemTime();
    m_strOfflineDetail.clear();
    // The trace is for the developer panel only: written when the panel can open.
    const bool describe = core::DevPanel().WantsOfflineDetail();
    // Every track is settled over the same item end moments: the item boosts
    // at each moment are computed once for all of them.
    Boosts::ItemMomentScope itemMoments;
    for (const auto& [id, track] : m_dicTracks) {
        if (!track->IsUnlocked()) continue;
        std::string desc;
        // The null pointer stands for no trace wanted; desc then stays empty and adds nothing to
        // the detail text.
        double gain = track->CalculateOfflineGain(track->GetOfflineSettleStart(now), describe ? &desc : nullptr);
        if (gain > 0) track->IncCurGainToCollect(gain);
        // The stamps move even when the gain was 0, so the span just settled counts as done for
        // this track.
        track->SetLastTime(now);
        track->MarkSettled(now);
        m_strOfflineDetail += desc;
    }
    // Cleared only after the loop, so MainLoop stays held back until the tracks have been settled
    // and stamped.
    m_bAway = false;
    core::DevPanel().SetOfflineDetail(m_strOfflineDetail);
}

void MapManager::RefreshLastCalculateTime() {
    // Moves the calculation stamp of all tracks to the same moment without adding any gain here.
    DateTime now = GetSystemTime();
    for (const auto& [id, track] : m_dicTracks) track->SetLastCalculateTime(now);
}

// ---------------------------------------------------------------- collecting a planet

double MapManager::CollectAllCoinGain(int, int nPlanetId, std::string& szTitle, std::string& szValue,
                                      std::string& szTotal, std::vector<double>& lstGainOfTrack) {
    // Titles, values and the gain list are appended to, so the caller should pass them empty;
    // szTotal is overwritten. Every track adds one title line, one value line and one list entry,
    // which keeps the three in step. An unknown planet leaves them untouched and pays 0.
    auto* found = m_dicPlanets.Find(nPlanetId);
    if (!found) {
        engine::Log::Error("error: planet not found:" + std::to_string(nPlanetId));
        return 0.0;
    }
    Planet* planet = *found;
    double total = 0.0;
    for (const auto& [id, track] : planet->GetTrackDic()) {
        szTitle += TrackName(id) + "\n";
        if (!track->IsUnlocked()) {
            // A track that pays nothing still gets its 0, or later gains would line up with the
            // wrong titles.
            lstGainOfTrack.push_back(0.0);
            szValue += "(" + core::Configures::GetInfo(10070) + ")\n";
        } else if (track == m_CurDistrict && !track->IsOffline()) {
            lstGainOfTrack.push_back(0.0);
            szValue += "(" + core::Configures::GetInfo(10003) + ")\n";
        } else {
            double gain = track->CollectProfoit(-1);
            szValue += core::OrbelMath::GetFormatMoney(gain, false) + "\n";
            total += gain;
            lstGainOfTrack.push_back(gain);
        }
    }
    szTitle += core::Configures::GetInfo(10071);
    szValue += core::OrbelMath::GetFormatMoney(total, false);
    float m = OfflineManager::GetAdsPromote();
    // Small totals lose their fraction before the multiplier is applied: 1234.7 becomes 1234 and
    // pays 1851 at a multiplier of 1.5. From 10000 upward the total is used as it is.
    double t = total < 10000 ? std::floor(total) : total;
    double paid = t * (double)m;
    Money::IncCoin(nPlanetId, paid);
    std::ostringstream mult;
    // A stream prints 2 as "2" and 1.5 as "1.5", where std::to_string would add trailing zeros.
    mult << m;
    szTotal = core::OrbelMath::GetFormatMoney(t, false) + " x " + mult.str() + " = " + core::OrbelMath::GetFormatMoney(paid, false);
    return paid;
}

// ---------------------------------------------------------------- queries

Planet* MapManager::GetPlanetById(int nId) const {
    // An unknown id is logged and gives null, so callers must test the result before using it.
    if (auto* p = m_dicPlanets.Find(nId)) return *p;
    engine::Log::Error("GetPlanetById() error!!");
    return nullptr;
}

District* MapManager::GetTrackById(int nId) const {
    if (auto* t = m_dicTracks.Find(nId)) return *t;
    engine::Log::Error("GetTrackById() error!!");
    return nullptr;
}

core::TrackInfo* MapManager::GetCurModelTrackInfo() const {
    return m_CurDistrict ? m_CurDistrict->GetModelTrackInfo() : nullptr;
}

// Searches the saved rows, not the track objects, for the energy lock that finishes first. bFound
// must be checked before the result is used, because without a running lock the far future date
// comes back.
DateTime MapManager::GetEarliestEnergyFinishTime(bool& bFound) const {
    bFound = false;
    DateTime best = MaxDateTime();
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    if (!user) return best;
    for (const auto& planet : user->GetBigMaps()) {
        if (!planet) continue;
        for (const auto& [tid, track] : planet->GetTracks()) {
            if (!track) continue;
            for (const auto& [lv, lock] : track->GetEnergyLockInfos()) {
                // Only locks being unlocked right now have an end time that counts here.
                if (!lock || lock->GetStaus() != core::EnergyLockStatus::unlocking) continue;
                if (lock->GetUnlockEndTime() < best) best = lock->GetUnlockEndTime();
                bFound = true;
            }
        }
    }
    return best;
}

// Finds the planet whose ad time ends first among those with a valid end stamp. nPlanetId stays -1
// when there is none, and the date is then the far future one.
DateTime MapManager::GetEarliestMainlandAdsEndTime(int& nPlanetId) const {
    nPlanetId = -1;
    DateTime best = MaxDateTime();
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    if (!user) return best;
    for (const auto& planet : user->GetBigMaps()) {
        if (!planet || !planet->IsAdsEndTimeStampValid()) continue;
        DateTime end = planet->GetAdsEndTime();
        // The strict comparison keeps the earlier planet in the list when two end at the same
        // moment.
        if (end < best) {
            best = end;
            nPlanetId = planet->GetId();
        }
    }
    return best;
}

// Tells the listeners without changing the current track, unlike EnterDistrict.
void MapManager::TriggerEvent_EnterTrack(int nTrackId) { eventOnEnterTrack.Invoke(nTrackId); }

void MapManager::TriggerEvent_TrackLevelUp(int nTrackId, int nOldLevel) { eventOnTrackLevelUp.Invoke(nTrackId, nOldLevel); }

void MapManager::OnDpsChanged(double dDps) { eventOnDpsChanged.Invoke(dDps); }

}  // namespace world
