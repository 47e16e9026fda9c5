#pragma once
// The view guide: the scene side of the trigger tips. Guided buttons
// (core::ViewGuideScript) register with it when they start. Every sixth
// frame it runs the rule engine, keeps each gated button hidden until its
// view-opening condition holds and then shows it for good (after its
// announcement when the row asks for one), and lights on the registered
// buttons the arrow of the tip the engine activated, one arrow per tip group.
// It also keeps the time of the last touch release ("noActionTimes").
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace core {
class ViewGuideScript;
struct ViewOpenCfg;
class TriggerTipsStepInfo;
}  // namespace core

namespace field {
class UIVehicleCounter;
}

namespace tutorial {

class UIViewGuide : public engine::Behaviour {
public:
    using ViewRef = engine::ObjectRef<core::ViewGuideScript>;
    // Name -> button, in insertion order. The handles are weak: a destroyed
    // row is dropped, never touched.
    using NamedViews = std::vector<std::pair<std::string, ViewRef>>;

    static constexpr int kUpdateInterval = 6;

    NamedViews _openViews;
    NamedViews _guideViews;
    std::set<std::string> _openedButtons;
    std::map<int, ViewRef> _groupViews;
    std::vector<ViewRef> _mapTrackInfoViews;
    int64_t _mouseUpTime = 0;
    int _updateTimes = 0;

    static UIViewGuide* GetInstance() { return s_Instance; }
    // Seconds since the last touch release (the whole Unix time before the first).
    static int64_t GetNoTouchScreenTime();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // The run of every sixth frame: tips, gating, arrows, map tiles.
    void Run();

    // Registration of a button that started (gating, its tips, the arrows).
    void Register(core::ViewGuideScript* view);
    void AddOpenViewObject(core::ViewGuideScript* view);
    void AddGuideViewObject(core::ViewGuideScript* view);
    static const core::ViewOpenCfg* GetViewOpenCfgByName(const std::string& name);
    static std::vector<core::TriggerTipsStepInfo*> GetTriggerTipsInfoByName(const std::string& name);
    bool GetViewIsOpened(const std::string& name) const;
    void OnClickedByButton(core::ViewGuideScript* view);
    static field::UIVehicleCounter* GetGuideVehicleCounter();
    static bool CheckZenshouCounterCanPrestige(engine::Behaviour* row);
    // The first locked track, in the map's order, whose unlock cost its
    // planet's coins reach (0 when none).
    static int GetCanUnlockMapTrackInfo();

    // Buttons lit now (name, tip id), for the report.
    std::vector<std::pair<std::string, int>> LitArrows() const;

private:
    void OpenGating();
    void Arrows();
    void MapTiles();
    void CheckUIScrollTo(core::ViewGuideScript* view);
    static core::ViewGuideScript* FindIn(const NamedViews& views, const std::string& name);
    static void Put(NamedViews& views, const std::string& name, core::ViewGuideScript* view);
    static inline UIViewGuide* s_Instance = nullptr;
};

}  // namespace tutorial
