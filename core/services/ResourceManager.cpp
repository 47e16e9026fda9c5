/*
 * Builds resource paths for images and hands out game objects made from templates. Image getters
 * either load by path or look first in arrays that Awake fills, with the path as fallback for an
 * empty slot. Objects come from a registered template path or from a copy of a template object in
 * the scene. Frequently used kinds also pass through pools: the Delete method puts the object to
 * rest, and the matching New method takes it out again before making another.
 */
#include "core/services/ResourceManager.h"

#include <set>

#include "core/config/Configures.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace core {

namespace {

engine::SpritePtr Load(const std::string& path) { return engine::Resources::LoadSprite(path); }

// Templates and scene templates that are missing are reported once per run.
void LogMissingOnce(const std::string& what) {
    static std::set<std::string> s_reported;
    // insert reports true only for a name not yet in the set, so a template requested again and
    // again adds one line to the log.
    if (s_reported.insert(what).second) engine::Log::Error("ResourceManager: no template " + what);
}

// Highest planet id the image arrays cover by default (planets 1 to 3 ship).
constexpr int kDefaultPlanetSlots = 4;

}  // namespace

void ResourceManager::Awake() {
    SingletonBehaviour<ResourceManager>::Awake();
    // Default image arrays: one image per planet id (index 0 unused) and per
    // science index. A scene that sets up its own arrays replaces them.
    auto fill = [](std::vector<engine::SpritePtr>& ary, const std::string& prefix, int n) {
        // An array with any entry counts as set up and is left whole, even if some of its slots
        // are null; At covers those when they are asked for.
        if (!ary.empty()) return;
        // The result is stored whether or not an image was found, so that position i always
        // belongs to id i.
        for (int i = 0; i < n; ++i) ary.push_back(Load(prefix + std::to_string(i)));
    };
    fill(m_aryCoinIcon, "Res/Common/coin_", kDefaultPlanetSlots);
    fill(m_aryCoinIcon_Special, "Res/Common/coin_special_", kDefaultPlanetSlots);
    fill(m_aryCoinIcon_New, "Res/Common/coin_new_", kDefaultPlanetSlots);
    fill(m_aryCoinIcon_Special_New, "Res/Common/coin_special_new_", kDefaultPlanetSlots);
    fill(m_aryScienceIcon, "Res/Common/science_", kDefaultPlanetSlots);
    fill(m_aryPlanetAvatar, "Res/Common/planet_avatar_", kDefaultPlanetSlots);
    fill(m_aryItemIcon, "Res/ItemIcon/type_", 12);
    // As with the arrays, an image that is already set wins over the default.
    if (!m_sprButtonCash) m_sprButtonCash = Load("Res/Common/button_cash_buy");
    if (!m_sprButtonGray) m_sprButtonGray = Load("Res/Common/btn_gray");
}

void ResourceManager::OnDestroy() { SingletonBehaviour<ResourceManager>::OnDestroy(); }

// ---- images by path -----------------------------------------------------------

engine::SpritePtr ResourceManager::GetSpriteByPathName(const std::string& pathName) { return Load("Res/" + pathName); }
engine::SpritePtr ResourceManager::GetBoxSpr(int nIndex) { return Load("Res/Box/box" + std::to_string(nIndex)); }
engine::SpritePtr ResourceManager::GetBlockSprite(int nTrackId) {
    return Load("Res/BigMap/BigMapBlock/BigMapBlock_" + std::to_string(nTrackId));
}
engine::SpritePtr ResourceManager::GetPurpleButtonSpr() { return Load("Res/Common/button_watch_ads_free"); }
engine::SpritePtr ResourceManager::GetBlueButtonSpr() { return Load("Res/Common/blue_button_bg"); }
engine::SpritePtr ResourceManager::GetGrayButtonSpr() { return Load("Res/Common/btn_gray"); }
engine::SpritePtr ResourceManager::GetGreenCashSprite() { return Load("Res/Common/button_cash_buy"); }

engine::SpritePtr ResourceManager::GetPileOfCoinsSpriteByPlanetId(int nPlanetId) {
    // A planet without a coin item still yields a path, ending in 0.
    const ItemCfg* coin = Configures::GetCoinItemCfgByPlanetId(nPlanetId);
    return Load("Res/Common/pile_of_coins_" + std::to_string(coin ? coin->id : 0));
}

