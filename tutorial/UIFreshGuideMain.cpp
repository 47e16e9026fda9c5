/*
 * Drives the guide overlay: a dimming mask with a round hole that closes on a target, a finger
 * that taps or travels, and the rectangle in which a tap counts. Starting a spotlight stores the
 * centre and radii; Update then shrinks the hole frame by frame and EndSpotlightCircle brings the
 * finger out once it is closed. SetCurDoing keeps one current guide, and when no guide is doing,
 * Update clears whatever is still up. Positions are canvas points with the origin at the lower
 * left and y upwards. BuildTemplate creates and wires the objects, and Start measures the screen
 * before the mask can be drawn correctly.
 */
#include "tutorial/UIFreshGuideMain.h"

#include <algorithm>
#include <cmath>

#include "core/Def.h"
#include "core/anim/BaseScale.h"
#include "core/anim/CFrameAnimationEffect.h"
#include "core/ui/UIManager.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/UI.h"
#include "field/Lot.h"
#include "tutorial/UIGuideBase.h"

namespace tutorial {

namespace {

using engine::Color;
using engine::UIFactory;
using engine::Vec2;
using engine::Vec3;

// Not an owner: Awake sets it and OnDestroy clears it, so it is null before the overlay wakes and
// after it is gone.
UIFreshGuideMain* s_pInstance = nullptr;

// A rect anchored at the lower-left corner of its parent, so its anchored
// position is a canvas point.
engine::GameObject* PointRect(const std::string& name, engine::GameObject* parent, Vec2 size, Vec2 pivot) {
    // Both anchors are the parent's lower-left corner; PlaceAt and PlacedAt rely on that to treat
    // the anchored position as a canvas point.
    engine::GameObject* go = UIFactory::CreateRect(name, parent, {0, 0}, size, {0, 0}, {0, 0});
    if (auto* rt = go->GetComponent<engine::RectTransform>()) rt->SetPivot(pivot);
    return go;
}

void PlaceAt(engine::GameObject* go, Vec2 screen) {
    if (!go) return;
    if (auto* rt = go->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(screen);
}

// A missing object or rect gives (0, 0), which a caller cannot tell from the real lower-left
// corner.
Vec2 PlacedAt(const engine::GameObject* go) {
    if (!go) return {0, 0};
    if (auto* rt = go->GetComponent<engine::RectTransform>()) return rt->AnchoredPosition();
    return {0, 0};
}

// BuildTemplate takes the front frame for the resting picture, so the list must not be empty.
std::vector<engine::SpritePtr> RippleFrames() {
    std::vector<engine::SpritePtr> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(engine::Resources::LoadSprite("Res/Guide/click_ripple_" + std::to_string(i)));
    return frames;
}

}  // namespace

// Without a main camera a fixed projection stands in: 100 canvas units per world unit around (540,
// 960). World (1, 2) becomes (640, 1160).
Vec2 ScreenOf(Vec3 world) {
    if (engine::Camera* cam = engine::Camera::Main()) return cam->WorldToScreenPoint(world);
    return {world.x * 100.0f + 540.0f, world.y * 100.0f + 960.0f};
}

// ================================================================== finger

void UIFinger::Start() {
    // The subscription is tagged with this finger as its owner, which is the handle OnDestroy uses
    // to remove it.
    if (core::BaseScale* s = _basescaleMain.Get())
        s->eventScaleEnd.Subscribe(
            [this](core::Def::eScaleEndType t) {
                // The pulse goes on while the finger is hidden or shown as an arrow, so both are
                // ruled out before a ripple is played.
                if (t == core::Def::eScaleEndType::fresh_guide_finger_click && m_bVisible && m_nType == 1) PlayRipple();
            },
            this);
}

// The handler holds a raw pointer to this finger; left subscribed, the next pulse would call into
// a destroyed object.
void UIFinger::OnDestroy() {
    if (core::BaseScale* s = _basescaleMain.Get()) s->eventScaleEnd.UnsubscribeOwner(this);
}

// The ripple is a sibling of the finger and not its child, so it must be brought to the fingertip
// before it plays.
void UIFinger::PlayRipple() {
    core::CFrameAnimationEffect* fx = _frameaniClickEffect.Get();
    if (!fx) return;
    PlaceAt(fx->gameObject(), GetPos());
    fx->BeginPlay(false, 0, false);
}

// Puts the hand, ripple and arrow away first, then shows the one picture that fits m_nType: 1 the
// hand, 3 the arrow, another value none. The type therefore has to be set before this call. A
// ripple in progress disappears even when the finger is being shown.
void UIFinger::SetVisible(bool visible, bool reverse) {
    m_bVisible = visible;
    if (engine::Image* img = _imgMain.Get()) img->gameObject()->SetActive(false);
    if (core::CFrameAnimationEffect* fx = _frameaniClickEffect.Get()) {
        PlaceAt(fx->gameObject(), GetPos());
        fx->gameObject()->SetActive(false);
    }
    if (engine::GameObject* a = _Arrow.Get()) a->SetActive(false);
    if (visible) {
        if (m_nType == 3) {
            if (engine::GameObject* a = _Arrow.Get()) a->SetActive(true);
        } else if (m_nType == 1) {
            if (engine::Image* img = _imgMain.Get()) img->gameObject()->SetActive(true);
        }
    }
    SetReverse(reverse);
}

// Turns the hand half round; the arrow keeps its direction.
void UIFinger::SetReverse(bool reverse) {
    m_bReverse = reverse;
    if (engine::Image* img = _imgMain.Get()) img->GetTransform().SetLocalEulerZ(reverse ? 180.0f : 0.0f);
}

void UIFinger::SetPos(Vec2 screen) {
    PlaceAt(gameObject(), screen);
}

Vec2 UIFinger::GetPos() const { return PlacedAt(gameObject()); }

// Also the way out of a move: both move flags are dropped, and the alpha is restored because the
// fade may have left the hand half transparent.
void UIFinger::BeginClick() {
    SetBaseScaleEnabled(true);
    if (core::BaseScale* s = _basescaleMain.Get()) s->BeginScale(false, 0);
    m_bMoving = false;
    m_bFading = false;
    SetAlpha(1);
}

// Starts an endless loop of travel, fade out and jump back to a. Each axis gets its own speed so
// both arrive together: (100, 200) to (400, 500) in 1.5 s is (200, 200) per second. A move time of
// zero or less counts as 1 s, and such a fade time gives a speed of 1000, which ends the fade
// within a frame of ordinary length.
void UIFinger::BeginMoveBetweenTwoPoints(Vec2 a, Vec2 b) {
    m_vecMoveStartPos = a;
    m_vecMoveEndPos = b;
    m_fFadeSpeed = m_fFadeTime > 0 ? 1.0f / m_fFadeTime : 1000.0f;
    SetAlpha(1);
    float t = m_fMoveTime > 0 ? m_fMoveTime : 1.0f;
    m_vecMoveSpeed = {(b.x - a.x) / t, (b.y - a.y) / t};
    m_bMoving = true;
    m_bFading = false;
    // The pulse belongs to tapping and is switched off for the journey; BeginClick turns it on
    // again.
    SetBaseScaleEnabled(false);
    SetPos(a);
    PlayRipple();
}

// The hand stays where the move left it and the pulse stays off.
void UIFinger::EndMoveBetweenTwoPoints() {
    m_bMoving = false;
    m_bFading = false;
    SetAlpha(1);
}

void UIFinger::SetAlpha(float a) {
    if (engine::Image* img = _imgMain.Get()) img->SetAlpha(a);
}

// With no image the alpha reads 0, so a fade in Update counts as finished at once.
float UIFinger::GetAlpha() const {
    engine::Image* img = _imgMain.Get();
    return img ? img->Alpha() : 0.0f;
}

// A pulse stopped halfway would leave the hand shrunken, so the scale is put back to 1.
void UIFinger::SetBaseScaleEnabled(bool b) {
    if (core::BaseScale* s = _basescaleMain.Get()) {
        s->SetEnabled(b);
        if (!b) s->SetScale(1);
    }
}

// Does nothing unless a move is on. A frame either travels or fades; the frame that finds the hand
// at its end already begins the fade.
void UIFinger::Update() {
    if (!m_bMoving) return;
    float dt = engine::Time::DeltaTime();
    if (!m_bFading) {
        Vec2 p = GetPos();
        // An axis is done when it has reached or passed its end in its own direction, and at once
        // if it has no distance to go. The end is not clamped: at 600 units per second and 60
        // frames the hand may stop up to 10 units past it. Equal points give two zero speeds, so
        // the finger just fades and reappears.
        auto done = [](float speed, float pos, float end) {
            return (speed > 0 && pos >= end) || (speed < 0 && pos <= end) || speed == 0;
        };
        if (done(m_vecMoveSpeed.x, p.x, m_vecMoveEndPos.x) && done(m_vecMoveSpeed.y, p.y, m_vecMoveEndPos.y)) {
            m_bFading = true;
        } else {
            p.x += m_vecMoveSpeed.x * dt;
            p.y += m_vecMoveSpeed.y * dt;
            SetPos(p);
            return;
        }
    }
    // The fade after a move runs by time.
    float a = GetAlpha() - m_fFadeSpeed * dt;
    // Fully faded: the hand is made opaque again at the start point, and as m_bMoving is still
    // set, the next frame travels again.
    if (a <= 0) {
        SetAlpha(1);
        m_bFading = false;
        SetPos(m_vecMoveStartPos);
        PlayRipple();
    } else {
        SetAlpha(a);
    }
}

// ================================================================== overlay

UIFreshGuideMain* UIFreshGuideMain::GetInstance() { return s_pInstance; }

void UIFreshGuideMain::Awake() { s_pInstance = this; }

// If another overlay has woken since, the pointer is already its own and must not be cleared.
void UIFreshGuideMain::OnDestroy() {
    if (s_pInstance == this) s_pInstance = nullptr;
}

// Measures the screen and the home page's scale, on which the later hole arithmetic depends, then
// hides the finger and gathers the guides.
void UIFreshGuideMain::Start() {
    UIBase::Start();
    if (auto* mgr = core::UIManager::GetInstance())
        if (core::UIBase* home = mgr->GetUI(core::eUIId::homepage_main)) {
            // The inverse of the home page's scale: 0.5 there gives 2 here. A zero scale falls
            // back to 1 instead of dividing by zero.
            float sx = home->GetTransform().LocalScale().x;
            m_fScale = sx != 0 ? 1.0f / sx : 1.0f;
        }
    // The square mask covers the larger side of the screen and overhangs the
    // other one equally on both sides.
    float w = (float)engine::Screen::Width(), h = (float)engine::Screen::Height();
    // A 1080 x 1920 screen gives a mask of 1920, with an offset of 420 in x and 0 in y.
    m_fMaskSize = std::max(w, h);
    m_fCirclePosOffset = (m_fMaskSize - w) * 0.5f;
    m_fCirclePosOffsetY = (m_fMaskSize - h) * 0.5f;
    if (engine::Image* mask = _imgBgMask.Get()) {
        if (auto* rt = mask->gameObject()->GetComponent<engine::RectTransform>()) rt->SetSize({m_fMaskSize, m_fMaskSize});
        mask->GetTransform().SetLocalScale({m_fScale, m_fScale, 1});
    }
    // Other radii are handed over as fractions of the mask's side, so 1000 is a hole far larger
    // than the mask.
    if (engine::MaskHoleMaterial* mat = _matBgMask.Get()) mat->SetFloat("_Radius", 1000);
    if (UIFinger* f = _Finger.Get()) f->SetVisible(false, false);
    CollectGuides();
    // Update must not clear the overlay before this point, when the guide list has not been
    // gathered yet.
    m_bStarted = true;
}

// Rebuilds the list from the group's children, so calling it again adds no duplicates. A guide
// added to the group later is unknown to the loops below until the next call.
void UIFreshGuideMain::CollectGuides() {
    m_aryGuides.clear();
    engine::GameObject* group = _groupGuide.Get();
    if (!group) return;
    std::vector<UIGuideBase*> found;
    group->GetComponentsInChildren<UIGuideBase>(found, true);
    for (UIGuideBase* g : found) m_aryGuides.emplace_back(g);
}

// The first guide with this id decides; a second one with the same id would not be asked.
bool UIFreshGuideMain::IsDoing(int guideId) const {
    for (const auto& ref : m_aryGuides)
        if (UIGuideBase* g = ref.Get(); g && g->m_eGuidId == guideId) return g->IsDoing();
    return false;
}

bool UIFreshGuideMain::CheckIsGuideDoing() const {
    for (const auto& ref : m_aryGuides)
        if (UIGuideBase* g = ref.Get(); g && g->IsDoing()) return true;
    return false;
}

// Tells whether a doing guide stands in the way of the asker. A forced guide blocks everyone else;
// an unforced one blocks unforced askers and a null asker, while a forced asker may pass over it.
bool UIFreshGuideMain::CheckIfOtherGuideDoing(const UIGuideBase* me) const {
    // No guide doing, or only the asking one: nothing to walk.
    const int doing = UIGuideBase::DoingCount();
    if (doing == 0 || (doing == 1 && me && me->IsDoing())) return false;
    for (const auto& ref : m_aryGuides) {
        UIGuideBase* g = ref.Get();
        if (!g || g == me || !g->IsDoing()) continue;
        if (g->m_bForce) return true;
        if (!me || !me->m_bForce) return true;
    }
    return false;
}

// Passing the current guide again leaves it running, and null ends it without a successor. The old
// guide is ended before the reference changes, so the new one stands even if EndDoing touches the
// reference.
void UIFreshGuideMain::SetCurDoing(UIGuideBase* g) {
    UIGuideBase* cur = _curDoingGuide.Get();
    if (cur && cur != g) cur->EndDoing();
    _curDoingGuide = engine::ObjectRef<UIGuideBase>(g);
}

// A guide can stop doing while the reference still names it, so its own state has the last word.
UIGuideBase* UIFreshGuideMain::CurDoingGuide() const {
    UIGuideBase* g = _curDoingGuide.Get();
    return g && g->IsDoing() ? g : nullptr;
}

// ---- spotlight ------------------------------------------------------------------

void UIFreshGuideMain::UpdateSpotlightCircle(float x, float y, float r) {
    // The centre and radius are remembered even if there is no material or the mask has not been
    // measured yet, in which case nothing is drawn.
    m_vecHoleCentre = {x, y};
    m_fHoleRadius = r;
    engine::MaskHoleMaterial* mat = _matBgMask.Get();
    if (!mat || m_fMaskSize <= 0) return;
    float s = m_fMaskSize;
    // Canvas units become fractions of the mask's side, counted from its overhanging corner. On
    // 1080 x 1920 the point (540, 960) gives (420 + 540) / 1920 = 0.5 in x and 960 / 1920 = 0.5 in
    // y.
    mat->SetFloat("_X", (m_fCirclePosOffset + x) / s);
    mat->SetFloat("_Y", (m_fCirclePosOffsetY + y) / s);
    // The mask object is enlarged by m_fScale, so a hole for an interface target is divided by it:
    // radius 192 on a 1920 mask is 0.1, and 0.05 at a scale of 2.
    mat->SetFloat("_Radius", m_bIsUI && m_fScale != 0 ? r / s / m_fScale : r / s);
}

void UIFreshGuideMain::BeginSpotlightCircle(Vec2 c, float r0, float r1, int bigStep, engine::GameObject* target,
                                            int fingerStatus, Vec2 a, Vec2 b) {
    // Stored ahead of the same-target test, because Update reads the centre and end radius anew
    // each frame: a target that moves is followed without restarting the animation.
    m_vecThingPos = c;
    m_fSpotLightStartRadius = r0;
    m_fSpotLightEndRadius = r1;
    // The same target at the same step: the running animation goes on.
    if (m_Go.Get() && m_Go.Get() == target && m_nBigStep == bigStep) return;
    SetAsLastSibling();
    m_Go = engine::ObjectRef<engine::GameObject>(target);
    m_nBigStep = bigStep;
    // The hole is shut until the next Update draws it, so the previous target's hole does not
    // linger.
    UpdateSpotlightCircle(0, 0, 0);
    m_fRadius = r0;
    m_bIsUI = true;
    float t = m_fSpotLightRadiusChangeTime > 0 ? m_fSpotLightRadiusChangeTime : 0.5f;
    // Negative for a closing hole: from 400 to 100 in 0.5 s is -600 per second.
    m_fSpotLightRadiusChangeSpeed = (r1 - r0) / t;
    m_bSpotLightAnimating = true;
    // Status 1 and 3 point at the hole's centre, 2 travels from a to b, and another value leaves
    // the finger as it was. Update keeps the finger hidden until the hole has closed.
    if (fingerStatus == 1 || fingerStatus == 3) ShowFinger(fingerStatus, c, b);
    else if (fingerStatus == 2) ShowFinger(2, a, b);
}

// Replays the closing with the centre and radii already stored; the bound target, the step and the
// finger's mode are not changed.
void UIFreshGuideMain::BeginSpotlightCircle(bool isUI) {
    UpdateSpotlightCircle(0, 0, 0);
    m_fRadius = m_fSpotLightStartRadius;
    m_bIsUI = isUI;
    float t = m_fSpotLightRadiusChangeTime > 0 ? m_fSpotLightRadiusChangeTime : 0.5f;
    m_fSpotLightRadiusChangeSpeed = (m_fSpotLightEndRadius - m_fSpotLightStartRadius) / t;
    m_bSpotLightAnimating = true;
}

// The hole starts at four times its final radius: an end of 100 starts at 400. The bound target
// and step stay untouched, so the same-target test of BeginSpotlightCircle does not know of this
// hole.
void UIFreshGuideMain::StartShrinkingHole(Vec2 c, float r1, bool isUI) {
    m_vecThingPos = c;
    m_fSpotLightEndRadius = r1;
    m_fSpotLightStartRadius = 4 * r1;
    UpdateSpotlightCircle(0, 0, 0);
    m_bIsUI = isUI;
    m_fRadius = m_fSpotLightStartRadius;
    float t = m_fSpotLightRadiusChangeTime > 0 ? m_fSpotLightRadiusChangeTime : 0.5f;
    m_fSpotLightRadiusChangeSpeed = (r1 - m_fSpotLightStartRadius) / t;
    m_bSpotLightAnimating = true;
}

void UIFreshGuideMain::ShowSpotLightOnLot(field::Lot* lot) {
    if (!lot) return;
    Vec2 bc = lot->GetBoundCenter(), bs = lot->GetBoundSize();
    Vec2 c = ScreenOf({bc.x, bc.y, 0});
    // The radius is the lot's whole width on screen, measured by projecting a point one width to
    // the left of the centre. At 100 units per world unit a lot 1.5 wide gets a radius of 150,
    // twice what would just reach its sides.
    StartShrinkingHole(c, c.x - ScreenOf({bc.x - bs.x, bc.y, 0}).x, true);
}

// Centred midway between the two. Half their distance would just touch both points; 0.7 leaves
// room around them: 300 apart gives 210, which is 60 beyond each.
void UIFreshGuideMain::ShowSpotLightBetweenTwoThings(Vec3 p1, Vec3 p2, bool isUI) {
    Vec2 c = ScreenOf({(p1.x + p2.x) * 0.5f, (p1.y + p2.y) * 0.5f, 0});
    StartShrinkingHole(c, 0.7f * Vec2::Distance(ScreenOf(p1), ScreenOf(p2)), isUI);
}

// A dialog pauses the closing here but is not among the windows that put the whole overlay away in
// IsCoveredByWindow.
bool UIFreshGuideMain::IfPauseSpotlightCircleLoop() const {
    auto* mgr = core::UIManager::GetInstance();
    if (!mgr) return false;
    return mgr->IsWindowVisible(core::eUIId::loading_main) || mgr->IsWindowVisible(core::eUIId::unlock_new_level) ||
           mgr->IsWindowVisible(core::eUIId::dialog_main);
}

// Update has hidden the finger on each frame of the closing, so this is where it appears, still
// turned the way it was.
void UIFreshGuideMain::EndSpotlightCircle() {
    m_bSpotLightAnimating = false;
    if (UIFinger* f = _Finger.Get()) f->SetVisible(true, f->IsReversed());
}

bool UIFreshGuideMain::IsCoveredByWindow() const {
    auto* mgr = core::UIManager::GetInstance();
    return mgr && (mgr->IsWindowVisible(core::eUIId::unlock_new_level) || mgr->IsWindowVisible(core::eUIId::loading_main));
}

// An overlay without the group counts as shown.
bool UIFreshGuideMain::IsShown() const {
    engine::GameObject* g = _groupShown.Get();
    return !g || g->ActiveSelf();
}

// The clearing comes first so that a leftover mask goes down even when no spotlight is animating.
// The closing of the hole is the last part and is skipped once it has ended.
void UIFreshGuideMain::Update() {
    // The mask is the doing guide's: with no guide doing it never stays up.
    if (m_bStarted && IsBgMaskEnabled() && !CurDoingGuide() && !CheckIsGuideDoing()) ClearAll();
    // The level-up panel and the loading window are drawn over a see-through
    // backdrop: the hole and the finger would show through them, pointing at
    // things the player cannot reach. The overlay is put away until they
    // close; the guides' state stays as it is.
    if (engine::GameObject* g = _groupShown.Get()) {
        bool show = !IsCoveredByWindow();
        // The flag is written on a change, not on each frame.
        if (g->ActiveSelf() != show) g->SetActive(show);
    }
    if (!m_bSpotLightAnimating) return;
    UIFinger* f = _Finger.Get();
    // While paused the hole is drawn shut but m_fRadius is kept, so the closing resumes from where
    // it stopped.
    if (IfPauseSpotlightCircleLoop()) {
        UpdateSpotlightCircle(0, 0, 0);
        if (f) f->SetVisible(false, f->IsReversed());
        return;
    }
    if (f) f->SetVisible(false, f->IsReversed());
    // At -600 per second a 60th of a second takes 10 units off the radius.
    m_fRadius += engine::Time::DeltaTime() * m_fSpotLightRadiusChangeSpeed;
    // The hole never closes past its end (a long frame would overshoot).
    if (m_fRadius <= m_fSpotLightEndRadius) m_fRadius = m_fSpotLightEndRadius;
    UpdateSpotlightCircle(m_vecThingPos.x, m_vecThingPos.y, m_fRadius);
    // The clamp above makes the radius exactly the end value, so the last step is drawn and the
    // finger shown in the same frame.
    if (m_fRadius <= m_fSpotLightEndRadius) EndSpotlightCircle();
}

// Switches the mask's whole object, so the dimming and the catching of touches come and go
// together.
void UIFreshGuideMain::SetBgMaskEnable(bool b) {
    if (engine::Image* mask = _imgBgMask.Get()) mask->gameObject()->SetActive(b);
}

bool UIFreshGuideMain::IsBgMaskEnabled() const {
    engine::Image* mask = _imgBgMask.Get();
    return mask && mask->gameObject()->ActiveSelf();
}

// ---- legal area -------------------------------------------------------------------

bool UIFreshGuideMain::CalculateUILegalClickArea(engine::GameObject* target, Vec2& c, Vec2& size, bool alreadyScreen) {
    // The result says whether the target can be touched now. Apart from a null target, the out
    // values and the legal area are written even when the answer is false, so a caller must look
    // at the result before using them.
    if (!target) return false;
    if (auto* rt = target->GetComponent<engine::RectTransform>()) {
        // An interface target: its drawn rectangle on the canvas.
        engine::Rect r = rt->ScreenRect();
        c = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        size = {r.w, r.h};
    } else {
        Vec3 p = target->GetTransform().Position();
        // For an object without a rect, alreadyScreen means its position is a canvas point already
        // and must not be projected again.
        c = alreadyScreen ? Vec2{p.x, p.y} : ScreenOf(p);
        Vec3 s = target->GetTransform().LossyScale();
        // Counts 100 canvas units per unit of scale: a scale of 1.5 gives a width of 150.
        size = {100.0f * s.x, 100.0f * s.y};
    }
    m_vecThingSize = size;
    m_vecThingPos = c;
    // With y upwards the top is centre plus half the height: centre (540, 960) and size (200, 100)
    // give left top (440, 1010) and right bottom (640, 910).
    m_vecLegalUIClickAreaLeftTop = {c.x - size.x * 0.5f, c.y + size.y * 0.5f};
    m_vecLegalUIClickAreaRightBottom = {c.x + size.x * 0.5f, c.y - size.y * 0.5f};
    float w = (float)engine::Screen::Width(), h = (float)engine::Screen::Height();
    // A target of no size, or whose centre is off the screen, cannot be touched.
    return size.x > 0 && size.y > 0 && c.x >= 0 && c.x <= w && c.y >= 0 && c.y <= h &&
           target->ActiveInHierarchy();
}

// The corners are taken as given. With left and right or top and bottom swapped, no point would
// pass the test below.
void UIFreshGuideMain::SetLegalClickArea(Vec2 leftTop, Vec2 rightBottom) {
    m_vecLegalUIClickAreaLeftTop = leftTop;
    m_vecLegalUIClickAreaRightBottom = rightBottom;
}

// The edges belong to the area, so an area of no size still accepts its one point.
bool UIFreshGuideMain::CheckIfPointInLegalUIClickArea(Vec2 p) const {
    return p.x >= m_vecLegalUIClickAreaLeftTop.x && p.x <= m_vecLegalUIClickAreaRightBottom.x &&
           p.y >= m_vecLegalUIClickAreaRightBottom.y && p.y <= m_vecLegalUIClickAreaLeftTop.y;
}

bool UIFreshGuideMain::CheckIfMouseInLegalUIClickArea() const {
    return CheckIfPointInLegalUIClickArea(engine::Input::MousePosition());
}

// True if the mask is the front object under the pointer; something drawn above it that took the
// touch makes this false. The hierarchy's state is asked, since the group around the mask may be
// put away while the mask's own flag is set.
bool UIFreshGuideMain::MaskTookPointer() const {
    engine::Image* mask = _imgBgMask.Get();
    if (!mask || !mask->gameObject()->ActiveInHierarchy()) return false;
    const std::vector<engine::UIHit> hits = engine::EventSystem::RaycastAll(engine::Input::MousePosition());
    return !hits.empty() && hits.front().m_pObject == mask->gameObject();
}

// ---- finger -------------------------------------------------------------------------

void UIFreshGuideMain::ShowFinger(int fs, Vec2 a, Vec2 b) {
    // Raises the overlay and hides the local finger, so that two fingers do not point at once.
    // This sets the finger's mode and place but does not make it visible; that is left to
    // SetVisible.
    SetAsLastSibling();
    SetLocalFingerVisible(false);
    UIFinger* f = _Finger.Get();
    if (!f) return;
    if (fs == 1 || fs == 3) {
        f->m_nType = fs;
        f->BeginClick();
        f->SetPos(a);
    } else if (fs == 2) {
        f->BeginMoveBetweenTwoPoints(a, b);
    }
}

// Also turns a reversed hand upright again.
void UIFreshGuideMain::SetFingerVisible(bool b) {
    if (UIFinger* f = _Finger.Get()) f->SetVisible(b, false);
}

// Made on first use and kept. If the reference reads null later, a new finger is instantiated.
engine::GameObject* UIFreshGuideMain::GetGroupLocalFinger() {
    if (!_groupLocalFinger.Get()) {
        engine::GameObject* g = engine::Resources::Instantiate("Prefabs/UIPrefab/Guide/preGroupLocalFinger",
                                                               _containerUI.Get());
        _groupLocalFinger = engine::ObjectRef<engine::GameObject>(g);
    }
    return _groupLocalFinger.Get();
}

// Acts on a finger that exists already and does not create one.
void UIFreshGuideMain::SetLocalFingerVisible(bool b) {
    if (engine::GameObject* g = _groupLocalFinger.Get()) g->SetActive(b);
}

// Hangs the finger under the target itself, so it scrolls and moves along without any update here.
// The overlay's own finger is hidden, and the target also becomes the bound object.
void UIFreshGuideMain::PutLocalFingerOn(engine::GameObject* obj) {
    if (!obj) return;
    if (UIFinger* f = _Finger.Get()) f->SetVisible(false, false);
    m_localFingerOn = engine::ObjectRef<engine::GameObject>(obj);
    m_Go = engine::ObjectRef<engine::GameObject>(obj);
    engine::GameObject* g = GetGroupLocalFinger();
    if (!g) return;
    g->SetActive(true);
    g->SetParent(obj, false);
    if (auto* rt = g->GetComponent<engine::RectTransform>()) {
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition({0, 0});
    }
    float sx = obj->GetTransform().LocalScale().x;
    // Cancels the target's own scale so the finger keeps its size: on a row scaled 0.8 it gets
    // 1.25. Scales further up the hierarchy are not counted.
    float k = sx != 0 ? 1.0f / sx : 1.0f;
    g->GetTransform().SetLocalScale({k, k, k});
}

void UIFreshGuideMain::RecycleLocalFiinger() {
    engine::GameObject* g = _groupLocalFinger.Get();
    if (!g) return;
    // Taken back under the overlay, so the finger no longer depends on the row it sat on.
    g->SetParent(_containerUI.Get(), false);
    g->SetActive(false);
    m_localFingerOn = {};
}

// Returns the overlay to its idle state and can be repeated without harm. It does not end the
// current guide or clear the reference to it.
void UIFreshGuideMain::ClearAll() {
    m_bSpotLightAnimating = false;
    // No guide aims anywhere: no tap is asked for.
    SetLegalClickArea({0, 0}, {0, 0});
    SetBgMaskEnable(false);
    SetFingerVisible(false);
    // Hiding alone would leave the move running in UIFinger::Update.
    if (UIFinger* f = _Finger.Get()) f->EndMoveBetweenTwoPoints();
    // Recycling needs a target that still exists; the call after it hides the finger in the other
    // case too.
    if (m_localFingerOn.Get()) RecycleLocalFiinger();
    SetLocalFingerVisible(false);
    ClearBoundObj();
}

// With the target forgotten, a spotlight on the same object at the same step plays from the start
// instead of being taken for the running one.
void UIFreshGuideMain::ClearBoundObj() {
    m_Go = {};
    m_nBigStep = 0;
}

// ---- template ---------------------------------------------------------------------

engine::GameObject* UIFreshGuideMain::BuildTemplate(engine::GameObject* parent) {
    auto* w = BuildWindow<UIFreshGuideMain>("UI_FreshGuide_Main", "UIFreshGuideMain", parent, true);
    engine::GameObject* root = w->_containerUI.Get();
    // What the player sees of the overlay (mask, finger, ripple) sits in one
    // group, which is put away while a window that covers the overlay shows.
    engine::GameObject* c = core::UIBase::CreateStretchedChild("GroupShown", root);
    w->_groupShown = c;
    // The mask: a dimming square with the hole; it catches every touch.
    engine::Image* mask = UIFactory::CreateImage("ImgBgMask", c, {0, 0}, {1920, 1920}, Color(0, 0, 0, 0.7f));
    // The size given at creation is provisional; Start replaces it with the larger side of the
    // screen.
    w->_imgBgMask = mask;
    w->_matBgMask = mask->gameObject()->AddComponent<engine::MaskHoleMaterial>();
    // Down until SetBgMaskEnable raises it, so a fresh overlay blocks no touches.
    mask->gameObject()->SetActive(false);

    // The guides sit in their own group (built by the tutorial scene).
    w->_groupGuide = UIFactory::CreateRect("GroupGuide", root, {0, 0}, {10, 10});

    // The finger: its point is the object's position (pivot), the hand below
    // and to the right of it.
    engine::GameObject* fingerGo = PointRect("Finger", c, {10, 10}, {0.5f, 0.5f});
    UIFinger* finger = fingerGo->AddComponent<UIFinger>();
    engine::Image* ripple = UIFactory::CreateImage("ClickEffect", c, {0, 0}, {170, 170}, Color::White());
    // The ripple, hand and arrow lie above the mask. If they took raycasts, MaskTookPointer would
    // find one of them in front and miss the mask.
    ripple->m_bRaycastTarget = false;
    // Anchored like the finger's rect, so PlaceAt can put the ripple on the same canvas point.
    if (auto* rt = ripple->gameObject()->GetComponent<engine::RectTransform>()) rt->SetAnchors({0, 0}, {0, 0});
    auto* fx = ripple->gameObject()->AddComponent<core::CFrameAnimationEffect>();
    fx->m_aryFrameSprites = RippleFrames();
    fx->_imgMain = ripple;
    fx->m_fFrameInterval = 0.07f;
    ripple->SetSprite(fx->m_aryFrameSprites.front());
    ripple->gameObject()->SetActive(false);
    finger->_frameaniClickEffect = fx;
    // The scaled node sits between the finger and its hand: the hand shrinks towards the point,
    // while the finger's position and the arrow, which hangs on the finger directly, are
    // unaffected.
    engine::GameObject* pulse = UIFactory::CreateRect("Pulse", fingerGo, {0, 0}, {10, 10});
    auto* scale = pulse->AddComponent<core::BaseScale>();
    scale->m_fMaxScale = 0.82f;
    scale->m_fScaleTime = 0.25f;
    scale->m_fWaitTime = 0.05f;
    scale->m_bLoop = true;
    // UIFinger::Start listens for this event with exactly this type; without both settings no
    // ripple follows a tap.
    scale->m_bTriggerEvent = true;
    scale->m_eEventType = core::Def::eScaleEndType::fresh_guide_finger_click;
    finger->_basescaleMain = scale;
    // The picture's fingertip lies at its upper-left area (28 %, 92 % from the
    // lower left): the image is shifted so the tip is on the point.
    engine::Image* hand = UIFactory::CreateImage("ImgMain", pulse, {58, -62}, {160, 160}, Color::White(),
                                                 engine::Resources::LoadSprite("Res/Guide/guide_finger"));
    hand->m_bRaycastTarget = false;
    // Hand and arrow both begin inactive; SetVisible picks one by the finger's type.
    hand->gameObject()->SetActive(false);
    finger->_imgMain = hand;
    // The arrow points down at the point from above it.
    engine::Image* arrow = UIFactory::CreateImage("Arrow", fingerGo, {0, 95}, {110, 130}, Color::White(),
                                                  engine::Resources::LoadSprite("Res/Guide/guide_arrow"));
    arrow->m_bRaycastTarget = false;
    arrow->gameObject()->SetActive(false);
    finger->_Arrow = arrow->gameObject();
    w->_Finger = finger;
    return w->gameObject();
}

}  // namespace tutorial
