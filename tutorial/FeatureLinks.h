#pragma once
// What the tutorials and the view guide use of the feature windows
// (administrators, the big map and prestige, the UFO, the adventure, the
// shop's talent-point row). The features all live in libraries below the
// tutorials, so the tutorial library fills each link itself (FeatureLinks.cpp)
// once the feature exists; a link stays empty while its feature does not: a
// guide whose link is empty shows nothing, a predicate reading one does not
// hold.
#include <functional>

#include "engine/Math.h"

namespace engine {
class Behaviour;
class Button;
class GameObject;
}  // namespace engine

namespace tutorial {

struct FeatureLinks {
    // ---- administrators (rules of the current track, the panel, the HUD button)
    std::function<bool()> AdminCanBuy;
    std::function<bool()> AdminCanAppoint;
    std::function<bool()> AdminCanCast;
    std::function<double()> AdminHirePrice;
    // The appointed administrator's status (1 idle, 2 casting, 3 cooling down);
    // false when none is appointed.
    std::function<bool(int& status)> AdminAppointedStatus;
    std::function<engine::Button*()> AdminHireButton;  // in the panel
    std::function<engine::Button*()> AdminCastButton;  // on the HUD button
    std::function<engine::Button*()> AdminOpenButton;  // on the HUD button
    // The best idle administrator row of the panel (its 0-based index) and
    // its assign button; null when none.
    std::function<engine::Button*(int& index, engine::Behaviour*& row)> AdminBestIdleRow;
    std::function<void(int index)> AdminScrollTo;  // row index + 1

    // ---- prestige
    std::function<int()> PrestigeWindowTrack;  // 0 unless the window is visible
    std::function<engine::Button*()> DoPrestigeButton;
    // A prestige-overview row's track and planet.
    std::function<bool(engine::Behaviour* row, int& track, int& planet)> PrestigeRow;
    std::function<void(int planet)> TracksManagerScrollTo;

    // ---- big map
    std::function<engine::Button*(int planet, int track)> TrackLockButton;
    std::function<int(engine::Behaviour* tile)> TileTrack;  // 0 when not a tile
    std::function<int(engine::Behaviour* page)> PagePlanet;

    // ---- UFO
    std::function<bool()> UfoFlying;
    std::function<void()> UfoStop;  // clears its motion so it stays where it is
    // Holds the waiting offer (its stay time does not run) or lets it go.
    std::function<void(bool hold)> UfoHold;
    // World position and width of the flying UFO, and its object (the
    // spotlight's target).
    std::function<bool(engine::Vec3& pos, float& width)> UfoGeometry;
    std::function<engine::GameObject*()> UfoObject;
    std::function<void()> UfoClick;
    std::function<engine::Button*()> UfoWatchButton;  // the panel's
    std::function<void()> UfoClaimWithoutAd;

    // ---- adventure and shop rows
    std::function<bool(engine::Behaviour* card)> AdventureCardIsBest;
    std::function<int(engine::Behaviour* row)> SkillRowMallId;

    // Fills the links of the features below the tutorials (the big map and
    // prestige windows of the world); done when the main scene is built.
    static void LinkWorld();
    // The administrators and the item rows of the progression library.
    static void LinkProgression();

    static FeatureLinks& Get() {
        static FeatureLinks s_links;
        return s_links;
    }
};

}  // namespace tutorial
