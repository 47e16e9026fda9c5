/*
 * Answers the trigger tips' questions from the running game, reading the map, the player's record,
 * the playfield, the shop and the feature hooks at the moment of the call. A missing manager,
 * record or hook turns into 0, false or an empty list, so the predicates need no null checks of
 * their own. TipsWorld::Get hands out this world unless a Scoped has installed another one.
 */
#include "tutorial/TipsWorld.h"

#include <cmath>

#include "core/boot/DataManager.h"
#include "core/config/Configures.h"
#include "core/model/AdventureInfo.h"
#include "core/ui/UIHud.h"
#include "core/model/AutomobileInfo.h"
#include "core/model/EnergyLockInfo.h"
#include "core/model/MallInfo.h"
#include "core/model/Models.h"
#include "core/model/PlanetInfo.h"
#include "core/model/TrackInfo.h"
#include "core/model/UserInfo.h"
#include "core/services/AccountSystem.h"
#include "core/services/IdDefine.h"
#include "core/services/SystemTime.h"
#include "field/Lot.h"
#include "field/Main.h"
#include "field/ResearchManager.h"
#include "field/StartBelt.h"
#include "field/VuvArIru.h"
#include "progression/ScienceTree.h"
#include "tutorial/FeatureLinks.h"
#include "tutorial/UIViewGuide.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"

