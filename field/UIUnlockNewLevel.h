#pragma once
// The level-up panel: when the current track reaches a new vehicle level it
// shows the new vehicle with its bars and what the level brought (a new lot,
// a new lane, a cash bonus), pauses the drop boxes, and closes on a touch
// after 3 s.
#include <functional>
#include <vector>

#include "engine/Event.h"
#include "core/services/DateTime.h"
#include "core/ui/UIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace core {
class UIProgressBar;
}

namespace field {

class UINewLevelGain : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Image> _imgMain;
    engine::ObjectRef<engine::Text> _txtNum;
    bool m_bVisible = false;

    void SetVisible(bool b);
    bool IsVisible() const { return m_bVisible; }
    void SetNum(int n);
};

class UIUnlockNewLevel : public core::UIBase {
public:
    // Calls into the playfield; each is skipped while empty.
    struct FieldHooks {
        std::function<bool()> HasNewLot;       // the last lot layout opened lots
        std::function<bool()> HasNewAirline;   // the last belt layout raised the capacity
        std::function<int()> NewLotCount;      // lots the last lot layout added
        std::function<int()> NewAirlineCount;  // lanes the last belt layout added
        std::function<void(bool)> SetDropEnabled;
        std::function<void()> ShowNewLotAnimation;
    };
    static FieldHooks& Field() { return s_field; }
    // A new highest vehicle level was announced (the level). Heard across
    // scenes (the analytics), so it belongs to the class.
    static inline engine::Event<int> eventOnNewLevelGain;

    std::vector<engine::ObjectRef<UINewLevelGain>> m_aryNewLevelGainCouters;  // 0 lane, 1 lot, 2 cash
    std::vector<engine::ObjectRef<UINewLevelGain>> m_lstNewLevelGainCouters;
    float m_fNewLevelGainGap = 200;
    engine::ObjectRef<engine::Image> imageNewCar;
    engine::ObjectRef<engine::GameObject> _objGroupTop, _objGroupBottom;
    engine::ObjectRef<engine::Text> _txtTapToExit, _txtTitle, _txtGetNew, _txtSpeedTitle, _txtGainTitle, _txtLevel;
    engine::ObjectRef<core::UIProgressBar> _pbSpeedShow, _pbProfitShow;
    core::DateTime m_dtStartTime = core::DateTime::MinValue();
    float m_fCanNotExitSessionTime = 3;
    int m_nStatus = 0;
    int m_nShownLevel = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Handle_EventOnTrackLevelUp(int nTrackId, int nOldLevel);
    void Begin(int nTrackId, int nOldLevel, int nNewLevel);
    void End();
    void MainLoop();
    void UpdateNewLevelGain(int nNewLevel);
    void UpdateBarInfo(int nNewLevel);
    void MatchScreen();
    // Badge x positions of the shown badges (tests).
    std::vector<float> ShownBadgeX() const;

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    static void RegisterTemplate();

private:
    static inline FieldHooks s_field;
};

}  // namespace field
