/*
 * Scales the playfield to the screen width and swaps its pictures when the planet or track
 * changes. ReAdjust works out one fit factor, which DoAdjust and DoScaleAdjust then apply to
 * single objects. LoadResources fills the sprite caches that ChangeScene reads through the
 * getters, so it has to run first, or the lookups come back null. Runway and lot sprites are found
 * by the last digit of the track id, backgrounds by the whole id.
 */
#include "field/QuorvSceneManager.h"

#include "core/config/Configures.h"
#include "core/services/ResourceManager.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "field/Lot.h"
#include "field/Main.h"
#include "field/StartBelt.h"

namespace field {

void QuorvSceneManager::Awake() {
    SingletonBehaviour<QuorvSceneManager>::Awake();
    ReAdjust();
}

void QuorvSceneManager::OnDestroy() {
    SingletonBehaviour<QuorvSceneManager>::OnDestroy();
}

// Sets absolute scales from the current screen size, so it can be repeated without the factor
// building up.
void QuorvSceneManager::ReAdjust() {
    float w = (float)engine::Screen::Width(), h = (float)engine::Screen::Height();
    // A zero size would make CameraSize divide zero by zero or by infinity, so the design size
    // stands in.
    if (w <= 0 || h <= 0) {
        w = STANDARD_WIDTH;
        h = STANDARD_HEIGHT;
    }
    // The width cancels out in CameraSize, leaving height / 200: 1920 pixels give 9.6.
    if (engine::Camera* cam = engine::Camera::Main()) cam->m_fOrthographicSize = CameraSize(w, h);
    // A width of 1440 gives 1440 / 1080, about 1.33. It is stored before Main adjusts its
    // positions, so GetAdjustScale already returns the new factor there.
    m_fAdjustScale = FitFactor(w);
    for (engine::GameObject* go : {_srMainBg ? _srMainBg->gameObject() : nullptr,
                                   _srAirline ? _srAirline->gameObject() : nullptr, _containerParkingLot.Get(),
                                   _goRecycleBox.Get()})
        if (go) go->GetTransform().SetLocalScale({m_fAdjustScale, m_fAdjustScale, 1});
    if (Main* m = Main::GetInstance()) m->AdjustSomePosition();
}

// Multiplies the values the object has now, so a second call on the same object scales it twice.
void QuorvSceneManager::DoAdjust(engine::GameObject* go) const {
    if (!go) return;
    engine::Transform& t = go->GetTransform();
    engine::Vec3 p = t.LocalPosition();
    engine::Vec3 s = t.LocalScale();
    t.SetLocalPosition({p.x * m_fAdjustScale, p.y * m_fAdjustScale, p.z});
    t.SetLocalScale({s.x * m_fAdjustScale, s.y * m_fAdjustScale, s.z});
}

void QuorvSceneManager::DoScaleAdjust(engine::GameObject* go) const {
    if (!go) return;
    engine::Transform& t = go->GetTransform();
    engine::Vec3 s = t.LocalScale();
    t.SetLocalScale({s.x * m_fAdjustScale, s.y * m_fAdjustScale, s.z});
}

void QuorvSceneManager::LoadResources() {
    m_aryRunwaySpr.clear();
    // Entry i matches m_aryAutoOrder[i]; GetRunwaySpr relies on this order, as GetLotSpr does for
    // the lists below.
    for (const std::string& e : m_aryAutoOrder) m_aryRunwaySpr.push_back(core::ResourceManager::GetRunwaySprite(e));
    m_dicTrackMainBg.clear();
    for (const auto& [id, row] : core::Configures::track) m_dicTrackMainBg[id] = core::ResourceManager::GetTrackMainBg(id);
    m_dicLotSpr.clear();
    for (const auto& [pid, row] : core::Configures::planet) {
        std::vector<engine::SpritePtr>& list = m_dicLotSpr[pid];
        for (const std::string& e : m_aryAutoOrder) list.push_back(core::ResourceManager::GetLotSprite(e, pid));
    }
}

// Track 23 gives 2, while an id ending in 0 gives -1, so callers must check the range before
// indexing.
int QuorvSceneManager::TrackId2Index(int nTrackId) { return nTrackId % 10 - 1; }

std::string QuorvSceneManager::FamilyOf(int nTrackId) const {
    int i = TrackId2Index(nTrackId);
    return i >= 0 && i < (int)m_aryAutoOrder.size() ? m_aryAutoOrder[(size_t)i] : std::string("car");
}

bool QuorvSceneManager::IsOceanOrAir(int nTrackIndex) const {
    if (nTrackIndex < 0 || nTrackIndex >= (int)m_aryAutoOrder.size()) {
        engine::Log::Error("nTrackIndex ERROR");
        return false;
    }
    const std::string& e = m_aryAutoOrder[nTrackIndex];
    return e == TRACK_TYPE_BOAT || e == TRACK_TYPE_PLANE;
}

engine::SpritePtr QuorvSceneManager::GetSceneMainBg(int nTrackId) const {
    auto it = m_dicTrackMainBg.find(nTrackId);
    if (it == m_dicTrackMainBg.end()) {
        engine::Log::Error("error: GetSceneMainBg");
        return nullptr;
    }
    return it->second;
}

// Returns null without logging when the place is out of range or nothing is loaded yet.
engine::SpritePtr QuorvSceneManager::GetRunwaySpr(int nTrackId) const {
    int i = TrackId2Index(nTrackId);
    if (i < 0 || i >= (int)m_aryRunwaySpr.size()) return nullptr;
    return m_aryRunwaySpr[i];
}

engine::SpritePtr QuorvSceneManager::GetLotSpr(int nPlanetId, int nTrackId) const {
    auto it = m_dicLotSpr.find(nPlanetId);
    if (it == m_dicLotSpr.end()) {
        engine::Log::Error("error 1!");
        return nullptr;
    }
    int i = TrackId2Index(nTrackId);
    if (i < 0 || i >= (int)it->second.size()) {
        engine::Log::Error("error 2!");
        return nullptr;
    }
    return it->second[i];
}

void QuorvSceneManager::ChangeScene(int nPlanetId, int nTrackId) {
    // A picture not yet drawn leaves the camera's colour and the drawn loop
    // band in view instead of a placeholder box.
    auto real = [](engine::SpritePtr s) { return s && !s->IsPlaceholder() ? s : nullptr; };
    if (_srMainBg) _srMainBg->m_pSprite = real(GetSceneMainBg(nTrackId));
    if (_srAirline) _srAirline->m_pSprite = real(GetRunwaySpr(nTrackId));
    if (Main* m = Main::GetInstance()) {
        engine::SpritePtr lot = GetLotSpr(nPlanetId, nTrackId);
        for (Lot* l : m->GetLots())
            if (l) l->SetMainSpr(lot);
    }
    // Boat and plane tracks hide the arrow background. A place outside the list counts as neither,
    // so it stays visible.
    if (StartBelt* belt = StartBelt::GetInstance()) belt->SetArrowBgVisible(!IsOceanOrAir(TrackId2Index(nTrackId)));
}

}  // namespace field
