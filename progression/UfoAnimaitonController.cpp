/*
 * Builds the UFO and its flight points from code, flies it across the playfield and turns taps on
 * it into a call to UFOController. Appear starts the chain: the flight in ends in Move, each
 * patrol pass ends in TurnRound, and that either starts the opposite pass or calls DoLeave. Every
 * flight goes through Fly as one sequence whose completion callback triggers the next step, so
 * stopping the sequence stops the chain. The direction flag and the leave flag are the state these
 * steps share. Adjust places the anchors once the top bar exists, and flights read anchor
 * positions at the moment they start.
 */
#include "progression/UfoAnimaitonController.h"

#include <cmath>

#include "core/ui/UIHud.h"
#include "core/ui/UIManager.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/UI.h"
#include "engine/Waits.h"
#include "field/QuorvSceneManager.h"
#include "progression/UFOController.h"

namespace progression {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The UFO draws over the field and its feedback, under the interface.
constexpr int kUfoLayer = 8;
// Move relies on this count: it starts at point 1 or at point 8 and takes seven steps, so passes
// run between 1 and 8 and meet end to end. Another count would make the return pass start
// somewhere else, unless the steps in Move change too.
constexpr int kPatrolPoints = 10;
// Patrol row, in world units about the anchor group: right to left.
constexpr float kPatrolHalfWidth = 3.7f;
// Height of the wave above and below the row.
constexpr float kPatrolWave = 0.28f;
// Where the anchor group sits before it is placed under the top bar.
constexpr float kDefaultGroupY = 5.2f;

// A missing picture file gives a null sprite, and the object is still built.
engine::SpritePtr Picture(const std::string& path) {
    return engine::Resources::SpriteFileExists(path) ? engine::Resources::LoadSprite(path) : nullptr;
}

engine::SpriteRenderer* AddSprite(GameObject* go, const std::string& path, Vec2 size, int order) {
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->m_pSprite = Picture(path);
    sr->m_vSize = size;
    sr->m_nSortingLayer = kUfoLayer;
    sr->m_nSortingOrder = order;
    return sr;
}

GameObject* Point(const std::string& name, GameObject* parent, Vec3 local) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform().SetLocalPosition(local);
    return go;
}

GameObject* BuildController(GameObject* parent) {
    GameObject* root = GameObject::Create("UfoAnimationController", parent);
    auto* c = root->AddComponent<UfoAnimaitonController>();
    GameObject* group = Point("AnchorsMain", root, {0, kDefaultGroupY, 0});
    // The flight points hang under this group, so Adjust can move and scale them all together.
    c->m_groupAnchorsMain = group;
    for (int i = 0; i < kPatrolPoints; ++i) {
        // Runs from 0 to 1, which takes x from 3.7 down to -3.7 and y through one and a half
        // waves. Point 1 has t = 1/9, so x is about 2.88 and y about 0.28 * sin(60 degrees) =
        // 0.24.
        float t = (float)i / (kPatrolPoints - 1);
        float x = kPatrolHalfWidth - 2 * kPatrolHalfWidth * t;
        float y = kPatrolWave * std::sin(t * 3.14159265f * 3.0f);
        c->m_aryAnchors.emplace_back(Point("Anchor" + std::to_string(i), group, {x, y, 0}));
    }
    // In from beyond the right edge, a little higher, to the first patrol point.
    c->m_aryAnchors_Appear.emplace_back(Point("Appear0", group, {7.0f, 0.9f, 0}));
    // Has the x of patrol point 1, since the first pass continues from there towards point 2. The
    // 9 is kPatrolPoints - 1 and must follow that constant.
    c->m_aryAnchors_Appear.emplace_back(Point("Appear1", group, {kPatrolHalfWidth - 2 * kPatrolHalfWidth / 9.0f, 0, 0}));
    // Out beyond the edge the pass ended at, climbing.
    c->m_aryAnchors_Leave_Left.emplace_back(Point("LeaveLeft0", group, {-5.0f, 0.6f, 0}));
    c->m_aryAnchors_Leave_Left.emplace_back(Point("LeaveLeft1", group, {-7.2f, 1.6f, 0}));
    c->m_aryAnchors_Leave_Right.emplace_back(Point("LeaveRight0", group, {5.0f, 0.6f, 0}));
    c->m_aryAnchors_Leave_Right.emplace_back(Point("LeaveRight1", group, {7.2f, 1.6f, 0}));
    return root;
}