engine::SpritePtr ResourceManager::GetTalentLeafSprite(int nLinkIndex, int nLeafIndex) {
    return Load("Res/TalentLeaf/LeafIcon/" + std::to_string(nLinkIndex) + "_" + std::to_string(nLeafIndex));
}
engine::SpritePtr ResourceManager::GetAdventureCounterBgByQuality(int nQuality) {
    return Load("Res/Adventure/AdventureCounterBg" + std::to_string(nQuality));
}
engine::SpritePtr ResourceManager::GetTrackManagerCounterBg(int nPlanetId) {
    return Load("Res/TrackManage/TrackManage_" + std::to_string(nPlanetId));
}
engine::SpritePtr ResourceManager::GetLotSprite(const std::string& szAutoType, int nPlanetId) {
    return Load("Res/Scene/ParkingLot/lot_" + szAutoType + "_" + std::to_string(nPlanetId));
}
engine::SpritePtr ResourceManager::GetRunwaySprite(const std::string& szRunway) {
    return Load("Res/Scene/runway/runway_" + szRunway);
}
engine::SpritePtr ResourceManager::GetTrackMainBg(int nTrackId) { return Load("Res/Scene/" + std::to_string(nTrackId)); }

// An item's icon file is named by its row, or by the item's own id when the row holds "0" or
// nothing: item 7 with icon "0" gives "Res/ItemIcon/7". An unknown id gives an empty path, which
// callers must check.
std::string ResourceManager::ItemIconPath(int nItemId) {
    const ItemCfg* row = Configures::item.Find(nItemId);
    if (!row) return "";
    if (row->icon == "0" || row->icon.empty()) return "Res/ItemIcon/" + std::to_string(nItemId);
    return "Res/ItemIcon/" + row->icon;
}

engine::SpritePtr ResourceManager::GetItemIconSpriteById(int nItemId) {
    std::string path = ItemIconPath(nItemId);
    // An existing row never produces an empty path, so empty means that the id is not in the item
    // table.
    if (path.empty()) {
        engine::Log::Error("item id not exist");
        return nullptr;
    }
    return Load(path);
}

engine::SpritePtr ResourceManager::GetAdminSkillIcon(int eType) {
    return Load("Res/Administrator/SkillIcon/admin_skill_icon_" + std::to_string(eType));
}
engine::SpritePtr ResourceManager::GetAdminSkillBtnImage(int eType) {
    return Load("Res/Administrator/SkillIcon/admin_skill_btn_" + std::to_string(eType));
}
engine::SpritePtr ResourceManager::GetAdminAvatar(int eType, int nQuality, bool bSmall) {
    // Type 2 with quality 3 gives "admin_avatar_2_lv3", and "admin_avatar_2_lv3_small" for the
    // small one.
    return Load("Res/Administrator/avatars/admin_avatar_" + std::to_string(eType) + "_lv" + std::to_string(nQuality) +
                (bSmall ? "_small" : ""));
}
engine::SpritePtr ResourceManager::GetMainSceneAdminButtonAvatar(int eType, int nColor, int eStatus) {
    constexpr int kCasting = 2;
    // One status picks the casting image; every other value falls to the normal one.
    return Load("Res/Administrator/admin_button/mainscene_avatar_" + std::to_string(eType) + "_color" +
                std::to_string(nColor) + (eStatus == kCasting ? "_casting" : "_normal"));
}
engine::SpritePtr ResourceManager::GetMainSceneAdminButtonColorBg(int nColor) {
    return Load("Res/Administrator/admin_button/bg_color" + std::to_string(nColor));
}

int ResourceManager::AutomobileImageTrack(int nTrackId) {
    // Tracks are numbered planet * 10 + place (place 1 to 9). Every planet
    // shows the vehicle images of the first planet's track at the same place.
    // (Taking "id mod 30 + 10" for ids from 31 on holds for the third planet
    // only; the place digit keeps it right for every planet.)
    if (nTrackId < 11) return nTrackId;
    // Track 23 has place 3 and uses the images of track 13; track 11 maps to itself.
    int place = nTrackId % 10;
    if (place == 0) return nTrackId;  // no such track; keep the id as it stands
    return 10 + place;
}

std::string ResourceManager::AutomobileSpritePath(int nTrackId, int nAutomobilId, int nStatus) {
    std::string id = std::to_string(nAutomobilId);
    // The file name carries the last two digits of the id, padded to two: 1205 gives "05" and 7
    // gives "07". Track 23, id 1205 and status 1 lead to "Res/AutomobileSprite/13/auto_1_05".
    std::string level = id.size() >= 2 ? id.substr(id.size() - 2) : "0" + id;
    return "Res/AutomobileSprite/" + std::to_string(AutomobileImageTrack(nTrackId)) + "/auto_" +
           std::to_string(nStatus) + "_" + level;
}

