/*
 * Pays a running vehicle's lap into the current planet's coins and answers it on screen.
 * TriggerMoney credits the coins at once, starts one floating value and queues flying coins, which
 * Update then throws one by one through ThrowCoin. Update also holds back the first pulse of the
 * HUD panel for half a second after BeiginSpecialScale, and TriggerSpecailScale counts the later
 * ones down. The panel is reached through hooks that may be empty, so each is tested before its
 * call.
 */
#include "field/MoneyTrigger.h"

#include "core/anim/BaseScale.h"
#include "core/services/AudioManager.h"
#include "core/services/ResourceManager.h"
#include "engine/Time.h"
#include "field/PayFeedback.h"
#include "field/Plane.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Money.h"

namespace field {

namespace {
int CurPlanetId() {
    auto* map = world::MapManager::GetInstance();
    world::District* d = map ? map->GetCurDistrict() : nullptr;
    return d ? d->GetPlanetId() : 1;
}
engine::SpritePtr CoinImage() {
    int planet = CurPlanetId();
    if (auto* rm = core::ResourceManager::GetInstance()) return rm->GetCoinSpriteByPlanetId(planet, false);
    return nullptr;
}
}  // namespace

engine::Vec3 MoneyTrigger::GetTriggerPointAbsolutePos() const { return GetTransform().Position(); }

float MoneyTrigger::GetBoundSize() const { return _srMain ? _srMain->WorldSize().y : 0.0f; }

void MoneyTrigger::TriggerMoney(Plane* plane) {
    if (!plane || plane->GetPlaneStatus() != Main::ePlaneStatus::running_on_airline) return;
    if (_baseScale) _baseScale->BeginScale(false, 0);
    if (TrackEffectManager* tem = TrackEffectManager::GetInstance()) tem->TriggerScale();
    // Nine or fewer waiting coins get ten more, so 0 becomes 10 and 9 becomes 19, while 10 or more
    // stay as they are and quick laps cannot pile up an endless queue.
    if (m_nJinBiNumToGenerate <= 9) m_nJinBiNumToGenerate += 10;
    double value = plane->GetRealtimeGainPerRound();
    // Written as a negation so that NaN stops here too; without a gain nothing is credited and the
    // event stays silent.
    if (!(value > 0)) return;
    world::Money::IncCoin(CurPlanetId(), value);
    ++m_nLapsPaid;
    m_dLapCoins += value;
    if (auto* rm = core::ResourceManager::GetInstance()) {
        if (engine::GameObject* go = rm->NewRichTiaoZi()) {
            if (auto* tz = go->GetComponent<RichTiaoZi>()) {
                go->SetParent(_goContainerRichJinBi.Get(), false);
                // The scale limits go in before Begin, which derives its growth speed from them:
                // with a first segment of 0.5 s, (12 - 8) / 0.5 gives 8 per second.
                tz->m_fInitScale = 8;
                tz->m_fMaxScale = 12;
                tz->SetPos(m_vecTiaoZiPos.x, m_vecTiaoZiPos.y, 0);
                tz->m_vecStartPos = m_vecTiaoZiPos;
                tz->Begin();
                tz->SetValue(value);
                tz->SetIcon(CoinImage());
            }
        }
    }
    eventOnTriggerMoney.Invoke();
    if (auto* audio = core::AudioManager::GetInstance()) audio->PlaySE(core::AudioManager::eSE::e_trigger_money);
}

void MoneyTrigger::Update() {
    float dt = engine::Time::DeltaTime();
    if (m_nJinBiNumToGenerate > 0) {
        m_fTimeElapse += dt;
        if (m_fTimeElapse >= 0.05f) {
            // Dropping the remainder limits the queue to one coin per frame, however long the
            // frame was.
            m_fTimeElapse = 0;
            ThrowCoin();
            --m_nJinBiNumToGenerate;
        }
    }
    if (m_nSpecialScaleStatus == 1) {
        m_fSpecialScaleTimeElapse += dt;
        if (m_fSpecialScaleTimeElapse >= 0.5f) {
            m_fSpecialScaleTimeElapse = 0;
            m_nSpecialScaleStatus = 2;
            if (s_coinPanel.BeginCoinSpecialScale) s_coinPanel.BeginCoinSpecialScale();
        }
    }
}

void MoneyTrigger::ThrowCoin() {
    auto* rm = core::ResourceManager::GetInstance();
    if (!rm) return;
    engine::GameObject* go = rm->NewJinBi();
    if (!go) return;
    auto* coin = go->GetComponent<TiaoZiJinBi>();
    if (!coin) return;
    go->SetParent(_goContainerJinBi.Get(), false);
    go->GetTransform().SetLocalScale({4, 4, 1});
    coin->Begin(6, 9, 0.2f);
    coin->SetSpr(CoinImage());
    // Placed after Begin, which resets the position to the origin.
    coin->SetPos(m_vecTiaoZiPos.x, m_vecTiaoZiPos.y, 0);
}

void MoneyTrigger::BeiginSpecialScale() {
    m_fSpecialScaleTimeElapse = 0;
    m_nSpecialScaleStatus = 1;
    m_nSpecialScaleCount = 5;
    if (s_coinPanel.SetCoinSpecialScale) s_coinPanel.SetCoinSpecialScale(true);
}

// From a count of 5, four calls start another pulse and the fifth ends the sequence.
void MoneyTrigger::TriggerSpecailScale() {
    --m_nSpecialScaleCount;
    if (m_nSpecialScaleCount > 0) {
        if (s_coinPanel.BeginCoinSpecialScale) s_coinPanel.BeginCoinSpecialScale();
    } else if (s_coinPanel.EndCoinSpecialScale) {
        s_coinPanel.EndCoinSpecialScale();
    }
}

}  // namespace field
