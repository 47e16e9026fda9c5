#pragma once
// What the trigger-tip predicates read of the game, in one place: the live
// game answers through LiveTipsWorld (TipsWorld.cpp); tests install a world
// of their own with TipsWorld::Scoped.
//
// Every read is side-effect free: a question never creates a record.
#include <cstdint>
#include <string>
#include <vector>

namespace tutorial {

class TipsWorld {
public:
    virtual ~TipsWorld() = default;

    // ---- current track and planet -------------------------------------------
    virtual int CurrentTrackId() const = 0;   // 0 when none
    virtual int CurrentPlanetId() const = 0;  // 0 when none
    virtual double Coins(int planetId) const = 0;

    // ---- tracks and planets of the map --------------------------------------
    // The map's track: false when it has none of that id.
    virtual bool Track(int trackId, bool& unlocked, int& level, int& prestige) const = 0;
    virtual bool Planet(int planetId, bool& unlocked) const = 0;
    // The track's saved row: false when the player record has none.
    virtual bool SavedTrack(int trackId, int& level, int& rebuild) const = 0;
    struct MapTrack {
        int id = 0, planet = 0;
        bool unlocked = false, planetUnlocked = false;
        double unlockCost = 0;
    };
    struct MapPlanet {
        int id = 0;
        bool unlocked = false, allTracksUnlocked = false;
        double unlockCost = 0;
    };
    // In the map's order.
    virtual std::vector<MapTrack> Tracks() const = 0;
    virtual std::vector<MapPlanet> Planets() const = 0;
    virtual int MaxPrestigeTimes(int trackId) const = 0;
    virtual double PrestigeCost(int trackId, int n) const = 0;
    // The track the prestige window shows while it is visible (0 otherwise).
    virtual int PrestigeWindowTrack() const = 0;
    virtual int AdsLeftSeconds() const = 0;  // advertising boost left on the current track

    // ---- playfield ----------------------------------------------------------
    struct Vehicle {
        int id = 0;     // track id * 100 + level
        int state = 0;  // 0 box, 1 idle, 2 running
    };
    virtual std::vector<Vehicle> SavedVehicles() const = 0;  // the current track's records
    virtual int MaxAutomobileLevel(int trackId) const = 0;
    virtual bool BeltCanRun() const = 0;
    virtual int FreeLots() const = 0;  // open, visible lots without a vehicle

    // ---- vehicle shop -------------------------------------------------------
    struct ShopEntry {
        int level = 0;
        double price = 0;
        int costType = 0;  // 0 coin, 1 cash, 2 ads
        int status = 0;    // 0 locked .. 3 unlocked
    };
    virtual std::vector<ShopEntry> ShopEntries() const = 0;
    virtual int RecommendedLevel() const = 0;

    // ---- energy locks of the current track ----------------------------------
    struct Lock {
        int state = 0;  // 0 can_not_operate .. 4 completed
        bool cooldown = false;
        double beginCost = 0;
        bool hasCost = false;  // its research row exists
    };
    virtual std::vector<Lock> Locks() const = 0;

    // ---- administrators of the current track --------------------------------
    virtual int AdminCount() const = 0;
    virtual bool AdminsExist() const = 0;  // the administrator rules are there
    virtual double HirePrice() const = 0;
    virtual bool AdminCanAssign() const = 0;
    // The appointed administrator's status (1 idle, 2 casting, 3 cooling
    // down); false when none is appointed.
    virtual bool AppointedStatus(int& status) const = 0;

    // ---- adventure ----------------------------------------------------------
    virtual int AdventureState() const = 0;  // 0 none, 1 running, 2 ended; -1 no adventures
    virtual bool AdventureAdsCanClick() const = 0;

    // ---- science tree and shop ----------------------------------------------
    virtual int SkillPoints(int link) const = 0;
    // The leaf's level; false when the tree has no such leaf.
    virtual bool TalentLevel(int link, int index, int& level) const = 0;
    // The coin price (in the first planet's coins) of the talent-point pack
    // and the planet whose coins pay it; false when the catalogue has none.
    virtual bool SkillPointPackPrice(double& price, int& planetId) const = 0;

    // ---- the player ---------------------------------------------------------
    virtual int64_t NowUnix() const = 0;
    virtual int64_t NoTouchSeconds() const = 0;

    // The world the predicates read: the installed one, else the live game.
    static const TipsWorld& Get();
    class Scoped {
    public:
        explicit Scoped(const TipsWorld* w);
        ~Scoped();
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        const TipsWorld* m_pPrevious;
    };
};

}  // namespace tutorial