namespace tutorial {

namespace {

world::MapManager* Map() { return world::MapManager::GetInstance(); }

// Null without a map or a current district; the methods below test it before use.
world::District* CurTrack() {
    world::MapManager* m = Map();
    return m ? m->GetCurDistrict() : nullptr;
}

// Borrowed, not owned: callers test it for null and drop it before they return.
core::UserInfo* User() { return core::Models::GetInstance()->GetUserInfo().get(); }

// Has no data members, so the single instance in Get can serve all callers.
class LiveTipsWorld : public TipsWorld {
public:
    int CurrentTrackId() const override {
        world::District* t = CurTrack();
        return t ? t->GetId() : 0;
    }
    int CurrentPlanetId() const override {
        world::MapManager* m = Map();
        world::Planet* p = m ? m->GetCurPlanet() : nullptr;
        return p ? p->GetId() : 0;
    }
    double Coins(int planetId) const override {
        core::AccountSystem* acc = core::AccountSystem::GetInstance();
        return acc ? acc->GetCoin(planetId) : 0.0;
    }
    // The out parameters are written only when the result is true. Find yields a pointer to the
    // stored pointer, so both an absent id and a null entry have to be ruled out.
    bool Track(int trackId, bool& unlocked, int& level, int& prestige) const override {
        world::MapManager* m = Map();
        world::District* const* t = m ? m->GetTrackDic().Find(trackId) : nullptr;
        if (!t || !*t) return false;
        unlocked = (*t)->IsUnlocked();
        level = (*t)->GetLevel();
        prestige = (*t)->GetPrestigeTimes();
        return true;
    }
    bool Planet(int planetId, bool& unlocked) const override {
        world::MapManager* m = Map();
        world::Planet* const* p = m ? m->GetPlanetDic().Find(planetId) : nullptr;
        if (!p || !*p) return false;
        unlocked = (*p)->IsUnlocked();
        return true;
    }
    // Reads the player's record, not the map's district as Track does. The config row names the
    // planet, the planet's record holds the track; a gap anywhere in that chain gives false and
    // leaves level and rebuild untouched.
    bool SavedTrack(int trackId, int& level, int& rebuild) const override {
        const core::TrackCfg* row = core::Configures::track.Find(trackId);
        core::UserInfo* user = User();
        core::PlanetInfo* planet = row && user ? user->GetBigMapWithIndex(row->planet) : nullptr;
        core::TrackInfo* info = planet ? planet->GetTrackWithId(trackId) : nullptr;
        if (!info) return false;
        level = info->GetLv();
        rebuild = info->GetRebuild();
        return true;
    }
    std::vector<MapTrack> Tracks() const override {
        std::vector<MapTrack> out;
        world::MapManager* m = Map();
        if (!m) return out;
        out.reserve(m->GetTrackDic().size());
        for (const auto& [id, t] : m->GetTrackDic()) {
            if (!t) continue;
            MapTrack mt;
            mt.id = id;
            world::Planet* p = t->GetBoundPlanet();
            // A district bound to no planet reports planet 0 and planetUnlocked false, which ends
            // the search in EnoughTrackUnlockMoney.
            mt.planet = p ? p->GetId() : 0;
            mt.unlocked = t->IsUnlocked();
            mt.planetUnlocked = p && p->IsUnlocked();
            const core::TrackCfg* row = core::Configures::track.Find(id);
            mt.unlockCost = row ? row->unlockCost : 0;
            out.push_back(mt);
        }
        return out;
    }
    std::vector<MapPlanet> Planets() const override {
        std::vector<MapPlanet> out;
        world::MapManager* m = Map();
        if (!m) return out;
        out.reserve(m->GetPlanetDic().size());
        for (const auto& [id, p] : m->GetPlanetDic()) {
            if (!p) continue;
            // The values follow the member order of MapPlanet. The two neighbouring flags are both
            // bool, so swapping them would still compile.
            out.push_back({id, p->IsUnlocked(), p->CheckIfAllDistrictsUnlocked(), p->GetUnlockCoinCost()});
        }
        return out;
    }
    int MaxPrestigeTimes(int trackId) const override { return core::DataManager::GetMaxPrestigeTimes(trackId); }
    double PrestigeCost(int trackId, int n) const override { return core::DataManager::GetPrestigeCost(trackId, n); }
    // An unset hook reads as no visible window, and CurrentTrackCanPrestige then turns to the
    // current track.
    int PrestigeWindowTrack() const override {
        auto& f = FeatureLinks::Get().PrestigeWindowTrack;
        return f ? f() : 0;
    }
    int AdsLeftSeconds() const override {
        world::District* t = CurTrack();
        // Drops the fraction toward zero: 59.9 seconds left count as 59, and 0.4 as 0.
        return t ? (int)std::trunc(t->GetAdsLeftTime()) : 0;
    }
    std::vector<Vehicle> SavedVehicles() const override {
        std::vector<Vehicle> out;
        world::District* t = CurTrack();
        core::TrackInfo* info = t ? t->GetModelTrackInfo() : nullptr;
        if (!info) return out;
        for (const auto& a : info->GetAutomobiles())
            if (a) out.push_back({a->GetId(), static_cast<int>(a->GetStatus())});
        return out;
    }
    int MaxAutomobileLevel(int trackId) const override { return core::DataManager::GetMaxAutomobileLevel(trackId); }
    bool BeltCanRun() const override {
        field::StartBelt* belt = field::StartBelt::GetInstance();
        return belt && belt->CheckIfCanRun();
    }
    // Counts the lots that exist, are visible and hold no vehicle. The index stops at the smaller
    // of the open lot number and MAX_LOT_NUM, so a larger open number can't run past the lot
    // array.
    int FreeLots() const override {
        field::Main* main = field::Main::GetInstance();
        field::ParkingLotManager* lots = field::ParkingLotManager::GetInstance();
        if (!main || !lots) return 0;
        int n = 0, open = lots->GetCurLotNum();
        for (int i = 0; i < open && i < field::Main::MAX_LOT_NUM; ++i) {
            field::Lot* lot = main->GetLots()[(size_t)i];
            if (lot && lot->IsVisible() && !lot->IsTaken()) ++n;
        }
        return n;
    }
    std::vector<ShopEntry> ShopEntries() const override {
        std::vector<ShopEntry> out;
        field::VuvArIru* shop = field::VuvArIru::GetInstance();
        if (!shop) return out;
        out.reserve(shop->GetInfoList().size());
        // Keeps the shop's own order, on which the predicates depend: they take the first entry
        // that matches.
        for (const auto& e : shop->GetInfoList())
            out.push_back({e.nLevel, e.dPrice, static_cast<int>(e.eCostType), static_cast<int>(e.eStatus)});
        return out;
    }
    int RecommendedLevel() const override {
        field::VuvArIru* shop = field::VuvArIru::GetInstance();
        return shop ? shop->GetCurSelecetedLevel() : 0;
    }
    std::vector<Lock> Locks() const override {
        std::vector<Lock> out;
        world::District* t = CurTrack();
        core::TrackInfo* info = t ? t->GetModelTrackInfo() : nullptr;
        if (!info) return out;
        field::ResearchManager* rm = field::ResearchManager::GetInstance();
        for (const auto& [key, lock] : info->GetEnergyLockInfos()) {
            if (!lock) continue;
            Lock l;
            l.state = static_cast<int>(lock->GetStaus());
            l.cooldown = lock->GetWatchAdsColdDown();
            // The begin cost is looked up only for state 1, the state in which
            // enoughResearchUnlockMoney compares it. hasCost tells a lock without a research row
            // from one that costs 0.
            if (rm && l.state == 1)
                if (const core::ResearchUnlockInfoCfg* row = rm->GetLockConfig(*lock)) {
                    l.hasCost = true;
                    l.beginCost = field::ResearchManager::GetrealTimeUnlockCoin(*row);
                }
            out.push_back(l);
        }
        return out;
    }
    int AdminCount() const override {
        world::District* t = CurTrack();
        core::TrackInfo* info = t ? t->GetModelTrackInfo() : nullptr;
        return info ? (int)info->GetWorkers().size() : 0;
    }
    // One hook stands for the whole administrator feature. The hire and assign predicates ask this
    // first, so that without the feature the fallback price of 0 isn't taken for an affordable
    // hire.
    bool AdminsExist() const override { return (bool)FeatureLinks::Get().AdminCanAppoint; }
    double HirePrice() const override {
        auto& f = FeatureLinks::Get().AdminHirePrice;
        return f ? f() : 0;
    }
    bool AdminCanAssign() const override {
        auto& f = FeatureLinks::Get().AdminCanAppoint;
        return f && f();
    }
    bool AppointedStatus(int& status) const override {
        auto& f = FeatureLinks::Get().AdminAppointedStatus;
        return f && f(status);
    }
    int AdventureState() const override {
        core::UserInfo* user = User();
        if (!user) return 0;
        const core::AdventureInfo& a = user->GetAdventure();
        // A negative current id means that no adventure is chosen.
        if (a.GetCurId() < 0) return 0;
        core::SystemTime* st = core::SystemTime::GetInstance();
        core::DateTime now = st ? st->GetDateTime() : core::DateTime::Now();
        // An end time equal to now already counts as ended (2); only a strictly later one is still
        // running (1).
        return a.GetStatusEndTime() > now ? 1 : 2;
    }
    bool AdventureAdsCanClick() const override {
        core::UserInfo* user = User();
        // Ready from the very instant the cooldown ends, because only an end time strictly later
        // than now blocks the click.
        return user && !(user->GetAdventure().GetAdsCoolDownEndTime() > field::Main::GetSystemTime());
    }
    int SkillPoints(int link) const override {
        progression::ScienceTree* tree = progression::ScienceTree::GetInstance();
        return tree ? tree->GetSkillPoint(link) : 0;
    }
    bool TalentLevel(int link, int index, int& level) const override {
        progression::ScienceTree* tree = progression::ScienceTree::GetInstance();
        progression::ScienceLeaf* leaf = tree ? tree->GetLeaf(link, index) : nullptr;
        if (!leaf) return false;
        level = leaf->GetLevel();
        return true;
    }
    // The pack's first reward names an item, and that item's subType is the planet whose coins
    // pay. planetId is set before the price is found, so both out parameters may be used only
    // after a true result.
    bool SkillPointPackPrice(double& price, int& planetId) const override {
        core::UserInfo* user = User();
        if (!user) return false;
        core::MallInfo& mall = user->GetMall();
        // The player's record when there is one, else a fresh one that is not
        // added to the record (a question creates nothing).
        const core::MallItemInfo* rec = mall.FindItemInfo(kSkillPointPack);
        // Declared in the method's own scope because rec may point at it until the last line.
        core::MallItemInfo fresh(kSkillPointPack, &mall);
        if (!rec) rec = &fresh;
        if (!rec->GetConfigure()) return false;
        std::vector<std::pair<int, int>> rewards = rec->RewardUnpack();
        if (rewards.empty()) return false;
        const core::ItemCfg* item = core::Configures::item.Find(rewards.front().first);
        if (!item) return false;
        planetId = item->subType;
        // The first price row in COINS_1 wins; a pack priced solely in other currencies ends in
        // false.
        for (const auto& [currency, amount] : rec->GetPrice())
            if (currency == core::ID_DEFINE::COINS_1) {
                price = amount;
                return true;
            }
        return false;
    }
    int64_t NowUnix() const override {
        core::SystemTime* st = core::SystemTime::GetInstance();
        // With the clock at 0, a tip that was never followed has 0 - 0 seconds behind it, so a
        // positive interval in its row holds it back.
        return st ? st->GetTimestamp() : 0;
    }
    int64_t NoTouchSeconds() const override { return UIViewGuide::GetNoTouchScreenTime(); }

    static constexpr int kSkillPointPack = 50104;
};

// Not owned: whoever installs a world must keep it alive until its Scoped is gone.
const TipsWorld* s_pInstalled = nullptr;

}  // namespace

const TipsWorld& TipsWorld::Get() {
    static LiveTipsWorld s_live;
    return s_pInstalled ? *s_pInstalled : s_live;
}

// Scopes nest by remembering the world they replace, so they must end in the reverse order of
// their creation. Passing null brings the live game back for the length of the scope.
TipsWorld::Scoped::Scoped(const TipsWorld* w) : m_pPrevious(s_pInstalled) { s_pInstalled = w; }
TipsWorld::Scoped::~Scoped() { s_pInstalled = m_pPrevious; }

}  // namespace tutorial
