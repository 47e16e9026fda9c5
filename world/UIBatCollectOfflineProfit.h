#pragma once
// The result panel of collecting a whole planet's gains with an ad (a
// sub-panel of the big map): one row per track place with the track's tile,
// name and what it paid, and the total.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace world {

class District;
class UIBlock;

class UIBatCollectOfflineProfitCounter : public engine::Behaviour {
public:
    engine::ObjectRef<UIBlock> _block;
    engine::ObjectRef<engine::Text> _txtTrackName, _txtGainOfThisTrack;
    engine::ObjectRef<engine::Image> _imgCoinIcon, _imgBg;
    bool m_bVisible = true;

    void SetVisible(bool b);
    void SetBgVisible(bool b);
    void SetInfo(engine::SpritePtr coin, District* track, double dGainOfThisTrack);
};

class UIBatCollectOfflineProfitMain : public engine::Behaviour {
public:
    std::vector<engine::ObjectRef<UIBatCollectOfflineProfitCounter>> m_aryCounters;
    engine::ObjectRef<engine::Text> _txtPlanetName, _txtTotalGain;
    engine::ObjectRef<engine::Image> _imgPileOfCoinsIcon;
    engine::ObjectRef<engine::Button> _btnOK;
    bool m_bVisible = false;

    void SetVisible(bool b);
    bool IsVisible() const { return m_bVisible; }
    void UpdateBatCollectResultInfo(int nPlanetId, double dTotalGain, const std::vector<double>& lstGainOfTrack);

    // The panel with `rows` rows under parent (hidden).
    static UIBatCollectOfflineProfitMain* Create(engine::GameObject* parent, int rows);
};

}  // namespace world