GameObject* BuildUfo(GameObject* parent) {
    GameObject* root = GameObject::Create("Ufo", parent);
    // It waits off screen beyond the right edge until it flies in.
    root->GetTransform().SetPosition({7.0f, kDefaultGroupY + 0.9f, 0});
    auto* ufo = root->AddComponent<Ufo>();
    GameObject* glow2 = GameObject::Create("Glow2", root);
    // Sorting orders 0, 1 and 2 keep both glows behind the body.
    AddSprite(glow2, "Res/Ufo/ufo_glow2", {2.2f, 2.2f}, 0);
    GameObject* glow1 = GameObject::Create("Glow1", root);
    AddSprite(glow1, "Res/Ufo/ufo_glow1", {1.8f, 0.8f}, 1);
    glow1->GetTransform().SetLocalPosition({0, -0.5f, 0});
    GameObject* body = GameObject::Create("Body", root);
    ufo->_srMain = AddSprite(body, "Res/Ufo/ufo", {2.0f, 1.3f}, 2);
    auto* col = root->AddComponent<engine::BoxCollider2D>();
    // Same size as the body picture. CalculateMyClickArea uses the width for both axes, so
    // widening this also makes the tap area taller.
    col->m_vSize = {2.0f, 1.3f};
    ufo->_collider = col;
    ufo->_goGlow1 = glow1;
    ufo->_goGlow2 = glow2;
    return root;
}

}  // namespace

// ---- Ufo ---------------------------------------------------------------------

void Ufo::Update() {
    if (!engine::Input::GetMouseButtonUp(0)) return;
    // A release over the interface is no tap on the UFO (the top bar's UFO
    // button serves that case).
    if (core::UIManager::IsPointerOverUI()) return;
    // Worked out at each release, because the UFO moves between taps.
    CalculateMyClickArea();
    if (CheckIfClickOnMe()) OnClickUfo();
}

void Ufo::CalculateMyClickArea() {
    engine::BoxCollider2D* col = _collider.Get();
    // Without a collider the corners keep their previous values.
    if (!col) return;
    engine::Rect b = col->Bounds();
    Vec2 c{b.x + b.w * 0.5f, b.y + b.h * 0.5f};
    // Half the width serves both axes. A 2.0 by 1.3 collider centred at (0, 5) gives corners (-1,
    // 6) and (1, 4), which is 0.35 more than the picture above and below and makes a moving target
    // easier to hit.
    float h = b.w * 0.5f;
    m_vecLeftTop = {c.x - h, c.y + h};
    m_vecRightBottom = {c.x + h, c.y - h};
}

bool Ufo::CheckIfClickOnMe(Vec2 p) const {
    // World y grows upwards, so the left top corner holds the larger y.
    return p.x >= m_vecLeftTop.x && p.x <= m_vecRightBottom.x && p.y >= m_vecRightBottom.y && p.y <= m_vecLeftTop.y;
}

bool Ufo::CheckIfClickOnMe() const {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return false;
    Vec3 w = cam->ScreenToWorldPoint(engine::Input::MousePosition());
    return CheckIfClickOnMe(Vec2{w.x, w.y});
}

void Ufo::OnClickUfo() {
    if (auto* c = UfoAnimaitonController::GetInstance()) c->OnClickUfo();
}

float Ufo::GetBoundSize() const {
    engine::SpriteRenderer* sr = _srMain.Get();
    if (!sr) return 0;
    // The scale's x is negative while the UFO is mirrored; the absolute value keeps the width
    // positive.
    return sr->WorldSize().x * std::fabs(sr->gameObject()->GetTransform().LossyScale().x);
}

// Sets the scale from the base values instead of multiplying the current one, so repeated calls do
// not add up: a factor of 0.8 always gives 1.04 and 0.96. It also makes x positive, dropping any
// mirroring.
void Ufo::AdjustGlowScale(float f) {
    if (GameObject* g = _goGlow1.Get()) g->GetTransform().SetLocalScale({m_fGlow1BaseScale * f, m_fGlow1BaseScale * f, m_fGlow1BaseScale * f});
    if (GameObject* g = _goGlow2.Get()) g->GetTransform().SetLocalScale({m_fGlow2BaseScale * f, m_fGlow2BaseScale * f, m_fGlow2BaseScale * f});
}

