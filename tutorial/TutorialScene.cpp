/*
 * Registers the tutorial's window templates, builds its scene objects and turns the live tutorial
 * state into JSON for the run report. The template builders run when their path is instantiated,
 * so registration has to come before the first window is made from them. The report functions
 * change nothing in the tutorial: they look up the overlay, the view guide and the player's
 * records through their singletons, and a missing one leaves empty or null entries instead of
 * failing.
 */
#include "tutorial/TutorialScene.h"

#include <string>

#include "core/model/GuideInfo.h"
#include "core/model/Models.h"
#include "core/model/TriggerTipsInfo.h"
#include "core/model/UserInfo.h"
#include "engine/Report.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "tutorial/EnergyGuides.h"
#include "tutorial/FeatureGuides.h"
#include "tutorial/FeatureLinks.h"
#include "tutorial/IdleHints.h"
#include "tutorial/TriggerTipsController.h"
#include "tutorial/UIFreshGuideMain.h"
#include "tutorial/UIGuideFirstIn.h"
#include "tutorial/UIUnlockMain.h"
#include "tutorial/UIViewGuide.h"

namespace tutorial {

namespace {

// The guide becomes a child of the overlay's guide group, which is where CollectGuides looks for
// it, so the order of these calls is the order of the guide list. The back-reference is set after
// AddComponent returns; a guide cannot use it in its constructor.
template <class T>
T* AddGuide(UIFreshGuideMain* overlay, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, overlay->_groupGuide.Get());
    T* g = go->AddComponent<T>();
    g->_uiFreshGuideMain = engine::ObjectRef<UIFreshGuideMain>(overlay);
    return g;
}

// The overlay and its guides, in the order the overlay asks them.
engine::GameObject* BuildOverlay(engine::GameObject* parent) {
    // BuildTemplate returns the object that carries the UIFreshGuideMain itself, so the lookup on
    // the next line needs no null test.
    engine::GameObject* root = UIFreshGuideMain::BuildTemplate(parent);
    auto* o = root->GetComponent<UIFreshGuideMain>();
    AddGuide<UIGuideFirstIn>(o, "GuideFirstIn");
    AddGuide<UIGuideEnergyBeginUnlock>(o, "GuideEnergyBeginUnlock");
    AddGuide<UIGuideEnergyCompleteUnlock>(o, "GuideEnergyCompleteUnlock");
    AddGuide<UIGuideEnergyUnlock>(o, "GuideEnergyUnlock");
    AddGuide<UIGuideFreeAuto>(o, "GuideFreeAuto");
    AddGuide<UIGuideWatchMainAds>(o, "GuideWatchMainAds");
    AddGuide<UIGuideUFO>(o, "GuideUFO");
    AddGuide<UIGuideTrackUnlock>(o, "GuideTrackUnlock");
    AddGuide<UIGuidePrestige>(o, "GuidePrestige");
    AddGuide<UIGuideAdmin>(o, "GuideAdmin");
    AddGuide<UIGuideMergeAndDrag>(o, "GuideMergeAndDrag");
    AddGuide<UIGuideMergeToNextLevel>(o, "GuideMergeToNextLevel");
    AddGuide<UIGuideMerge>(o, "GuideMerge");
    AddGuide<UIGuideDragToAirline>(o, "GuideDragToAirline");
    AddGuide<UIGuideTalentPoint>(o, "GuideTalentPoint");
    AddGuide<UIGuideTalentPointBuy>(o, "GuideTalentPointBuy");
    AddGuide<UIGuideTalentPointUse>(o, "GuideTalentPointUse");
    return root;
}

// The local finger: a finger that sits on a list row and scrolls with it.
engine::GameObject* BuildLocalFinger(engine::GameObject* parent) {
    using engine::UIFactory;
    // The group's origin is the point the finger shows: PutLocalFingerOn centres this rect on its
    // target and cancels the target's scale.
    engine::GameObject* g = UIFactory::CreateRect("GroupLocalFinger", parent, {0, 0}, {10, 10});
    // Offset and size equal those of the overlay's own hand, so both fingers lie the same way on
    // their point.
    engine::Image* hand = UIFactory::CreateImage("ImgMain", g, {58, -62}, {160, 160}, engine::Color::White(),
                                                 engine::Resources::LoadSprite("Res/Guide/guide_finger"));
    // The hand overlaps the control it points at and would take the touch meant for it.
    hand->m_bRaycastTarget = false;
    return g;
}


// Rounded to whole canvas units for the report: x 540.4 becomes 540.
engine::Json Point(engine::Vec2 p) { return engine::Json::object({{"x", std::round(p.x)}, {"y", std::round(p.y)}}); }

}  // namespace

// The paths are lookup keys. The local finger's must stay equal to the one
// UIFreshGuideMain::GetGroupLocalFinger instantiates.
void RegisterTemplates() {
    engine::Resources::RegisterTemplate("Prefabs/UIPrefab/UI_FreshGuide_Main", BuildOverlay);
    engine::Resources::RegisterTemplate("Prefabs/UIPrefab/Guide/preGroupLocalFinger", BuildLocalFinger);
    engine::Resources::RegisterTemplate("Prefabs/UIPrefab/UI_Unlock_Main", UIUnlockMain::BuildTemplate);
}

// The feature links are made first, so they are in place when the view guide component is created.
void BuildTutorialObjects() {
    FeatureLinks::LinkWorld();
    FeatureLinks::LinkProgression();
    engine::GameObject::Create("UIViewGuide")->AddComponent<UIViewGuide>();
}

