/*
 * Plays a timed reveal of one reward picture out of pieces that are built once and reused. Ensure
 * attaches the component and builds its pictures; BeginAnimaton then resets the state and
 * schedules the steps as delayed callbacks, which start the movers on the groups. The streaks run
 * apart from that schedule: one callback sets a flag, and Update launches them one at a time until
 * the list is used up. Ensure has to come before BeginAnimaton, because the steps work on the
 * references that Build fills in.
 */
#include "progression/UIUfoGainEffect.h"

#include <cmath>

#include "core/services/OrbelMath.h"
#include "engine/Time.h"
#include "engine/UI.h"
#include "engine/Waits.h"
#include "progression/BonusUi.h"

namespace progression {

using namespace bonusui;

namespace {

// Update launches one streak about every 0.1 seconds, so eight of them take roughly 0.8 seconds to
// send off.
constexpr int kStreaks = 8;

// An empty object that marks a place; its local position is read when a move starts, so moving the
// marker changes the path.
engine::GameObject* Anchor(const char* name, engine::GameObject* parent, engine::Vec2 pos) {
    return UIFactory::CreateRect(name, parent, pos, {10, 10});
}

void Show(const engine::ObjectRef<engine::GameObject>& g, bool b) {
    if (engine::GameObject* o = g.Get()) o->SetActive(b);
}

// A missing marker counts as the origin of its parent.
engine::Vec3 LocalOf(const engine::ObjectRef<engine::GameObject>& g) {
    engine::GameObject* o = g.Get();
    return o ? o->GetTransform().LocalPosition() : engine::Vec3{0, 0, 0};
}

}  // namespace

// Can be called before each reveal: a group that already has the effect returns it, and Build runs
// just when the component is first added. A null group gives null.
UIUfoGainEffect* UIUfoGainEffect::Ensure(engine::GameObject* group) {
    if (!group) return nullptr;
    if (auto* fx = group->GetComponent<UIUfoGainEffect>()) return fx;
    auto* fx = group->AddComponent<UIUfoGainEffect>();
    fx->Build();
    return fx;
}

void UIUfoGainEffect::Build() {
    engine::GameObject* root = gameObject();
    // Band, streaks, the UFO with its reward and the sparkle, back to front.
    engine::GameObject* bg = UIFactory::CreateRect("GroupBg", root, {0, 120}, {1080, 620});
    Picture("Band", bg, {0, 0}, {1300, 620}, "Res/Ufo/gain_band");
    _groupBg = bg;
    _basemoveBg = bg->AddComponent<core::BaseMove>();

    // The streaks race across the band and are cut at its edges.
    engine::GameObject* streaks = UIFactory::CreateRect("GroupMotionEffects", root, {0, 120}, {1080, 540});
    streaks->AddComponent<engine::RectMask2D>();
    _groupMotionEffects = streaks;
    for (int i = 0; i < kStreaks; ++i) {
        engine::Image* s = Picture("Streak" + std::to_string(i), streaks, {0, 0}, {260, 26}, "Res/Ufo/streak");
        // The same angle sets the slope of the flight path in LaunchStreak, so the streak points
        // along its path. The tilt is applied here once; changing m_fAngle afterwards would alter
        // the path alone.
        s->gameObject()->GetTransform().SetLocalEulerZ(m_fAngle);
        s->gameObject()->AddComponent<core::BaseMove>();
        s->gameObject()->SetActive(false);
    }
    // At 760 to either side, the markers lie outside the 1080 wide mask, whose edges are at 540. A
    // 260 wide streak therefore starts and ends out of sight.
    _anchorMotionStartTop = Anchor("MotionStartTop", streaks, {760, 250});
    _anchorMotionStartBottom = Anchor("MotionStartBottom", streaks, {760, -250});
    _anchorMotionEndLeft = Anchor("MotionEndLeft", streaks, {-760, 0});

    engine::GameObject* ufo = UIFactory::CreateRect("GroupUfoAndGain", root, {0, 120}, {600, 600});
    _groupUfoAndGain = ufo;
    _basemoveUfoAndGain = ufo->AddComponent<core::BaseMove>();
    Picture("Beam", ufo, {0, -40}, {300, 360}, "Res/Ufo/beam");
    engine::Image* gain = Picture("Gain", ufo, {0, -40}, {230, 230});
    _imgGainAvatar = gain;
    // The reward moves within the UFO's group, so its drop adds to the group's own motion and it
    // leaves together with the UFO.
    _basemoveTheGain = gain->gameObject()->AddComponent<core::BaseMove>();
    auto* pulse = gain->gameObject()->AddComponent<core::BaseScale>();
    pulse->SetInitAndDestScale(1.0f, 1.12f);
    pulse->m_fScaleTime = 0.35f;
    pulse->m_fWaitTime = 0.05f;
    // Repeats once started; BeginAnimaton starts it when the drop is over.
    pulse->m_bLoop = true;
    _basescaleTheGain = pulse;
    Picture("Ufo", ufo, {0, 170}, {420, 272}, "Res/Ufo/ufo");
    _anchorBoxDropStartPos = Anchor("BoxDropStart", ufo, {0, 40});
    _anchorBoxDropEndPos = Anchor("BoxDropEnd", ufo, {0, -160});

    engine::GameObject* bling = UIFactory::CreateRect("GroupBling", root, {0, 120}, {700, 700});
    Picture("Bling", bling, {0, -60}, {640, 640}, "Res/Ufo/bling");
    _groupBling = bling;
    _basemoveBling = bling->AddComponent<core::BaseMove>();
    // Replaces the header's defaults so that the y of 120 matches where the groups were placed. At
    // x 1300 the 1300 wide band, reaching 650 from its centre, is clear of the 1080 wide area.
    m_vecStartPos = {1300, 120, 0};
    m_vecMiddlePos = {0, 120, 0};
    m_vecEndPos = {-1300, 120, 0};
    for (auto* g : {bg, ufo, bling}) {
        g->GetTransform().SetLocalPosition(m_vecStartPos);
        g->SetActive(false);
    }
    FindStreaks();
}

// Picks out the children that carry a mover, which leaves out the three markers under the same
// group. Child order becomes launch order.
void UIUfoGainEffect::FindStreaks() {
    m_aryMotionEffect.clear();
    engine::GameObject* g = _groupMotionEffects.Get();
    if (!g) return;
    for (int i = 0; i < g->ChildCount(); ++i)
        if (auto* m = g->Child(i)->GetComponent<core::BaseMove>()) m_aryMotionEffect.emplace_back(m);
}

void UIUfoGainEffect::Start() {
    // Build has already filled the list when the effect comes from Ensure.
    if (m_aryMotionEffect.empty()) FindStreaks();
}

// Schedules the whole reveal up front, with delays measured from this call. With the default times
// the band enters at 0, the UFO at 0.425, the streaks and sparkle from 0.5 and 0.65, the reward
// drops at 1.0 and pulses from 1.3, the UFO leaves at 1.5 and the band at 1.925, arriving at about
// 2.425 seconds.
void UIUfoGainEffect::BeginAnimaton(engine::SpritePtr sprGain) {
    const float c = m_fComeTime, s = m_fStayTime, g = m_fGoTime, d = m_fBoxDropTime;
    if (engine::Image* img = _imgGainAvatar.Get()) {
        img->SetSprite(sprGain);
        img->m_color = engine::Color::White();
    }
    Show(_groupBg, false);
    Show(_groupUfoAndGain, false);
    for (auto& m : m_aryMotionEffect)
        if (core::BaseMove* mv = m.Get()) mv->gameObject()->SetActive(false);
    if (engine::Image* img = _imgGainAvatar.Get()) img->gameObject()->SetActive(false);
    // Index and timer go back to zero with the flag, so the streaks start again from the first
    // one.
    m_bGeneratingMotionEffects = false;
    m_nMotionEffectIndex = 0;
    m_fTimeElapse = 0;

    engine::ObjectRef<UIUfoGainEffect> self(this);
    // The inner callback copies self and step because it runs after this function has returned;
    // capturing them by reference would leave them dangling. If the effect is gone by then, the
    // step is skipped.
    auto at = [&](float delay, std::function<void(UIUfoGainEffect&)> step) {
        engine::Waits::After(gameObject(), delay, [self, step] {
            if (UIUfoGainEffect* fx = self.Get()) step(*fx);
        });
    };
    auto move = [](const engine::ObjectRef<core::BaseMove>& m, engine::Vec3 a, engine::Vec3 b, float t) {
        if (core::BaseMove* mv = m.Get()) mv->BeginMove(a, b, t);
    };
    at(0, [=](UIUfoGainEffect& fx) {
        Show(fx._groupBg, true);
        move(fx._basemoveBg, fx.m_vecStartPos, fx.m_vecMiddlePos, c);
    });
    // Overlaps the band's last 15 percent, so the UFO sets off before the band has stopped.
    at(0.85f * c, [=](UIUfoGainEffect& fx) {
        move(fx._basemoveUfoAndGain, fx.m_vecStartPos, fx.m_vecMiddlePos, c);
        Show(fx._groupUfoAndGain, true);
    });
    at(1.3f * c, [=](UIUfoGainEffect& fx) {
        move(fx._basemoveBling, fx.m_vecStartPos, fx.m_vecMiddlePos, c);
        Show(fx._groupBling, true);
    });
    at(c, [](UIUfoGainEffect& fx) { fx.m_bGeneratingMotionEffects = true; });
    // The UFO set off at 0.85c and travels for c, so it is in place at 1.85c, just before the
    // reward appears at 2c.
    at(2 * c, [=](UIUfoGainEffect& fx) {
        if (engine::Image* img = fx._imgGainAvatar.Get()) img->gameObject()->SetActive(true);
        move(fx._basemoveTheGain, LocalOf(fx._anchorBoxDropStartPos), LocalOf(fx._anchorBoxDropEndPos), d);
    });
    at(2 * c + d, [](UIUfoGainEffect& fx) {
        if (core::BaseScale* p = fx._basescaleTheGain.Get()) p->BeginScale(false, 0);
    });
    at(c + s, [=](UIUfoGainEffect& fx) {
        move(fx._basemoveUfoAndGain, fx.m_vecMiddlePos, fx.m_vecEndPos, g);
        move(fx._basemoveBling, fx.m_vecMiddlePos, fx.m_vecEndPos, g);
    });
    // The band goes last. Streaks are switched off here so that none remains visible after the
    // reveal.
    at(c + s + 0.85f * g, [=](UIUfoGainEffect& fx) {
        move(fx._basemoveBg, fx.m_vecMiddlePos, fx.m_vecEndPos, g);
        for (auto& m : fx.m_aryMotionEffect)
            if (core::BaseMove* mv = m.Get()) mv->gameObject()->SetActive(false);
    });
}

void UIUfoGainEffect::Update() {
    if (!m_bGeneratingMotionEffects) return;
    // Ends the launching and also keeps LaunchStreak from indexing past the end of the list.
    if (m_nMotionEffectIndex >= (int)m_aryMotionEffect.size()) {
        m_bGeneratingMotionEffects = false;
        return;
    }
    m_fTimeElapse += engine::Time::DeltaTime();
    if (m_fTimeElapse < 0.1f) return;
    // Reset to zero instead of subtracting 0.1, so a slow frame launches one streak and does not
    // catch up with several.
    m_fTimeElapse = 0;
    LaunchStreak();
}

void UIUfoGainEffect::LaunchStreak() {
    // The index moves on even if this mover is gone, so one lost streak cannot stall the rest.
    core::BaseMove* mv = m_aryMotionEffect[m_nMotionEffectIndex++].Get();
    if (!mv) return;
    engine::Vec3 top = LocalOf(_anchorMotionStartTop), bottom = LocalOf(_anchorMotionStartBottom);
    engine::Vec3 left = LocalOf(_anchorMotionEndLeft);
    float x0 = top.x;
    // Random height between the two start markers, to keep the streaks from following one line.
    float y0 = core::OrbelMath::GetRandomValue(bottom.y, top.y);
    float x1 = left.x;
    // Drops by the tangent of the angle times the distance travelled. At 20 degrees across 1520
    // units that is about 553, so a streak starting at y 100 ends near -453. Just the x of the
    // left marker is used.
    float y1 = y0 - std::tan(m_fAngle * 3.14159265f / 180.0f) * (x0 - x1);
    mv->gameObject()->SetActive(true);
    mv->BeginMove({x0, y0, 0}, {x1, y1, 0}, m_fMotionEffectMoveTime);
}

}  // namespace progression
