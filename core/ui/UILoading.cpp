/*
 * Drives a progress bar in two ways: a timed run that fills and hides itself, and a fill set from
 * outside. Both go through SetPercent, which moves the filled image and the flag on its tip
 * together. BeginProgress only arms the timer; FixedUpdate then advances it until the time is up
 * or EndProgress stops it.
 */
#include "core/ui/UILoading.h"

#include <algorithm>
#include <cmath>

#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/UI.h"

namespace core {

void UILoading::Awake() { s_Instance = this; }

void UILoading::OnDestroy() {
    // Only the current holder clears the pointer; an older bar destroyed after a newer one woke
    // must not wipe the newer registration.
    if (s_Instance == this) s_Instance = nullptr;
}

void UILoading::MeasureBar() {
    if (engine::GameObject* bar = _progressBar.Get())
        if (auto* rt = bar->GetComponent<engine::RectTransform>()) _imgWidth = rt->Size();
    if (engine::Image* flag = _imgFlag.Get()) {
        _imgInitPos = flag->gameObject()->GetTransform().LocalPosition();
        // The resting x is forced to 0, the left end of the bar; only the flag's height and depth
        // come from the template.
        _imgInitPos.x = 0;
    }
}

void UILoading::Start() {
    UIBase::Start();
    MeasureBar();
}

void UILoading::SetPercent(float p) {
    // A NaN would pass through clamp unchanged, so it is caught first. Infinity also becomes 0
    // here, not a full bar.
    if (!std::isfinite(p)) p = 0;
    p = std::clamp(p, 0.0f, 1.0f);
    if (_imgWidth.x <= 0) MeasureBar();  // set before the bar started
    if (engine::Image* img = _imgProgressBar.Get()) img->SetFillAmount(p);
    // The flag's x is the filled length: with a bar 800 wide, 0.25 puts it at 200.
    if (engine::Image* flag = _imgFlag.Get())
        flag->gameObject()->GetTransform().SetLocalPosition({_imgWidth.x * p, _imgInitPos.y, _imgInitPos.z});
}

float UILoading::GetPercent() const {
    engine::Image* img = _imgProgressBar.Get();
    return img ? img->m_fFillAmount : 0;
}

void UILoading::BeginProgress(float fTotalTime) {
    SetVisible(true, false);
    SetAsLastSibling();
    m_bProgressing = true;
    m_fTotalTime = fTotalTime;
    m_fCurTime = 0;
    // The flag returns to the start here; the fill follows at the next FixedUpdate.
    if (engine::Image* flag = _imgFlag.Get()) flag->gameObject()->GetTransform().SetLocalPosition(_imgInitPos);
}

void UILoading::EndProgress() {
    m_bProgressing = false;
    SetVisible(false, true);
}

void UILoading::FixedUpdate() {
    if (!m_bProgressing) return;
    // The fill is set before time advances. A run of 1 second in steps of 0.25 shows 0, 0.25, 0.5
    // and 0.75, then hides in that fourth step. A total of 0 or less shows a full bar and hides in
    // the same step.
    SetPercent(m_fTotalTime > 0 ? m_fCurTime / m_fTotalTime : 1.0f);
    m_fCurTime += engine::Time::FixedDeltaTime();
    if (m_fCurTime >= m_fTotalTime) {
        m_bProgressing = false;
        SetVisible(false, true);
    }
}

engine::GameObject* UILoading::BuildTemplate(engine::GameObject* parent) {
    using engine::Color;
    using engine::UIFactory;
    engine::GameObject* canvas = UIFactory::CreateCanvas("UI_Loading", kSortingOrder);
    if (parent) canvas->SetParent(parent, false);
    UILoading* w = canvas->AddComponent<UILoading>();
    w->m_strClassName = "UILoading";
    engine::GameObject* c = CreateStretchedChild("Container", canvas);
    w->_containerUI = c;
    engine::Image* bg = UIFactory::CreateImage("Bg", c, {0, 0}, {1080, 1920}, Color::FromRgb(0x16233A));
    if (auto* rt = bg->gameObject()->GetComponent<engine::RectTransform>()) rt->Stretch();
    bg->m_bRaycastTarget = true;  // covers the game while it shows
    UIFactory::CreateText("TxtLoading", c, {0, 120}, {900, 100}, "Loopline", 72, engine::TextAnchor::MiddleCenter,
                          Color::FromRgb(0xFFD75A));
    // The bar: a dark frame, the filled bar, and the flag riding on its tip.
    UIFactory::CreateImage("BarFrame", c, {0, -200}, {820, 60}, Color(0, 0, 0, 0.6f));
    engine::Image* bar = UIFactory::CreateImage("ProgressBar", c, {0, -200}, {800, 44}, Color::FromRgb(0x4FC36B));
    bar->m_eType = engine::ImageType::Filled;
    bar->m_eFillMethod = engine::FillMethod::Horizontal;
    bar->m_fFillAmount = 0;
    w->_progressBar = bar->gameObject();
    w->_imgProgressBar = bar;
    // The flag's parent sits at the bar's left end, so its x is the fill length.
    engine::GameObject* tipRoot = UIFactory::CreateRect("FlagRoot", bar->gameObject(), {0, 0}, {0, 0}, {0, 0.5f}, {0, 0.5f});
    engine::Image* flag = UIFactory::CreateImage("ImgFlag", tipRoot, {0, 40}, {60, 60}, Color::White(),
                                                 engine::Resources::LoadSprite("Res/Common/loading_flag"));
    flag->m_bRaycastTarget = false;
    w->_imgFlag = flag;
    return canvas;
}

UILoading* UILoading::CreateForBootScene() {
    // A template already registered under this path is kept, so repeated calls do not register it
    // again.
    if (!engine::Resources::HasTemplate(TEMPLATE_PATH)) engine::Resources::RegisterTemplate(TEMPLATE_PATH, &BuildTemplate);
    engine::GameObject* go = engine::Resources::Instantiate(TEMPLATE_PATH, nullptr);
    return go ? go->GetComponent<UILoading>() : nullptr;
}

}  // namespace core
