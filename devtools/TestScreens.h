#pragma once
// Small test behaviours beside the developer panel, each reached only from
// the panel: a full-screen ad stand-in with a close button that appears after
// a countdown, a stress test of 120 vehicle sprites, a pay stand-in, a
// browser of the track backgrounds and loops, and a trigger that logs what
// enters it.
#if LOOPLINE_DEV_TOOLS

#include <string>
#include <vector>

#include "core/ui/UIBase.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace core {
struct ItemCfg;
struct StoreCfg;
}  // namespace core

namespace engine {
class Button;
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace devtools {

// A stand-in of a full-screen ad (window id ads_test): a title bar at the top,
// a scroll view below it, and a countdown of five seconds after which the
// countdown text hides and the close button shows. The countdown counts
// seconds of time, whatever the frame rate.
class UIAdsTest : public core::UIBase {
public:
    engine::ObjectRef<engine::GameObject> _svContent, _objGroupTop, _objGroupScrollView;
    engine::ObjectRef<engine::Text> _txtMainTitle, _btnText;
    engine::ObjectRef<engine::Image> _btnImage;
    engine::ObjectRef<engine::Button> _btnClose;
    float _fStepSeconds = 1;  // one step of the countdown
    int _nLeftSeconds = 5;

    void Awake() override;
    void Start() override;
    void Update() override;
    void MatchScreen();
    void OpenAdsTest();
    // One step of the countdown (only while visible).
    void MainLoop();
    void OnClickButton_Close();
    int LeftSeconds() const { return _nLeftSeconds; }
    bool CloseShown() const;

    static UIAdsTest* Build(engine::GameObject* parent);

private:
    double m_dElapsed = 0;
};

// 120 vehicle sprites from the template "Prefabs/test_auto" at the world
// origin: 30 of each of the first four image tracks.
class OptimizeTest : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "Prefabs/test_auto";
    // Makes the 120 objects (under this object); their count.
    int TestAuto();
    void Clear();
    int Count() const;
    static void RegisterTemplate();
    static std::string SpritePath(int imageTrack, int level);
};

// The pay stand-in: tells what would be bought and buys nothing.
class PayTest : public engine::Behaviour {
public:
    static PayTest* GetInstance() { return s_Instance; }
    void Awake() override;
    void OnDestroy() override;
    // Logs and shows "支付测试..." with the store row's and the item row's ids.
    void Pay(const core::StoreCfg& store, const core::ItemCfg& item);
    static std::string Message(const core::StoreCfg& store, const core::ItemCfg& item);

private:
    static inline PayTest* s_Instance = nullptr;
};

// Steps through background pictures (and the loop picture that goes with
// each) on two sprite renderers.
class TestSceneManager : public engine::Behaviour {
public:
    std::vector<engine::SpritePtr> m_arySceneMainBgSpr, m_aryRunwaySpr;
    engine::SpriteRenderer* _srSceneMainBg = nullptr;
    engine::SpriteRenderer* _srRunway = nullptr;
    int m_nIndex = 0;
    static constexpr int RUNWAY_CYCLE = 5;

    void OnClickPrev();
    void OnClickNext();
    void ChangeScene();
    // The runway shown with background m_nIndex: index mod 5, within the
    // runway pictures there are.
    int RunwayIndex() const;
};

// Logs "11111111111111111" when a collider enters its own trigger collider.
class PLaneTrigger : public engine::Behaviour {
public:
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::GameObject* other);
    int Entered() const { return m_nEntered; }

private:
    std::vector<engine::ObjectRef<engine::GameObject>> m_lstInside;
    int m_nEntered = 0;
};

// The panel's way to the test screens (made on first use).
class TestScreens {
public:
    static constexpr int SORTING_ORDER = 45;  // above the panel, below the message box
    static UIAdsTest* AdsTest();
    // Makes the 120 test vehicles, or removes them when they are there; how many there are now.
    static int RunOptimizeTest();
    // Pays the first store row with the stand-in; false without one.
    static bool RunPayTest();
    // Shows the background browser over the field (its close button puts the
    // current track's pictures back).
    static TestSceneManager* OpenSceneTest();
    static void CloseSceneTest();
    // A test object with a collider crosses a PLaneTrigger at the field's centre.
    static PLaneTrigger* RunPlaneTriggerTest();
    static engine::GameObject* Canvas();
};

}  // namespace devtools

#endif  // LOOPLINE_DEV_TOOLS
