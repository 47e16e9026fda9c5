#pragma once
// The pay point on the loop's right straight: what a lap pays, the floating
// value it starts, the coins it queues and throws, and the pulse sequence of
// the HUD coin panel after an offline collection.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace core {
class BaseScale;
}

namespace field {

class Plane;

class MoneyTrigger : public engine::SingletonBehaviour<MoneyTrigger> {
public:
    engine::SpriteRenderer* _srMain = nullptr;
    engine::Vec2 m_vecTiaoZiPos{0, 0};
    core::BaseScale* _baseScale = nullptr;
    engine::ObjectRef<engine::GameObject> _goContainerJinBi, _goContainerRichJinBi;
    int m_nJinBiNumToGenerate = 0;
    float m_fTimeElapse = 0;
    int m_nSpecialScaleStatus = 0;
    int m_nSpecialScaleCount = 0;
    float m_fSpecialScaleTimeElapse = 0;
    engine::Event<> eventOnTriggerMoney;

    // The HUD coin panel's special pulse (set by the panel when it exists).
    struct CoinPanelHooks {
        std::function<void(bool)> SetCoinSpecialScale;
        std::function<void()> BeginCoinSpecialScale;
        std::function<void()> EndCoinSpecialScale;
    };
    static CoinPanelHooks& CoinPanel() { return s_coinPanel; }

    void Update() override;
    engine::Vec3 GetTriggerPointAbsolutePos() const;
    float GetBoundSize() const;
    void TriggerMoney(Plane* plane);
    void BeiginSpecialScale();
    void TriggerSpecailScale();

    // Since the scene started: laps that paid and the coins they paid.
    int GetLapsPaid() const { return m_nLapsPaid; }
    double GetLapCoins() const { return m_dLapCoins; }

private:
    void ThrowCoin();
    int m_nLapsPaid = 0;
    double m_dLapCoins = 0;
    static inline CoinPanelHooks s_coinPanel;
};

}  // namespace field
