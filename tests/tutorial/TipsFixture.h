/*
 * Answers the tip predicates from plain fields held in memory, and supplies the gtest base that
 * puts those answers in force. SetUp loads the shipped tables, builds an empty model and places
 * the fake in scope; a test then edits w and calls the code under test. The queries are const and
 * return copies or lists computed on the spot, so one state can be checked repeatedly. TearDown
 * ends the scope first and then reloads the tables.
 */
#pragma once
// A game state the trigger-tip predicates read, set field by field, and a
// fresh player model with the shipped tables.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/config/Configures.h"
#include "core/model/ModelInfoBase.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "tutorial/TipsWorld.h"

namespace tutorial_test {

struct FakeWorld : tutorial::TipsWorld {
    struct T {
        bool unlocked = true;
        int level = 1, prestige = 0, maxPrestige = 3, planet = 1;
        double nextPrestigeCost = 1000, unlockCost = 0;
    };
    int curTrack = 11, curPlanet = 1;
    std::map<int, double> coins{{1, 0}, {2, 0}, {3, 0}};
    // T is filled by position, so a field added in the middle of T shifts these values. Track 12
    // reads: locked, level 1, prestige 0, at most 3 prestiges, planet 1, next prestige 1000,
    // unlock 500.
    std::map<int, T> tracks{{11, {}}, {12, {false, 1, 0, 3, 1, 1000, 500}}};
    std::map<int, bool> planets{{1, true}, {2, false}};
    std::map<int, double> planetCost{{2, 5000}};
    // Kept apart from tracks: raising tracks[11].level does not change what SavedTrack reports, so
    // a test must set the one its predicate reads.
    std::map<int, std::pair<int, int>> saved{{11, {1, 0}}};  // track -> (level, rebuild)
    std::vector<Vehicle> vehicles;
    int maxLevel = 30;
    bool beltRoom = true;
    int freeLots = 0;
    std::vector<ShopEntry> shop;
    int recommended = 1;
    std::vector<Lock> locks;
    bool admins = true;
    int adminCount = 0;
    double hirePrice = 100;
    bool canAssign = false;
    int appointed = 0;  // 0 none, else the status
    int adventure = 0;
    bool adventureAds = true;
    int adsLeft = 0;
    int prestigeWindow = 0;
    std::map<int, int> skill;
    std::map<std::pair<int, int>, int> talents;
    bool pack = false;
    double packPrice = 0;
    int packPlanet = 1;
    // A fixed clock that moves only when a test adds to it, which makes interval checks exact to
    // the second.
    int64_t now = 1767225600;
    int64_t noTouch = 0;

    int CurrentTrackId() const override { return curTrack; }
    int CurrentPlanetId() const override { return curPlanet; }
    double Coins(int p) const override { return coins.count(p) ? coins.at(p) : 0; }
    // On false the three outputs are left as they were, so a caller must test the result before it
    // reads them. Planet and SavedTrack work the same way.
    bool Track(int id, bool& u, int& l, int& p) const override {
        auto it = tracks.find(id);
        if (it == tracks.end()) return false;
        u = it->second.unlocked;
        l = it->second.level;
        p = it->second.prestige;
        return true;
    }
    bool Planet(int id, bool& u) const override {
        auto it = planets.find(id);
        if (it == planets.end()) return false;
        u = it->second;
        return true;
    }
    bool SavedTrack(int id, int& l, int& r) const override {
        auto it = saved.find(id);
        if (it == saved.end()) return false;
        l = it->second.first;
        r = it->second.second;
        return true;
    }
    std::vector<MapTrack> Tracks() const override {
        std::vector<MapTrack> out;
        // Map order gives the tracks by ascending id. A track whose planet has no entry in planets
        // is reported as being on a locked one.
        for (auto& [id, t] : tracks) out.push_back({id, t.planet, t.unlocked, planets.count(t.planet) && planets.at(t.planet), t.unlockCost});
        return out;
    }
    std::vector<MapPlanet> Planets() const override {
        std::vector<MapPlanet> out;
        for (auto& [id, u] : planets) {
            // A planet without tracks counts as fully unlocked, since nothing clears the flag. By
            // default planet 1 gets false because of locked track 12, while planet 2, with no
            // tracks, gets true.
            bool all = true;
            for (auto& [tid, t] : tracks)
                if (t.planet == id && !t.unlocked) all = false;
            out.push_back({id, u, all, planetCost.count(id) ? planetCost.at(id) : 0});
        }
        return out;
    }
    int MaxPrestigeTimes(int id) const override { return tracks.count(id) ? tracks.at(id).maxPrestige : 3; }
    double PrestigeCost(int id, int) const override { return tracks.count(id) ? tracks.at(id).nextPrestigeCost : 0; }
    int PrestigeWindowTrack() const override { return prestigeWindow; }
    int AdsLeftSeconds() const override { return adsLeft; }
    std::vector<Vehicle> SavedVehicles() const override { return vehicles; }
    int MaxAutomobileLevel(int) const override { return maxLevel; }
    bool BeltCanRun() const override { return beltRoom; }
    int FreeLots() const override { return freeLots; }
    std::vector<ShopEntry> ShopEntries() const override { return shop; }
    int RecommendedLevel() const override { return recommended; }
    std::vector<Lock> Locks() const override { return locks; }
    int AdminCount() const override { return adminCount; }
    bool AdminsExist() const override { return admins; }
    double HirePrice() const override { return hirePrice; }
    bool AdminCanAssign() const override { return canAssign; }
    // Unlike Track, this writes its output on false too: s is then 0.
    bool AppointedStatus(int& s) const override {
        s = appointed;
        return appointed != 0;
    }
    int AdventureState() const override { return adventure; }
    bool AdventureAdsCanClick() const override { return adventureAds; }
    int SkillPoints(int link) const override { return skill.count(link) ? skill.at(link) : 0; }
    bool TalentLevel(int link, int index, int& level) const override {
        auto it = talents.find({link, index});
        if (it == talents.end()) return false;
        level = it->second;
        return true;
    }
    // Price and planet are filled in even when no pack is offered; only the result tells. With
    // pack false the price may be 0, which would look affordable.
    bool SkillPointPackPrice(double& price, int& planet) const override {
        price = packPrice;
        planet = packPlanet;
        return pack;
    }
    int64_t NowUnix() const override { return now; }
    int64_t NoTouchSeconds() const override { return noTouch; }
};

class TipsFixture : public ::testing::Test {
protected:
    // The asset path comes before the tables that are read from it. Dirty marks are cleared after
    // the model is built, so a test sees only those it causes itself.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
        core::Configures::Init();
        core::Models::GetInstance()->InitWithJson(engine::Json::object());
        core::ModelInfoBase::ClearDirty();
        m_pScope = std::make_unique<tutorial::TipsWorld::Scoped>(&w);
    }
    void TearDown() override {
        m_pScope.reset();
        // Tests may add rows of their own; the next test reads the shipped ones.
        core::Configures::Init();
    }
    static engine::Json J(const std::string& text) { return engine::json::Parse(text).value(); }
    core::UserInfo& User() { return *core::Models::GetInstance()->GetUserInfo(); }

    // The scope is given the address of w, so w is declared first and outlives it: members are
    // destroyed in reverse order.
    FakeWorld w;
    std::unique_ptr<tutorial::TipsWorld::Scoped> m_pScope;
};

}  // namespace tutorial_test