void Ufo::ReverseGlow(bool bPositive) {
    for (GameObject* g : {_goGlow1.Get(), _goGlow2.Get()}) {
        if (!g) continue;
        Vec3 s = g->GetTransform().LocalScale();
        // The glows are children of the UFO, so giving them the sign of its x scale cancels the
        // mirroring: -1 times -1 is 1. The body flips while the glows keep their look, and their
        // size is untouched.
        s.x = std::fabs(s.x) * (bPositive ? 1.0f : -1.0f);
        g->GetTransform().SetLocalScale(s);
    }
}

// ---- controller ------------------------------------------------------------------

void UfoAnimaitonController::RegisterTemplates() {
    // Appear calls this as well, so templates that are already registered are left as they are.
    if (!engine::Resources::HasTemplate(CONTROLLER_TEMPLATE))
        engine::Resources::RegisterTemplate(CONTROLLER_TEMPLATE, &BuildController);
    if (!engine::Resources::HasTemplate(UFO_TEMPLATE)) engine::Resources::RegisterTemplate(UFO_TEMPLATE, &BuildUfo);
}

void UfoAnimaitonController::Update() {
    // The developer keys C, G, P and S are read by the developer panel.
    if (!m_bAdjusted) m_bAdjusted = Adjust();
}

float UfoAnimaitonController::FitFactor() const {
    auto* qsm = field::QuorvSceneManager::GetInstance();
    return qsm ? qsm->GetAdjustScale() : 1.0f;
}

// Checks everything it needs before touching the group, so a failed try leaves the anchors at
// their default place.
bool UfoAnimaitonController::Adjust() {
    auto* mgr = core::UIManager::GetInstance();
    auto* top = mgr ? mgr->GetUI<core::UITopButtons>(core::eUIId::top_buttons) : nullptr;
    if (!top) return false;
    GameObject* loc = top->GetUfoLocation();
    if (!loc) {
        engine::Log::Error("error: goUfoLocation");
        return false;
    }
    auto* rt = loc->GetComponent<engine::RectTransform>();
    engine::Camera* cam = engine::Camera::Main();
    GameObject* group = m_groupAnchorsMain.Get();
    if (!rt || !cam || !group) return false;
    engine::Rect r = rt->ScreenRect();
    // Centred on the screen, whatever the x of the UFO location; the drop below it scales with the
    // fit. A location centred at y = 1800 gives 1600 with a fit of 1, and 1620 with 0.9.
    Vec2 screen{std::round(engine::Screen::Width() * 0.5f), r.y + r.h * 0.5f - m_fOffsetToScreenTop * FitFactor()};
    Vec3 world = cam->ScreenToWorldPoint(screen);
    group->GetTransform().SetPosition({world.x, world.y, 0});
    if (auto* qsm = field::QuorvSceneManager::GetInstance()) qsm->DoScaleAdjust(group);
    return true;
}

void UfoAnimaitonController::Appear() {
    m_eStatus = core::Def::eUfoStatus::appear;
    // Ends any flight left from before, so that two sequences never pull on the same object.
    ClearTweens();
    // The object is created on the first appearance and reused while it exists.
    if (!_ufo.Get()) {
        RegisterTemplates();
        GameObject* go = engine::Resources::Instantiate(UFO_TEMPLATE, nullptr);
        if (!go) return;
        go->SetParent(gameObject(), true);
        go->GetTransform().SetLocalScale({1, 1, 1});
        _ufo = go;
    }
    float fit = FitFactor();
    if (GameObject* u = _ufo.Get()) {
        // Back to 1 first, so that the scale adjustment starts from the same base on every
        // appearance.
        u->GetTransform().SetLocalScale({1, 1, 1});
        if (Ufo* ufo = u->GetComponent<Ufo>()) ufo->AdjustGlowScale(fit);
        if (auto* qsm = field::QuorvSceneManager::GetInstance()) qsm->DoScaleAdjust(u);
    }
    SetUfoVisible(true);
    HoriMirror(1);
    // A leave request left over from the last visit would otherwise end this one after its first
    // pass.
    m_bLeave = false;
    m_bIsFromRight = true;
    // 30 % of shown UFOs open their offer by themselves (if it still waits).
    if ((int)(engine::Random::NextU32() % 100) >= 100 - m_nAutoOpenPercent)
        engine::Waits::After(gameObject(), 2.0f, [] { UFOController::Instance().ClickUFO(); });
    // In from beyond the right edge to the first patrol point, then patrol.
    SetUfoPos(GetAppearAnchorPos(0));
    // The callback runs later, when the controller may be gone; the reference is resolved then
    // instead of keeping a raw pointer.
    engine::ObjectRef<UfoAnimaitonController> self(this);
    Fly({GetAppearAnchorPos(1)}, {APPEAR_SECONDS}, {engine::Ease::OutCubic}, "UfoAppear", [self] {
        if (UfoAnimaitonController* c = self.Get()) c->Move();
    });
}

