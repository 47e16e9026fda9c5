/*
 * Animates what a paying lap shows and keeps the boost overlays of the loop in step with the
 * current multipliers. RichTiaoZi and TiaoZiJinBi are small state machines: Begin computes their
 * speeds, FixedUpdate moves them, and End hands the object back to the ResourceManager.
 * TrackEffectManager builds one hidden TrackEffect per boost level in Start, and ShowTrackEffect
 * later shows at most one per type. The arrays must be sized before InitEffects runs, since it
 * fills just the slots it finds.
 */
#include "field/PayFeedback.h"

#include <algorithm>

#include "core/anim/BaseScale.h"
#include "core/config/Configures.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "engine/Effects.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "field/QuorvSceneManager.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace field {

// ---------------------------------------------------------------- floating value

void RichTiaoZi::Awake() {
    // The parts are found by child name. One that is not there leaves its pointer null, and the
    // setters below then skip it.
    if (auto* g = gameObject()->Find("Icon")) _srIcon = g->GetComponent<engine::SpriteRenderer>();
    if (auto* g = gameObject()->Find("Value")) _txtValue = g->GetComponent<engine::TextMesh>();
    if (auto* g = gameObject()->Find("Shadow")) _txtValue_Shadow = g->GetComponent<engine::TextMesh>();
}

// Starts the growth phase and derives all speeds, so the segment times must be non-zero and the
// scale limits already set. The rise starts at rest and covers both distances in both times: 1 + 1
// units in 0.5 + 0.5 s needs an acceleration of 2 * 2 / 1 = 4. The position is left to the caller.
void RichTiaoZi::Begin() {
    m_fRaiseSpeed = 0;
    m_nStatus = 1;
    m_fFadeSpeed = -1.0f / m_fSecSegTime;
    float t = m_fFirstSegTime + m_fSecSegTime;
    m_fRaiseAccelerate = 2.0f * (m_fFirstSegDis + m_fSecSegDis) / (t * t);
    m_fScaleSpeed = (m_fMaxScale - m_fInitScale) / m_fFirstSegTime;
    SetScale(m_fInitScale);
    m_fAlpha = 1;
}

void RichTiaoZi::FixedUpdate() {
    if (m_nStatus == 0) return;
    float dt = engine::Time::FixedDeltaTime();
    engine::Vec3 p = GetPos();
    // Only the height accumulates from step to step; x is taken from m_vecStartPos and z is forced
    // to -100, whatever SetPos was given before.
    SetPos(m_vecStartPos.x, p.y + m_fRaiseSpeed * dt, -100);
    m_fRaiseSpeed += m_fRaiseAccelerate * dt;
    if (m_nStatus == 1) {
        float s = GetScale() + m_fScaleSpeed * dt;
        SetScale(s);
        if (s >= m_fMaxScale) m_nStatus = 2;
    } else if (m_nStatus == 2) {
        // The alpha doubles as the clock of the second phase: with a second segment of 0.5 s it
        // falls by 2 per second, and reaching zero ends the view.
        m_fAlpha += m_fFadeSpeed * dt;
        if (m_fAlpha <= 0) End();
    }
}

void RichTiaoZi::SetValue(double v) {
    std::string text = core::OrbelMath::GetFormatMoney(v, false);
    if (_txtValue) _txtValue->m_strText = text;
    if (_txtValue_Shadow) _txtValue_Shadow->m_strText = text;
}

void RichTiaoZi::SetIcon(engine::SpritePtr spr) {
    if (_srIcon) _srIcon->m_pSprite = std::move(spr);
}

void RichTiaoZi::SetPos(float x, float y, float z) { GetTransform().SetLocalPosition({x, y, z}); }
engine::Vec3 RichTiaoZi::GetPos() const { return GetTransform().LocalPosition(); }
void RichTiaoZi::SetScale(float s) { GetTransform().SetLocalScale({s, s, 1}); }
float RichTiaoZi::GetScale() const { return GetTransform().LocalScale().x; }

