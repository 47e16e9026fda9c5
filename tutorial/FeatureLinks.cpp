#include "tutorial/FeatureLinks.h"

#include "core/ui/UIManager.h"
#include "engine/UI.h"
#include "world/District.h"
#include "world/UIBigMapMain.h"
#include "world/UIPrestige.h"
#include "world/UITracksManager.h"

namespace tutorial {

namespace {

template <class W>
W* Window(core::eUIId id) {
    auto* mgr = core::UIManager::GetInstance();
    return mgr ? dynamic_cast<W*>(mgr->GetUI(id)) : nullptr;
}

}  // namespace

void FeatureLinks::LinkWorld() {
    FeatureLinks& f = Get();
    // The big map: a track's tile and its lock button, a tile's track, a page's planet.
    f.TrackLockButton = [](int planet, int track) -> engine::Button* {
        auto* map = Window<world::UIBigMapMain>(core::eUIId::bigmap_main);
        world::UIBigMapTrackInfo* tile = map ? map->GetUITrack(planet, track) : nullptr;
        return tile ? tile->_btnLock.Get() : nullptr;
    };
    f.TileTrack = [](engine::Behaviour* b) {
        auto* tile = dynamic_cast<world::UIBigMapTrackInfo*>(b);
        world::District* d = tile ? tile->GetTrack() : nullptr;
        return d ? d->GetId() : 0;
    };
    f.PagePlanet = [](engine::Behaviour* b) {
        auto* page = dynamic_cast<world::UIMainLand*>(b);
        return page ? page->GetPlanetId() : 0;
    };
    // Prestige: the window's track while it shows, its button, the overview's rows.
    f.PrestigeWindowTrack = [] {
        auto* w = Window<world::UIPrestige>(core::eUIId::prestige_panel);
        return w && w->IsVisible() ? w->GetPrestigeTrackId() : 0;
    };
    f.DoPrestigeButton = []() -> engine::Button* {
        auto* w = Window<world::UIPrestige>(core::eUIId::prestige_panel);
        return w ? w->GetButtonDoPrestige() : nullptr;
    };
    f.PrestigeRow = [](engine::Behaviour* b, int& track, int& planet) {
        auto* row = dynamic_cast<world::UIZengShouCounter*>(b);
        if (!row) return false;
        track = row->GetTrackId();
        planet = row->GetPlanetId();
        return true;
    };
    f.TracksManagerScrollTo = [](int planet) {
        if (auto* w = Window<world::UITracksManager>(core::eUIId::tracks_manager)) w->SetScrollPosition(planet);
    };
}

}  // namespace tutorial
