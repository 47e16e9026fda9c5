#pragma once
// The drop boxes: a timer that queues a box of the track's drop level at the
// ladder's interval, and the placing of queued boxes on free lots once a
// second (highest source kind first).
#include <array>

#include "engine/Behaviour.h"
#include "engine/Render.h"

namespace field {

class BoxManager : public engine::SingletonBehaviour<BoxManager> {
public:
    static constexpr int BOX_KINDS = 5;
    std::array<engine::SpritePtr, BOX_KINDS> m_aryBoxSpr{};
    float m_fGenerateBoxInterval = 15;
    float m_fTimeElapse = 10;
    float m_fDropStartPosY = 10;
    float m_fDropTime = 1;
    bool m_bDropEnabled = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void MainLoop() { ReallyDropBoxLoop(); }
    void ReallyDropBoxLoop();
    void SetDropEnabled(bool b) { m_bDropEnabled = b; }
    void DoDrop(bool bImmediately, int nLotId, int nLevel);
    engine::SpritePtr GetBoxSpr(int nKind) const;
    void GenerateLoop(float dt);
};

}  // namespace field
