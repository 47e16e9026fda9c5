#pragma once
// Images and templates by id, and the pools of objects that come and go often
// (vehicle views, pay-point coins, floating values, flying coins, task rows).
// Pools hand out the longest-resting object first and never shrink.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace core {

class ResourceManager : public engine::SingletonBehaviour<ResourceManager> {
public:
    static ResourceManager* s_Instance() { return GetInstance(); }

    // ---- image arrays set up with the scene (index = planet id / science index) ----
    std::vector<engine::SpritePtr> m_aryCoinIcon, m_aryCoinIcon_Special;
    std::vector<engine::SpritePtr> m_aryCoinIcon_New, m_aryCoinIcon_Special_New;
    std::vector<engine::SpritePtr> m_aryScienceIcon, m_aryPlanetAvatar, m_aryItemIcon;
    engine::SpritePtr m_sprButtonCash, m_sprButtonGray;

    // ---- templates set up with the scene (inactive objects copied on demand) ----
    engine::ObjectRef<engine::GameObject> m_prePlane, m_preJinBi, m_preRichTiaoZi, m_preFlyingCoin;
    engine::ObjectRef<engine::GameObject> m_preVehicleCounter, m_preZengShouCounter, m_preTrail;
    // Recycle containers.
    engine::ObjectRef<engine::GameObject> m_goRecycledPlanes, _containerRecycledTaskCounters, m_goRecycedVehicleCounter;

    // A vehicle view taken from the pool is reset through this (set by the playfield).
    std::function<void(engine::GameObject*)> m_fnResetPlane;

    static constexpr const char* TASK_COUNTER_TEMPLATE = "Prefabs/UIPrefab/Task/UI_Task_Counter";
    static constexpr const char* ZENGSHOU_COUNTER_TEMPLATE = "Prefabs/UIPrefab/preZengShouCounter";

    void Awake() override;
    void OnDestroy() override;

    // ---- images by path -------------------------------------------------------
    static engine::SpritePtr GetSpriteByPathName(const std::string& pathName);
    static engine::SpritePtr GetBoxSpr(int nIndex);
    static engine::SpritePtr GetBlockSprite(int nTrackId);
    static engine::SpritePtr GetBigMapTrackSpr(int nTrackId) { return GetBlockSprite(nTrackId); }
    static engine::SpritePtr GetPurpleButtonSpr();
    static engine::SpritePtr GetBlueButtonSpr();
    static engine::SpritePtr GetGrayButtonSpr();
    static engine::SpritePtr GetGreenCashSprite();
    static engine::SpritePtr GetPileOfCoinsSpriteByPlanetId(int nPlanetId);
    static engine::SpritePtr GetTalentLeafSprite(int nLinkIndex, int nLeafIndex);
    static engine::SpritePtr GetAdventureCounterBgByQuality(int nQuality);
    static engine::SpritePtr GetTrackManagerCounterBg(int nPlanetId);
    static engine::SpritePtr GetLotSprite(const std::string& szAutoType, int nPlanetId);
    static engine::SpritePtr GetRunwaySprite(const std::string& szRunway);
    static engine::SpritePtr GetTrackMainBg(int nTrackId);
    // No image (and "item id not exist") for an unknown item.
    static engine::SpritePtr GetItemIconSpriteById(int nItemId);
    static engine::SpritePtr GetAdminSkillIcon(int eType);
    static engine::SpritePtr GetAdminSkillBtnImage(int eType);
    static engine::SpritePtr GetAdminAvatar(int eType, int nQuality, bool bSmall);
    static engine::SpritePtr GetMainSceneAdminButtonAvatar(int eType, int nColor, int eStatus);
    static engine::SpritePtr GetMainSceneAdminButtonColorBg(int nColor);
    // Cached per path for the scene.
    engine::SpritePtr GetAutomobileSprite(int nTrackId, int nAutomobilId, int nStatus);

    // The path builders behind the image operations above.
    static std::string ItemIconPath(int nItemId);  // "" for an unknown item
    static std::string AutomobileSpritePath(int nTrackId, int nAutomobilId, int nStatus);
    // The track whose vehicle images a track shows: the first planet's track in
    // the same place (11 to 19).
    static int AutomobileImageTrack(int nTrackId);

    // ---- images from the arrays ----------------------------------------------
    engine::SpritePtr GetCoinSpriteByPlanetId(int nPlanetId, bool bSpecial = false) const;
    engine::SpritePtr GetCoinSpriteByPlanetId_New(int nPlanetId, bool bSpecial = false) const;
    engine::SpritePtr GetScienceIcon(int nLinkIndex) const;
    engine::SpritePtr GetSkillPointSprite(int nPlanetId) const { return GetScienceIcon(nPlanetId); }
    engine::SpritePtr GetPlanetAvatarByIndex(int nIndex) const;
    engine::SpritePtr GetItemIconByType(int nType) const;

    // ---- templates by path (a new copy on each call) --------------------------
    static engine::GameObject* GetTrackEffect_SpeedUp();
    static engine::GameObject* GetTrackEffect_CoinPromote();
    static engine::GameObject* NewAdminCounter();
    static engine::GameObject* NewResearchCounter();
    static engine::GameObject* NewPlanet();
    static engine::GameObject* NewTrack();
    static engine::GameObject* NewUIMainLand();

    // ---- copies of scene templates, no pool -----------------------------------
    engine::GameObject* NewVehicleCounter();
    void DeleteVehicleCounter(engine::GameObject* counter);
    engine::GameObject* NewZengShouCounter();
    engine::GameObject* NewTrail();
    void DeleteTrail(engine::GameObject* trail);

    // ---- pools ----------------------------------------------------------------
    engine::GameObject* NewPlane();
    void DeletePlane(engine::GameObject* plane);
    engine::GameObject* NewJinBi();
    void DeleteJinBi(engine::GameObject* goJinBi);
    engine::GameObject* NewRichTiaoZi();
    void DeleteRichTiaoZi(engine::GameObject* tiaozi);
    engine::GameObject* NewFlyingCoin();
    void DeleteFlyingCoin(engine::GameObject* coin);
    engine::GameObject* NewTaskCounter();
    void DeleteTaskCounter(engine::GameObject* counter);

    using Pool = std::deque<engine::ObjectRef<engine::GameObject>>;
    const Pool& RecycledPlanes() const { return m_lstRecycledPlanes; }
    const Pool& RecycledJinBi() const { return m_lstRecycledJinBi; }
    const Pool& RecycledRichTiaoZi() const { return m_lstRecycledRichTiaoZi; }
    const Pool& RecycledFlyingCoin() const { return m_lstRecycledFlyingCoin; }
    const Pool& RecycledTaskCounter() const { return m_lstRecycledTaskCounter; }
    size_t CachedAutoSpriteCount() const { return m_dicAutoSprites.size(); }

private:
    engine::GameObject* Take(Pool& pool, const std::function<engine::GameObject*()>& make);
    static void Give(Pool& pool, engine::GameObject* go, engine::GameObject* container);
    static engine::GameObject* CopyOf(const engine::ObjectRef<engine::GameObject>& tmpl, const char* what);
    static engine::GameObject* FromTemplatePath(const std::string& path);
    static engine::SpritePtr At(const std::vector<engine::SpritePtr>& ary, int index, const std::string& fallbackPath);

    Pool m_lstRecycledPlanes, m_lstRecycledJinBi, m_lstRecycledRichTiaoZi, m_lstRecycledFlyingCoin,
        m_lstRecycledTaskCounter;
    std::map<std::string, engine::SpritePtr> m_dicAutoSprites;
};

}  // namespace core
