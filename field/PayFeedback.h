#pragma once
// The visible answer of the loop to a paying lap: the floating value that
// rises from the pay point, the coins it throws, and the overlay effects of
// the coin and speed boosts along the loop.
#include <map>
#include <vector>

#include "core/Def.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {
class TextMesh;
}

namespace field {

class RichTiaoZi : public engine::CloneableComponent<RichTiaoZi, engine::Behaviour> {
public:
    engine::Vec2 m_vecStartPos{0, 0};
    int m_nStatus = 0;  // 1 growing, 2 fading
    float m_fInitScale = 1, m_fMaxScale = 1.3f;
    float m_fFirstSegDis = 1, m_fFirstSegTime = 0.5f, m_fSecSegDis = 1, m_fSecSegTime = 0.5f;
    float m_fScaleSpeed = 0, m_fFadeSpeed = 0, m_fRaiseAccelerate = 0, m_fRaiseSpeed = 0, m_fAlpha = 1;

    void Awake() override;
    void FixedUpdate() override;
    void Begin();
    void SetValue(double v);
    void SetIcon(engine::SpritePtr spr);
    void SetPos(float x, float y, float z);
    engine::Vec3 GetPos() const;
    void SetScale(float s);
    float GetScale() const;
    void End();

private:
    engine::SpriteRenderer* _srIcon = nullptr;
    engine::TextMesh* _txtValue = nullptr;
    engine::TextMesh* _txtValue_Shadow = nullptr;
};

class TiaoZiJinBi : public engine::CloneableComponent<TiaoZiJinBi, engine::Behaviour> {
public:
    float m_fT = 0, m_fSX = 0, m_fSY = 0, m_fV0X = 0, m_fV0Y = 0, m_fA = 0;
    int m_nStatus = 0;  // 0 idle, 1 rising, 2 falling
    float m_fDir = 1;

    void Awake() override;
    void FixedUpdate() override;
    void Begin(float SX, float SY, float t);
    void SetSpr(engine::SpritePtr spr);
    void SetPos(float x, float y, float z);
    engine::Vec3 GetPos() const;
    void End();

private:
    engine::SpriteRenderer* _srMain = nullptr;
};

class TrackEffect : public engine::Behaviour {
public:
    std::string EFFECT_FILE_NAME;
    int m_nLv = 0;
    engine::ObjectRef<engine::GameObject> _goStart, _goEnd;
    std::vector<engine::ObjectRef<engine::GameObject>> m_lstSubEffects;
    void SetLv(int nLv);
    void SetSubEffectsScale(float s);
    void TriggerScale();
    void SetVisible(bool b);
    bool IsVisible() const;
};

class TrackEffectManager : public engine::SingletonBehaviour<TrackEffectManager> {
public:
    using eTrackEffectType = core::Def::eTrackEffectType;
    float m_fStartPointBasePos = 0.7f, m_fEndPointBasePos = -0.7f;
    engine::ObjectRef<engine::GameObject> _groupCoinEffects, _groupSpeedEffects;
    int m_nCoinSectionNum = 0, m_nSpeedSectionNum = 0;
    std::vector<TrackEffect*> m_aryCoinEffects, m_arySpeedEffects;
    TrackEffect* m_CurShowingCoinEffect = nullptr;
    std::map<eTrackEffectType, int> m_dicLastPromote;

    // Until the boost display drives the effects, the manager shows the
    // current track's short-term multipliers itself once a second.
    bool m_bSelfDriven = true;

    void Start() override;
    void Update() override;
    void InitEffects(eTrackEffectType eType);
    void ShowTrackEffect(eTrackEffectType eType, float fPromote);
    void TriggerScale();
    int GetLv(eTrackEffectType eType) const;
    void SetLv(eTrackEffectType eType, int nLv) { m_dicLastPromote[eType] = nLv; }
    // Level visuals and templates the effects use (registered once).
    static void RegisterTemplates();

private:
    float m_fDriveElapse = 0;
};

}  // namespace field