// "running", "record", "mask" and "shown" are present in any case. The hole, legal area and finger
// entries need an overlay; without one they are left out, "mask" is false and "shown" is true.
engine::Json GuideReport() {
    engine::Json r = engine::Json::object();
    engine::Json record = engine::Json::object();
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    // Without a user the record stays an empty object. The ids become strings because JSON object
    // keys must be strings.
    if (user)
        for (const auto& [id, step] : user->GetGuide().GetSteps()) record[std::to_string(id)] = step;
    UIFreshGuideMain* o = UIFreshGuideMain::GetInstance();
    // CurDoingGuide gives null for a guide that has ended, so a leftover reference is not reported
    // as running.
    UIGuideBase* g = o ? o->CurDoingGuide() : nullptr;
    if (g) {
        engine::Json run = engine::Json::object();
        run["id"] = g->m_eGuidId;
        run["name"] = g->GuideName();
        run["step"] = g->m_nBigStep;
        // Step names exist here for the first-in guide; other guides report the bare step number.
        if (auto* first = dynamic_cast<UIGuideFirstIn*>(g)) run["step_name"] = UIGuideFirstIn::StepName(first->m_nBigStep);
        r["running"] = run;
    } else {
        r["running"] = nullptr;
    }
    r["record"] = record;
    // The mask as the player meets it: up, and not put away under a window
    // drawn over the overlay (`shown` false while such a window shows).
    bool mask = o && o->IsBgMaskEnabled() && o->IsShown();
    // The mask's own active flag stays true while its parent group is put away, hence the extra
    // IsShown test.
    r["mask"] = mask;
    r["shown"] = !o || o->IsShown();
    if (o) {
        // The hole as drawn on the canvas (radius 0: no hole).
        engine::Vec2 c{0, 0};
        float radius = 0;
        if (engine::Image* img = o->_imgBgMask.Get())
            if (auto* mat = o->_matBgMask.Get())
                if (auto* rt = img->gameObject()->GetComponent<engine::RectTransform>()) mat->HoleOnScreen(*rt, c, radius);
        engine::Json hole = Point(c);
        hole["radius"] = std::round(radius);
        r["hole"] = hole;
        // Canvas y grows upwards, so "top" is the larger number. After ClearAll all four sides are
        // 0.
        r["legal"] = engine::Json::object({{"left", std::round(o->m_vecLegalUIClickAreaLeftTop.x)},
                                           {"top", std::round(o->m_vecLegalUIClickAreaLeftTop.y)},
                                           {"right", std::round(o->m_vecLegalUIClickAreaRightBottom.x)},
                                           {"bottom", std::round(o->m_vecLegalUIClickAreaRightBottom.y)}});
        if (UIFinger* f = o->GetFinger()) {
            engine::Json fj = Point(f->GetPos());
            // The finger keeps its visible flag while the group around it is inactive, so the
            // group's state is added here.
            fj["visible"] = f->IsVisible() && o->IsShown();
            fj["kind"] = f->m_nType;
            fj["moving"] = f->m_bMoving;
            // Outside a move the two end points may be left over from an earlier one, so they are
            // reported while moving and left out otherwise.
            if (f->m_bMoving) {
                fj["from"] = Point(f->m_vecMoveStartPos);
                fj["to"] = Point(f->m_vecMoveEndPos);
            }
            r["finger"] = fj;
        }
        engine::GameObject* local = o->LocalFingerTarget();
        r["local_finger"] = local ? engine::Json(local->Path()) : engine::Json(nullptr);
    }
    return r;
}

// Reads the activation flags as they stand and evaluates no tip itself. No player record or no
// view guide gives an empty list.
engine::Json TipsReport() {
    engine::Json r = engine::Json::object();
    engine::Json active = engine::Json::array();
    if (core::TriggerTipsInfo* rec = TriggerTipsController::Record())
        for (const auto& [id, state] : rec->GetSteps())
            if (state.GetActivated()) active.push_back(id);
    r["active"] = active;
    engine::Json arrows = engine::Json::array();
    if (UIViewGuide* v = UIViewGuide::GetInstance())
        for (const auto& [name, tip] : v->LitArrows()) arrows.push_back(engine::Json::object({{"button", name}, {"tip", tip}}));
    r["arrows"] = arrows;
    return r;
}

// Has the shape of GuideReport's "record", id string to step, with END_VALUE as the step of each
// listed guide.
engine::Json FinishedGuideRecord() {
    engine::Json r = engine::Json::object();
    for (int id : {eGuideId::first_in, eGuideId::merge_to_new_level, eGuideId::free_auto, eGuideId::ufo,
                   eGuideId::merge_and_drag, eGuideId::energy_unlock, eGuideId::idle_merge, eGuideId::idle_drag_to_airline,
                   eGuideId::watch_main_ads, eGuideId::track_unlock, eGuideId::prestige, eGuideId::admin,
                   eGuideId::energy_begin_unlock, eGuideId::energy_complete_unlock})
        r[std::to_string(id)] = UIGuideBase::END_VALUE;
    return r;
}

// The lambdas capture nothing and look the state up when they are called, so registering before
// the overlay exists is fine. Each writes its own key of the shared report.
void RegisterReport() {
    engine::Report::Add("guide", [](engine::Json& report) { report["guide"] = GuideReport(); });
    engine::Report::Add("tips", [](engine::Json& report) { report["tips"] = TipsReport(); });
}

}  // namespace tutorial