engine::SpritePtr ResourceManager::GetAutomobileSprite(int nTrackId, int nAutomobilId, int nStatus) {
    std::string path = AutomobileSpritePath(nTrackId, nAutomobilId, nStatus);
    // The key is the finished path, not the track id, so tracks that share images also share the
    // entry: 13 and 23 meet here.
    auto it = m_dicAutoSprites.find(path);
    if (it != m_dicAutoSprites.end()) return it->second;
    engine::SpritePtr spr = Load(path);
    // A null result is remembered as well, so a missing image is not loaded again on later
    // requests.
    m_dicAutoSprites[path] = spr;
    return spr;
}

// ---- images from the arrays ---------------------------------------------------

engine::SpritePtr ResourceManager::At(const std::vector<engine::SpritePtr>& ary, int index,
                                      const std::string& fallbackPath) {
    // Both a position outside the array and a null slot lead to the path. With the default four
    // slots, planet 5 is therefore still served, by a load on each call.
    if (index >= 0 && index < (int)ary.size() && ary[index]) return ary[index];
    return Load(fallbackPath + std::to_string(index));
}

engine::SpritePtr ResourceManager::GetCoinSpriteByPlanetId(int nPlanetId, bool bSpecial) const {
    return bSpecial ? At(m_aryCoinIcon_Special, nPlanetId, "Res/Common/coin_special_")
                    : At(m_aryCoinIcon, nPlanetId, "Res/Common/coin_");
}
engine::SpritePtr ResourceManager::GetCoinSpriteByPlanetId_New(int nPlanetId, bool bSpecial) const {
    return bSpecial ? At(m_aryCoinIcon_Special_New, nPlanetId, "Res/Common/coin_special_new_")
                    : At(m_aryCoinIcon_New, nPlanetId, "Res/Common/coin_new_");
}
engine::SpritePtr ResourceManager::GetScienceIcon(int nLinkIndex) const {
    return At(m_aryScienceIcon, nLinkIndex, "Res/Common/science_");
}
engine::SpritePtr ResourceManager::GetPlanetAvatarByIndex(int nIndex) const {
    return At(m_aryPlanetAvatar, nIndex, "Res/Common/planet_avatar_");
}
engine::SpritePtr ResourceManager::GetItemIconByType(int nType) const {
    return At(m_aryItemIcon, nType, "Res/ItemIcon/type_");
}

// ---- templates ----------------------------------------------------------------

engine::GameObject* ResourceManager::FromTemplatePath(const std::string& path) {
    // Resources::Instantiate logs a missing template once.
    return engine::Resources::Instantiate(path, nullptr);
}

engine::GameObject* ResourceManager::GetTrackEffect_SpeedUp() {
    return FromTemplatePath("Effects/SceneEffect/preTrackEffect_SpeedUp");
}
engine::GameObject* ResourceManager::GetTrackEffect_CoinPromote() {
    return FromTemplatePath("Effects/SceneEffect/preTrackEffect_CoinPromote");
}
engine::GameObject* ResourceManager::NewAdminCounter() { return FromTemplatePath("Prefabs/UIPrefab/preAdminCounter"); }
engine::GameObject* ResourceManager::NewResearchCounter() {
    return FromTemplatePath("Prefabs/UIPrefab/VuvArIru/preResearchCounter");
}
engine::GameObject* ResourceManager::NewPlanet() { return FromTemplatePath("Prefabs/prefabPlanet"); }
engine::GameObject* ResourceManager::NewTrack() { return FromTemplatePath("Prefabs/prefabDistrict"); }
engine::GameObject* ResourceManager::NewUIMainLand() {
    return FromTemplatePath("Prefabs/UIPrefab/BigMap/preBigMapPlanet");
}

engine::GameObject* ResourceManager::CopyOf(const engine::ObjectRef<engine::GameObject>& tmpl, const char* what) {
    // The scene's template may be unset or already destroyed. Callers then get nullptr, and the
    // log names the field once.
    engine::GameObject* t = tmpl.Get();
    if (!t) {
        LogMissingOnce(what);
        return nullptr;
    }
    engine::GameObject* copy = t->Clone(nullptr, false);
    // Lets a template rest inactive in the scene while its copies start active.
    if (copy) copy->SetActive(true);
    return copy;
}