void RichTiaoZi::End() {
    // Cleared first, so FixedUpdate leaves the object alone once it has been handed back.
    m_nStatus = 0;
    if (auto* rm = core::ResourceManager::GetInstance())
        rm->DeleteRichTiaoZi(gameObject());
    else
        gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- thrown coin

void TiaoZiJinBi::Awake() { _srMain = gameObject()->GetComponent<engine::SpriteRenderer>(); }

// Starts a throw with random reach and height; t is divided by and must not be zero. For SY = 9
// the height lies between 7.2 and 13.5, and a height of 9 with t = 0.2 gives a launch speed of 2 *
// 9 / 0.2 = 90. The sideways speed spreads m_fSX over twice t, once for the way up and once for
// the way down.
void TiaoZiJinBi::Begin(float SX, float SY, float t) {
    m_fT = t;
    float r = core::OrbelMath::GetRandomValue(0.0f, 10.0f);
    // Two of the four quarters of the 0 to 10 range go right and two go left, so 6 goes right and
    // 8 goes left.
    m_fDir = (r <= 2.5f || (r > 5.0f && r < 7.5f)) ? 1.0f : -1.0f;
    m_fSX = SX * core::OrbelMath::GetRandomValue(0.1f, 2.0f);
    m_fSY = SY * core::OrbelMath::GetRandomValue(0.8f, 1.5f);
    m_fA = core::OrbelMath::GetA(m_fSY, t);
    m_fV0Y = 2.0f * m_fSY / t;
    m_fV0X = m_fDir * m_fSX / (2.0f * t);
    SetPos(0, 0, -100);
    m_nStatus = 1;
}

void TiaoZiJinBi::FixedUpdate() {
    if (m_nStatus != 1 && m_nStatus != 2) return;
    float dt = engine::Time::FixedDeltaTime();
    engine::Vec3 p = GetPos();
    p.x += m_fV0X * dt;
    p.y += m_fV0Y * dt;
    SetPos(p.x, p.y, p.z);
    m_fV0Y += m_fA * dt;
    if (m_nStatus == 1) {
        // The top of the arc is where the upward speed runs out. The height test below waits for
        // this phase, or a coin starting at height 0 could end at once.
        if (m_fV0Y <= 0) m_nStatus = 2;
    } else if (p.y <= 0) {
        End();
    }
}

void TiaoZiJinBi::SetSpr(engine::SpritePtr spr) {
    if (_srMain) _srMain->m_pSprite = std::move(spr);
}
void TiaoZiJinBi::SetPos(float x, float y, float z) { GetTransform().SetLocalPosition({x, y, z}); }
engine::Vec3 TiaoZiJinBi::GetPos() const { return GetTransform().LocalPosition(); }

void TiaoZiJinBi::End() {
    m_nStatus = 0;
    if (auto* rm = core::ResourceManager::GetInstance())
        rm->DeleteJinBi(gameObject());
    else
        gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- loop effects

void TrackEffect::SetLv(int nLv) {
    m_nLv = nLv;
    engine::GameObject* visual = engine::Resources::Instantiate(EFFECT_FILE_NAME + std::to_string(nLv), gameObject());
    m_lstSubEffects.clear();
    if (!visual) return;
    visual->GetTransform().SetLocalPosition({0, 0, 0});
    visual->GetTransform().SetLocalScale({1, 1, 1});
    for (const auto& ch : visual->Children()) m_lstSubEffects.emplace_back(ch.get());
    if (auto* trail = visual->GetComponentInChildren<engine::TrailRenderer>(true)) {
        (void)trail;
        _goStart = visual->FindDeep("Start");
        _goEnd = visual->FindDeep("End");
        float fit = QuorvSceneManager::GetInstance() ? QuorvSceneManager::GetInstance()->GetAdjustScale() : 1.0f;
        // Guards the two divisions below against a zero or negative scale.
        if (fit <= 0) fit = 1;
        if (engine::GameObject* s = _goStart.Get()) {
            engine::Vec3 p = s->GetTransform().LocalPosition();
            // Dividing by the scale cancels a scale of the same size applied above: with fit = 2
            // the local 0.35 shows as 0.7 again.
            s->GetTransform().SetLocalPosition({0.7f / fit, p.y, p.z});
        }
        if (engine::GameObject* e = _goEnd.Get()) {
            engine::Vec3 p = e->GetTransform().LocalPosition();
            e->GetTransform().SetLocalPosition({-0.7f / fit, p.y, p.z});
        }
    }
}

// Switches every live sub-effect on and gives it a BaseScale if it has none, so TriggerScale finds
// one to start. The scale s is also the initial scale of the pulse.
void TrackEffect::SetSubEffectsScale(float s) {
    for (auto& ref : m_lstSubEffects) {
        engine::GameObject* g = ref.Get();
        if (!g) continue;
        g->SetActive(true);
        g->GetTransform().SetLocalScale({s, s, s});
        auto* bs = g->GetComponent<core::BaseScale>();
        if (!bs) bs = g->AddComponent<core::BaseScale>();
        bs->m_fWaitTime = 0.1f;
        bs->m_fMaxScale = 1.3f;
        bs->m_fScaleTime = 0.1f;
        bs->m_fInitScale = s;
    }
}

void TrackEffect::TriggerScale() {
    for (auto& ref : m_lstSubEffects)
        if (engine::GameObject* g = ref.Get())
            if (auto* bs = g->GetComponent<core::BaseScale>()) bs->BeginScale(false, 0);
}

void TrackEffect::SetVisible(bool b) {
    gameObject()->SetActive(b);
    for (auto& ref : m_lstSubEffects)
        if (engine::GameObject* g = ref.Get()) g->SetActive(b);
}

bool TrackEffect::IsVisible() const { return gameObject()->ActiveSelf(); }

void TrackEffectManager::Start() {
    auto* qsm = QuorvSceneManager::GetInstance();
    if (qsm) {
        if (engine::GameObject* g = _groupCoinEffects.Get()) qsm->DoAdjust(g);
        if (engine::GameObject* g = _groupSpeedEffects.Get()) qsm->DoAdjust(g);
    }
    // One level more than there are thresholds: level 0 stands for a boost that is above 1 but
    // below the first threshold. Three thresholds therefore give levels 0 to 3.
    m_nCoinSectionNum = (int)core::Configures::sys.effectCommon_boostSection.size() + 1;
    m_nSpeedSectionNum = (int)core::Configures::sys.effectCommon_speedupSection.size() + 1;
    m_aryCoinEffects.assign(m_nCoinSectionNum, nullptr);
    m_arySpeedEffects.assign(m_nSpeedSectionNum, nullptr);
    InitEffects(eTrackEffectType::coin);
    InitEffects(eTrackEffectType::speed);
}

void TrackEffectManager::Update() {
    if (!m_bSelfDriven) return;
    m_fDriveElapse += engine::Time::DeltaTime();
    if (m_fDriveElapse < 1.0f) return;
    m_fDriveElapse = 0;
    auto* map = world::MapManager::GetInstance();
    world::District* d = map ? map->GetCurDistrict() : nullptr;
    if (!d) return;
    float coin = d->GetShortTermCoinPromote(), speed = d->GetShortTermSpeedPromote();
    // A multiplier of 1 or less is no boost and goes in as 0, which hides the effect.
    ShowTrackEffect(eTrackEffectType::coin, coin > 1 ? coin : 0);
    ShowTrackEffect(eTrackEffectType::speed, speed > 1 ? speed : 0);
}

void TrackEffectManager::InitEffects(eTrackEffectType eType) {
    const char* tmpl = nullptr;
    const char* prefix = nullptr;
    engine::GameObject* parent = nullptr;
    std::vector<TrackEffect*>* ary = nullptr;
    if (eType == eTrackEffectType::coin) {
        tmpl = "Prefabs/Effect/preTrackEffect_Coin";
        prefix = "TrackEffect_Coin_Lv";
        parent = _groupCoinEffects.Get();
        ary = &m_aryCoinEffects;
    } else if (eType == eTrackEffectType::speed) {
        tmpl = "Prefabs/Effect/preTrackEffect_Speed";
        prefix = "TrackEffect_Speed_Lv";
        parent = _groupSpeedEffects.Get();
        ary = &m_arySpeedEffects;
    } else {
        engine::Log::Error("error");
        return;
    }
    float fit = QuorvSceneManager::GetInstance() ? QuorvSceneManager::GetInstance()->GetAdjustScale() : 1.0f;
    for (int lv = 0; lv < (int)ary->size(); ++lv) {
        engine::GameObject* go = engine::Resources::Instantiate(tmpl, parent ? parent : gameObject());
        if (!go) continue;
        auto* fx = go->GetComponent<TrackEffect>();
        if (!fx) continue;
        // SetLv fills the sub-effect list that SetSubEffectsScale walks, and that call activates
        // the sub-effects, so hiding comes last. A level that failed to load keeps its null slot,
        // and the indices of the others do not shift.
        fx->SetLv(lv);
        go->GetTransform().SetLocalPosition({0, 0, 0});
        go->GetTransform().SetLocalScale({1, 1, 1});
        go->SetName(prefix + std::to_string(lv));
        (*ary)[lv] = fx;
        fx->SetSubEffectsScale(fit);
        fx->SetVisible(false);
    }
}

int TrackEffectManager::GetLv(eTrackEffectType eType) const {
    // -1 means that no boost is shown, which is also the answer before the first SetLv.
    auto it = m_dicLastPromote.find(eType);
    return it == m_dicLastPromote.end() ? -1 : it->second;
}

// Turns a multiplier into a level and shows the matching effect. The thresholds are searched from
// the highest down: with 2, 5 and 10, a multiplier of 6 meets 5 first and gives level 2, 1.5 meets
// none and gives level 0, and 0 gives -1.
void TrackEffectManager::ShowTrackEffect(eTrackEffectType eType, float m) {
    const std::vector<int>* th = nullptr;
    std::vector<TrackEffect*>* ary = nullptr;
    if (eType == eTrackEffectType::coin) {
        th = &core::Configures::sys.effectCommon_boostSection;
        ary = &m_aryCoinEffects;
    } else if (eType == eTrackEffectType::speed) {
        th = &core::Configures::sys.effectCommon_speedupSection;
        ary = &m_arySpeedEffects;
    } else {
        return;
    }
    int level = -1;
    for (int k = (int)th->size() - 1; k >= 0; --k)
        if ((float)(*th)[k] <= m) {
            level = k + 1;
            break;
        }
    if (level < 0) level = m > 1 ? 0 : -1;
    // An unchanged level returns here, so the repeated calls from Update do not switch a showing
    // effect off and on. The level is stored before the checks below, so their errors are logged
    // once per change rather than every second.
    if (level == GetLv(eType)) return;
    SetLv(eType, level);
    if (ary->empty()) {
        engine::Log::Error("aryEffects.Length < 1");
        return;
    }
    for (TrackEffect* fx : *ary) {
        if (!fx) {
            engine::Log::Error("aryEffects null");
            continue;
        }
        fx->SetVisible(false);
    }
    if (m < 1 || level < 0) return;
    TrackEffect* fx = (*ary)[std::min(level, (int)ary->size() - 1)];
    if (!fx) {
        engine::Log::Error("effect null");
        return;
    }
    fx->SetVisible(true);
    if (eType == eTrackEffectType::coin) m_CurShowingCoinEffect = fx;
}

// Pulses the coin effect that was shown last; speed effects take no part. The pointer is null
// until a first coin boost has been shown.
void TrackEffectManager::TriggerScale() {
    if (m_CurShowingCoinEffect) m_CurShowingCoinEffect->TriggerScale();
}

}  // namespace field