void UfoAnimaitonController::EndAnimation() {
    m_eStatus = core::Def::eUfoStatus::none;
    ClearTweens();
    SetUfoVisible(false);
}

void UfoAnimaitonController::OnClickUfo() {
    UFOController::Instance().ClickUFO();
    EndAnimation();
}

void UfoAnimaitonController::ClearUfo() {
    UFOController::Instance().CancelUFOReward();
    if (UfoAnimaitonController* c = GetInstance()) c->EndAnimation();
}

void UfoAnimaitonController::ClearTweens() {
    for (auto& t : m_lstTweens)
        if (t && t->IsActive()) t->Kill(false);
    m_lstTweens.clear();
    // Move and DoLeave empty the list without killing what was in it, so sequences are also
    // stopped by key.
    for (const char* key : {"UfoAppear", "UfoLeave", "UfoMove"}) engine::Tween::KillByKey(key, false);
    m_curRunningTween.reset();
}

// The list holds at most one sequence, because each caller of Fly empties it first. Pausing twice
// is harmless: a paused sequence is not playing, so the remembered one stays.
void UfoAnimaitonController::PauseTween() {
    for (auto& t : m_lstTweens)
        if (t && t->IsPlaying()) {
            m_curRunningTween = t;
            t->Pause();
        }
}

void UfoAnimaitonController::StartTween() {
    // The remembered sequence may have been killed since the pause. Without a pause before it,
    // this call does nothing.
    if (m_curRunningTween && m_curRunningTween->IsActive()) m_curRunningTween->Play();
    m_curRunningTween.reset();
}

// Needs at least as many seconds and eases as points, since all three are read with one index. The
// points are fixed values, so anchors moved later do not bend a flight under way. Without a UFO it
// returns and done is never called, which ends the chain.
void UfoAnimaitonController::Fly(const std::vector<Vec3>& points, const std::vector<float>& seconds,
                                 const std::vector<engine::Ease>& eases, const std::string& key,
                                 std::function<void()> done) {
    GameObject* u = _ufo.Get();
    if (!u) return;
    auto seq = engine::Sequence::Create(u);
    for (size_t i = 0; i < points.size(); ++i)
        seq->Append(engine::Tween::Move(u, points[i], seconds[i])->SetEase(eases[i]));
    seq->SetId(key);
    seq->OnComplete(std::move(done));
    m_lstTweens.push_back(seq);
}

void UfoAnimaitonController::Move() {
    if (!_ufo.Get()) return;
    m_eStatus = core::Def::eUfoStatus::move;
    m_lstTweens.clear();
    int n = (int)m_aryAnchors.size();
    // From the right the pass starts at point 1 and visits 2 to 8; from the left it starts at 8
    // and visits 7 to 1. Each pass thus begins where the other one ended.
    int i = m_bIsFromRight ? 1 : n - 2;
    int k = m_bIsFromRight ? 1 : -1;
    HoriMirror(k);
    std::vector<Vec3> points;
    for (int s = 1; s <= 7; ++s) points.push_back(GetAnchorPos(i + s * k));
    using E = engine::Ease;
    engine::ObjectRef<UfoAnimaitonController> self(this);
    // Seven legs for the seven points: slow at both ends, quick in the middle. With the default
    // wait time as the last leg, a pass takes 4.45 seconds, which is also about the longest a
    // leave request waits during the patrol.
    Fly(points, {1.25f, 0.3f, 0.3f, 0.3f, 0.3f, 1.25f, m_fWaitTime},
        {E::InCubic, E::Linear, E::Linear, E::Linear, E::Linear, E::OutCubic, E::OutCubic}, "UfoMove", [self] {
            if (UfoAnimaitonController* c = self.Get()) c->TurnRound();
        });
}

void UfoAnimaitonController::TurnRound() {
    if (m_bLeave) {
        DoLeave();
        return;
    }
    // Flipped only when the UFO stays, so DoLeave still sees the direction of the pass that just
    // ended.
    m_bIsFromRight = !m_bIsFromRight;
    Move();
}