engine::GameObject* ResourceManager::NewVehicleCounter() { return CopyOf(m_preVehicleCounter, "m_preVehicleCounter"); }
void ResourceManager::DeleteVehicleCounter(engine::GameObject* counter) {
    if (!counter) return;
    // A destroyed object can stay pending for a while, as the check in Take shows. Moving the
    // counter first takes it out of its old parent's children at once; without a container it
    // stays there until it is gone.
    if (engine::GameObject* c = m_goRecycedVehicleCounter.Get()) counter->SetParent(c, false);
    engine::GameObject::Destroy(counter);
}
engine::GameObject* ResourceManager::NewZengShouCounter() {
    // The prestige overview's row: a copy of the scene's row object when one
    // is set, else a new row from its registered template.
    if (m_preZengShouCounter.Get()) return CopyOf(m_preZengShouCounter, "m_preZengShouCounter");
    return FromTemplatePath(ZENGSHOU_COUNTER_TEMPLATE);
}
engine::GameObject* ResourceManager::NewTrail() { return CopyOf(m_preTrail, "m_preTrail"); }
// Trails have no pool: each one is a fresh copy and ends here for good.
void ResourceManager::DeleteTrail(engine::GameObject* trail) {
    if (trail) engine::GameObject::Destroy(trail);
}

// ---- pools --------------------------------------------------------------------

engine::GameObject* ResourceManager::Take(Pool& pool, const std::function<engine::GameObject*()>& make) {
    // The object that has rested longest goes out first. Each entry is removed before it is
    // examined, so dead ones vanish from the pool on the way: with a destroyed object followed by
    // a live one, the live one is returned and the pool is left empty. `make` runs only when
    // nothing usable remains, and its nullptr is passed on.
    while (!pool.empty()) {
        engine::GameObject* go = pool.front().Get();
        pool.pop_front();
        if (!go || go->IsPendingDestroy()) continue;  // destroyed while resting
        go->SetActive(true);
        return go;
    }
    return make();
}

void ResourceManager::Give(Pool& pool, engine::GameObject* go, engine::GameObject* container) {
    if (!go) return;
    // An object listed twice would later be handed to two users at the same time.
    for (auto& ref : pool)
        if (ref.Get() == go) return;  // given back twice
    // Give itself changes only the active flag and, with a container, the parent. Whatever else
    // the last user set stays on the object, so the next user has to set it anew.
    go->SetActive(false);
    if (container) go->SetParent(container, false);
    pool.push_back(engine::ObjectRef<engine::GameObject>(go));
}

engine::GameObject* ResourceManager::NewPlane() {
    engine::GameObject* go = Take(m_lstRecycledPlanes, [this] { return CopyOf(m_prePlane, "m_prePlane"); });
    // The hook runs for new and reused planes alike, after activation, so no plane leaves with the
    // state of its earlier use once a hook is set.
    if (go && m_fnResetPlane) m_fnResetPlane(go);
    return go;
}
void ResourceManager::DeletePlane(engine::GameObject* plane) {
    Give(m_lstRecycledPlanes, plane, m_goRecycledPlanes.Get());
}
engine::GameObject* ResourceManager::NewJinBi() {
    return Take(m_lstRecycledJinBi, [this] { return CopyOf(m_preJinBi, "m_preJinBi"); });
}
// Passing no container leaves the object under its present parent while it rests. If it is
// destroyed there, Take skips it later.
void ResourceManager::DeleteJinBi(engine::GameObject* goJinBi) { Give(m_lstRecycledJinBi, goJinBi, nullptr); }
engine::GameObject* ResourceManager::NewRichTiaoZi() {
    return Take(m_lstRecycledRichTiaoZi, [this] { return CopyOf(m_preRichTiaoZi, "m_preRichTiaoZi"); });
}
void ResourceManager::DeleteRichTiaoZi(engine::GameObject* tiaozi) { Give(m_lstRecycledRichTiaoZi, tiaozi, nullptr); }
engine::GameObject* ResourceManager::NewFlyingCoin() {
    return Take(m_lstRecycledFlyingCoin, [this] { return CopyOf(m_preFlyingCoin, "m_preFlyingCoin"); });
}
void ResourceManager::DeleteFlyingCoin(engine::GameObject* coin) { Give(m_lstRecycledFlyingCoin, coin, nullptr); }
engine::GameObject* ResourceManager::NewTaskCounter() {
    // Unlike the other pooled kinds, new task counters come from a registered template path, so no
    // scene object has to be set for them.
    return Take(m_lstRecycledTaskCounter, [] { return FromTemplatePath(TASK_COUNTER_TEMPLATE); });
}
void ResourceManager::DeleteTaskCounter(engine::GameObject* counter) {
    // While no container is set, the counter rests, inactive, where it last was.
    Give(m_lstRecycledTaskCounter, counter, _containerRecycledTaskCounters.Get());
}

}  // namespace core
