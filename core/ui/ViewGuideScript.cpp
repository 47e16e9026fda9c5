#include "core/ui/ViewGuideScript.h"

#include "core/anim/BaseFloat.h"
#include "core/config/Configures.h"
#include "core/seams/GuideSeam.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/UI.h"

namespace core {

const char* ViewGuideStatusName(ViewGuideStatusType s) {
    return s == ViewGuideStatusType::Show ? "Show" : "Hidden";
}

bool ViewGuideScript::IsGuidedName(const std::string& name) {
    for (const auto& [id, row] : Configures::viewOpen)
        if (row.functionBtn == name) return true;
    for (const auto& [id, row] : Configures::triggerTips)
        if (row.functionBtn == name) return true;
    return false;
}

ViewGuideScript* ViewGuideScript::Attach(engine::Button* button, LinkType link, engine::Behaviour* row) {
    if (!button) return nullptr;
    engine::GameObject* go = button->gameObject();
    ViewGuideScript* v = go->GetComponent<ViewGuideScript>();
    if (!v) v = go->AddComponent<ViewGuideScript>();
    v->m_eLink = link;
    v->m_link = engine::ObjectRef<engine::Behaviour>(row);
    return v;
}

const std::string& ViewGuideScript::Name() const { return gameObject()->Name(); }

void ViewGuideScript::BuildDefaultArrow() {
    using engine::UIFactory;
    float h = 100;
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>()) h = rt->Size().y;
    engine::GameObject* group = UIFactory::CreateRect("GuideArrows", gameObject(), {0, h * 0.5f + 46}, {80, 80});
    engine::Image* arrow = UIFactory::CreateImage("Arrow0", group, {0, 0}, {72, 80}, engine::Color::White(),
                                                  engine::Resources::LoadSprite("Res/Guide/tip_arrow"));
    arrow->m_bRaycastTarget = false;
    BaseFloat* bob = arrow->gameObject()->AddComponent<BaseFloat>();
    bob->m_fMoveTime = 0.45f;
    bob->m_fMoveDis = 12;
    _guideGroup = group;
    _guideType = {engine::ObjectRef<engine::GameObject>(arrow->gameObject())};
}

void ViewGuideScript::Start() {
    _theButton = engine::ObjectRef<engine::Button>(gameObject()->GetComponent<engine::Button>());
    if (!_guideGroup.Get() && _guideType.empty()) BuildDefaultArrow();
    // Registration: gating, the tip lookup, the arrows.
    Guide().AddGuideView(this);
    if (engine::Button* b = _theButton.Get()) b->eventOnClick.Subscribe([this] { OnClickedButton(); }, this);
}

void ViewGuideScript::ResetArrows() {
    for (auto& ref : _guideType)
        if (engine::GameObject* a = ref.Get()) a->SetActive(false);
    if (engine::GameObject* g = _guideGroup.Get()) g->SetActive(false);
    _arrowStatus = ViewGuideStatusType::Hidden;
}

void ViewGuideScript::SetViewOpenStatus(ViewGuideStatusType s) {
    _openStatus = s;
    gameObject()->SetActive(s == ViewGuideStatusType::Show);
}

void ViewGuideScript::SetArrowStatus(ViewGuideStatusType s) {
    if (_tipsInfo > 0) {
        if (const TriggerTipsCfg* row = Configures::triggerTips.Find(_tipsInfo)) {
            // A "type" that is no index of the variants keeps the arrow in use.
            if (row->type >= 0 && row->type < (int)_guideType.size() && _guideType[row->type].Get())
                _theArrow = _guideType[row->type];
            else if (!_theArrow.Get() && !_guideType.empty())
                _theArrow = _guideType[0];
        }
    }
    if (!_theArrow.Get() && !_guideType.empty()) _theArrow = _guideType[0];
    engine::GameObject* group = _guideGroup.Get();
    engine::GameObject* arrow = _theArrow.Get();
    if (!group || !arrow || s == _arrowStatus) return;
    bool show = s == ViewGuideStatusType::Show;
    group->SetActive(show);
    arrow->SetActive(show);
    _arrowStatus = s;
    engine::Log::Info("btn: " + Name() + " arrow status set to: " + ViewGuideStatusName(s));
}

void ViewGuideScript::OnClickedButton() {
    if (_tipsInfo > 0)
        engine::Log::Info("You clicked the button: =========== " + Name() + " =========== " + std::to_string(_tipsInfo));
    Guide().OnGuideViewClicked(this);
}

}  // namespace core