void UfoAnimaitonController::DoLeave() {
    if (!_ufo.Get()) return;
    m_eStatus = core::Def::eUfoStatus::leave;
    m_lstTweens.clear();
    // A pass from the right ends at the left edge: out to the left.
    bool left = m_bIsFromRight;
    // Keeps the facing of the last pass, so the UFO does not turn round on its way out.
    HoriMirror(left ? 1 : -1);
    using E = engine::Ease;
    engine::ObjectRef<UfoAnimaitonController> self(this);
    Fly({GetLeaveAnchorPos(0, left), GetLeaveAnchorPos(1, left)}, {LEAVE_SECONDS * 0.5f, LEAVE_SECONDS * 0.5f},
        {E::InCubic, E::Linear}, "UfoLeave", [self] {
            // Stands outside the check below, so the offer ends even if the controller is gone by
            // then.
            UFOController::Instance().CancelUFOReward();
            if (UfoAnimaitonController* c = self.Get()) c->EndAnimation();
        });
}

void UfoAnimaitonController::HoriMirror(int nOp) {
    Vec3 s = GetUfoScale();
    // Takes 1 or -1. Starting from the absolute value makes repeated calls with the same sign
    // harmless, where a plain multiplication would flip back.
    s.x = std::fabs(s.x) * (float)nOp;
    SetUfoScale(s);
}

void UfoAnimaitonController::SetUfoScale(Vec3 scale) {
    GameObject* u = _ufo.Get();
    if (!u) return;
    u->GetTransform().SetLocalScale(scale);
    // Each scale change passes through here so that the glows follow the sign at once.
    if (Ufo* ufo = u->GetComponent<Ufo>()) ufo->ReverseGlow(scale.x > 0);
}

Vec3 UfoAnimaitonController::GetUfoScale() const {
    GameObject* u = _ufo.Get();
    return u ? u->GetTransform().LocalScale() : Vec3{1, 1, 1};
}

void UfoAnimaitonController::SetUfoVisible(bool bVisible) {
    if (GameObject* u = _ufo.Get()) u->SetActive(bVisible);
}

Vec3 UfoAnimaitonController::GetUfoPos() const {
    GameObject* u = _ufo.Get();
    // Without a UFO this is the origin, which is also a possible real position; GetUfo tells the
    // two apart.
    return u ? u->GetTransform().Position() : Vec3{0, 0, 0};
}

float UfoAnimaitonController::GetUfoSize() const {
    GameObject* u = _ufo.Get();
    Ufo* ufo = u ? u->GetComponent<Ufo>() : nullptr;
    return ufo ? ufo->GetBoundSize() : 0.0f;
}

void UfoAnimaitonController::SetUfoPos(Vec3 pos) {
    if (GameObject* u = _ufo.Get()) u->GetTransform().SetPosition(pos);
}

// Tests the centre point, edges included, so a UFO more than half outside counts as off screen. A
// hidden one does too.
bool UfoAnimaitonController::IsOnScreen() const {
    GameObject* u = _ufo.Get();
    if (!u || !u->ActiveInHierarchy()) return false;
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return false;
    Vec2 s = cam->WorldToScreenPoint(u->GetTransform().Position());
    return s.x >= 0 && s.x <= engine::Screen::Width() && s.y >= 0 && s.y <= engine::Screen::Height();
}

namespace {
// Returns the anchor's current world position, including any move made by Adjust. A bad index or a
// lost anchor is logged and yields the origin, so a flight goes on through that point instead of
// stopping.
Vec3 AnchorOf(const std::vector<engine::ObjectRef<GameObject>>& list, int nIndex) {
    if (nIndex < 0 || nIndex >= (int)list.size()) {
        engine::Log::Error(" anchor not found ");
        return {0, 0, 0};
    }
    GameObject* g = list[nIndex].Get();
    if (!g) {
        engine::Log::Error(" anchor null");
        return {0, 0, 0};
    }
    return g->GetTransform().Position();
}
}  // namespace

Vec3 UfoAnimaitonController::GetAnchorPos(int nIndex) const { return AnchorOf(m_aryAnchors, nIndex); }
Vec3 UfoAnimaitonController::GetAppearAnchorPos(int nIndex) const { return AnchorOf(m_aryAnchors_Appear, nIndex); }
// The side is where the UFO flies out, not where its pass came from.
Vec3 UfoAnimaitonController::GetLeaveAnchorPos(int nIndex, bool bLeft) const {
    return AnchorOf(bLeft ? m_aryAnchors_Leave_Left : m_aryAnchors_Leave_Right, nIndex);
}

}  // namespace progression
