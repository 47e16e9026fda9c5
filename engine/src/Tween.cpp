/*
 * Animates values over time and plays groups of such animations on a shared timeline. Factories
 * build a tween and register it in one static list, which a frame hook walks through UpdateAll.
 * Step handles pause, delay and end of life, ApplyAt turns elapsed time into a loop index and an
 * eased fraction, and the virtual Apply writes the value. A Sequence is itself a tween: it takes
 * its children off the list and drives them from its own Apply. Start values are captured at the
 * first step after the delay, not at creation.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas of equal curvature that meet at height 1. At t = 1/2.75 the first gives 7.5625 /
// 7.5625 = 1, and the second gives 0.25 + 0.75 = 1, so there is no jump at the joint. The added
// constants are the low points of the later bounces.
float BounceOut(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The list shares ownership of running tweens. A value of -1 in either number means that no frame
// hook has been installed yet.
struct TweenState {
    std::vector<TweenPtr> m_lstActive;
    int m_nInstalledGen = -1;
    int m_nHook = -1;
    bool m_bShutdownHook = false;
};

// A function-local static is built on first use, so registering a tween does not depend on the
// initialization order of other globals.
TweenState& S() {
    static TweenState s;
    return s;
}

// Vector tween over a getter and a setter; only the axes in the mask move.
class VecTween : public Tween {
public:
    std::function<Vec3()> m_fnGet;
    std::function<void(Vec3)> m_fnSet;
    Vec3 m_vEnd, m_vFrom, m_vTo, m_vFromArg;
    bool m_bHasFrom = false;
    // Axes switched off here keep whatever value the getter reports at each Apply.
    bool m_aMask[3] = {true, true, true};

    void Init(GameObject* owner, float duration) {
        m_target = owner;
        m_bHadTarget = owner != nullptr;
        // NaN, infinite, zero and negative durations all become 0, which makes a tween with finite
        // loops finish on its first step after the delay.
        m_fDuration = duration > 0 && std::isfinite(duration) ? duration : 0;
    }

protected:
    void DoFrom(Vec3 from) override {
        m_vFromArg = from;
        m_bHasFrom = true;
    }
    // An explicit From value wins over the getter, and with neither the start is zero. A relative
    // tween treats its end as an offset: from 3 with end 5 runs to 8.
    void Capture() override {
        m_vFrom = m_bHasFrom ? m_vFromArg : (m_fnGet ? m_fnGet() : Vec3{});
        m_vTo = m_bRelative ? m_vFrom + m_vEnd : m_vEnd;
    }
    void Apply(float e, int loop) override {
        if (!m_fnSet) return;
        // The current value is read again on each call so that masked axes pass through unchanged.
        // This lets an X tween and a Y tween run on the same object without overwriting each
        // other.
        Vec3 cur = m_fnGet ? m_fnGet() : Vec3{};
        // Incremental loops shift the whole range by one span per finished loop. From 0 to 10,
        // loop 2 at e = 0.5 gives 5 + 20 = 25.
        Vec3 inc = m_eLoopType == LoopType::Incremental ? (m_vTo - m_vFrom) * (float)loop : Vec3{};
        // Indexing from x needs the three components of Vec3 to be adjacent floats in x, y, z
        // order.
        float* c = &cur.x;
        const float* f = &m_vFrom.x;
        const float* t = &m_vTo.x;
        const float* in = &inc.x;
        for (int a = 0; a < 3; ++a)
            if (m_aMask[a]) c[a] = f[a] + (t[a] - f[a]) * e + in[a];
        m_fnSet(cur);
    }
};

class FloatTween : public Tween {
public:
    std::function<float()> m_fnGet;
    std::function<void(float)> m_fnSet;
    float m_fEnd = 0, m_fFrom = 0, m_fTo = 0, m_fFromArg = 0;
    bool m_bHasFrom = false;

    void Init(GameObject* owner, float duration) {
        m_target = owner;
        m_bHadTarget = owner != nullptr;
        m_fDuration = duration > 0 && std::isfinite(duration) ? duration : 0;
    }

protected:
    void DoFrom(Vec3 from) override {
        // The shared From interface passes a Vec3, and a scalar tween uses x alone.
        m_fFromArg = from.x;
        m_bHasFrom = true;
    }
    void Capture() override {
        m_fFrom = m_bHasFrom ? m_fFromArg : (m_fnGet ? m_fnGet() : 0.0f);
        m_fTo = m_bRelative ? m_fFrom + m_fEnd : m_fEnd;
    }
    void Apply(float e, int loop) override {
        float inc = m_eLoopType == LoopType::Incremental ? (m_fTo - m_fFrom) * (float)loop : 0.0f;
        if (m_fnSet) m_fnSet(m_fFrom + (m_fTo - m_fFrom) * e + inc);
    }
};

std::shared_ptr<VecTween> MakeVec(GameObject* go, float duration, std::function<Vec3()> get, std::function<void(Vec3)> set,
                                  Vec3 end) {
    auto t = std::shared_ptr<VecTween>(new VecTween());
    t->Init(go, duration);
    t->m_fnGet = std::move(get);
    t->m_fnSet = std::move(set);
    t->m_vEnd = end;
    return t;
}

}  // namespace

// Maps progress to an eased fraction. The two early returns pin the ends exactly, which InExpo
// needs because its formula gives 2^-10 rather than 0 at t = 0. The negated test also sends NaN to
// 0. Between the ends, the Back and Elastic curves may leave the 0 to 1 range, so setters can
// receive values beyond the target.
float Evaluate(Ease e, float t) {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        // Dips below the start first: t = 0.5 gives about 0.338 - 0.425 = -0.088.
        case Ease::InBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return c3 * t * t * t - c1 * t * t;
        }
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        case Ease::InOutBack: {
            const float c2 = 1.70158f * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        }
        case Ease::InElastic: {
            const float c4 = 2 * kPi / 3;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        }
        case Ease::OutElastic: {
            const float c4 = 2 * kPi / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
        // The other bounce forms reuse BounceOut: In mirrors it in time and value, and InOut joins
        // two half-size copies at 0.5.
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    return t;
}

// ---- factories ----

TweenPtr Tween::MoveLocal(GameObject* go, Vec3 to, float d) {
    // Without an object the tween gets no setter but is still registered, so its timing and
    // callbacks run as usual.
    if (!go) return Register(MakeVec(nullptr, d, nullptr, nullptr, to));
    Transform* tr = &go->GetTransform();
    // The lambdas hold a raw Transform pointer, so they must not run after the object is gone.
    // Step and Sequence::Apply test the target before they reach them.
    return Register(MakeVec(go, d, [tr] { return tr->LocalPosition(); }, [tr](Vec3 v) { tr->SetLocalPosition(v); }, to));
}

TweenPtr Tween::Move(GameObject* go, Vec3 to, float d) {
    if (!go) return Register(MakeVec(nullptr, d, nullptr, nullptr, to));
    Transform* tr = &go->GetTransform();
    return Register(MakeVec(go, d, [tr] { return tr->Position(); }, [tr](Vec3 v) { tr->SetPosition(v); }, to));
}

TweenPtr Tween::MoveLocalX(GameObject* go, float to, float d) {
    // The cast holds because MoveLocal builds a VecTween on both of its paths. The zeros for the
    // other axes are never written, since the mask is set before the first step.
    auto t = std::static_pointer_cast<VecTween>(MoveLocal(go, {to, 0, 0}, d));
    t->m_aMask[1] = t->m_aMask[2] = false;
    return t;
}

TweenPtr Tween::MoveLocalY(GameObject* go, float to, float d) {
    auto t = std::static_pointer_cast<VecTween>(MoveLocal(go, {0, to, 0}, d));
    t->m_aMask[0] = t->m_aMask[2] = false;
    return t;
}

TweenPtr Tween::Scale(GameObject* go, Vec3 to, float d) {
    if (!go) return Register(MakeVec(nullptr, d, nullptr, nullptr, to));
    Transform* tr = &go->GetTransform();
    return Register(MakeVec(go, d, [tr] { return tr->LocalScale(); }, [tr](Vec3 v) { tr->SetLocalScale(v); }, to));
}

TweenPtr Tween::Scale(GameObject* go, float to, float d) { return Scale(go, Vec3{to, to, to}, d); }

TweenPtr Tween::RotateZ(GameObject* go, float to, float d) {
    auto t = std::shared_ptr<FloatTween>(new FloatTween());
    t->Init(go, d);
    if (go) {
        Transform* tr = &go->GetTransform();
        t->m_fnGet = [tr] { return tr->LocalEulerZ(); };
        t->m_fnSet = [tr](float v) { tr->SetLocalEulerZ(v); };
    }
    t->m_fEnd = to;
    return Register(t);
}

TweenPtr Tween::Value(GameObject* owner, float from, float to, float d, std::function<void(float)> setter) {
    auto t = std::shared_ptr<FloatTween>(new FloatTween());
    t->Init(owner, d);
    t->m_fnSet = std::move(setter);
    t->m_fEnd = to;
    // Presetting the From argument stands in for a getter. A later From call replaces it as long
    // as the tween has not started.
    t->m_fFromArg = from;
    t->m_bHasFrom = true;
    return Register(t);
}

TweenPtr Tween::Value(GameObject* owner, Vec3 from, Vec3 to, float d, std::function<void(Vec3)> setter) {
    auto t = MakeVec(owner, d, nullptr, std::move(setter), to);
    t->m_vFromArg = from;
    t->m_bHasFrom = true;
    return Register(t);
}

TweenPtr Tween::Value(GameObject* owner, std::function<float()> getter, std::function<void(float)> setter, float to, float d) {
    auto t = std::shared_ptr<FloatTween>(new FloatTween());
    t->Init(owner, d);
    // The getter is called once, in Capture, so changes to the value while the tween runs do not
    // move its start.
    t->m_fnGet = std::move(getter);
    t->m_fnSet = std::move(setter);
    t->m_fEnd = to;
    return Register(t);
}

// ---- settings and control ----

Tween* Tween::SetLoops(int loops, LoopType type) {
    // Zero loops count as one, and every negative number is stored as -1, the mark for endless.
    m_nLoops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    m_eLoopType = type;
    return this;
}

Tween* Tween::From(Vec3 from) {
    DoFrom(from);
    return this;
}

// Returns -1 for an endless tween, so callers must test the sign before using it as a time. The
// delay is not included: duration 2 with 3 loops gives 6.
float Tween::FullDuration() const { return m_nLoops < 0 ? -1.0f : m_fDuration * (float)m_nLoops; }

// The flag is set first so that a callback reentering here cannot capture twice. Capture precedes
// the start callback, so a value changed in that callback does not alter the stored start.
void Tween::StartIfNeeded() {
    if (m_bStarted) return;
    m_bStarted = true;
    Capture();
    if (m_fnOnStart) m_fnOnStart();
}

// Shows the state at time t, measured from the end of the delay. With duration 2 and 3 loops, t =
// 5 gives loop 2 and local time 1, while t = 6 is held at the end of loop 2 instead of opening a
// fourth loop.
void Tween::ApplyAt(double t) {
    int loop = 0;
    double local = t;
    if (m_fDuration > 0) {
        loop = (int)std::floor(t / m_fDuration);
        local = t - (double)loop * m_fDuration;
        if (m_nLoops > 0 && loop >= m_nLoops) {
            loop = m_nLoops - 1;
            local = m_fDuration;
        } else if (loop > 0 && local < 1e-9 && t > 0) {
            // Exactly on a loop boundary: show the end of the finished loop.
            --loop;
            // With duration 2, t = 4 first gives loop 2 at local 0 and is turned into loop 1 at
            // local 2, so the end value is shown before the next loop begins.
            local = m_fDuration;
        }
    } else {
        // A zero duration goes straight to the last loop at its end value. An endless one stays at
        // loop 0 and does not finish by itself.
        loop = m_nLoops > 0 ? m_nLoops - 1 : 0;
        local = 0;
    }
    // Crossing into later loops: finish the earlier ones first.
    while (m_nAppliedLoop < loop) {
        // A long frame may skip several loops, and each still gets its end value and step
        // callback. The local time must be set before Apply because Sequence::Apply reads it
        // instead of the eased value. OnRestart then rearms a sequence's items for the next loop.
        m_dLocal = m_fDuration;
        // Odd yoyo loops run backwards, so they end at the start value.
        bool back = m_eLoopType == LoopType::Yoyo && (m_nAppliedLoop % 2 == 1);
        Apply(back ? 0.0f : 1.0f, m_nAppliedLoop);
        ++m_nAppliedLoop;
        m_nCompletedLoops = m_nAppliedLoop;
        if (m_fnOnStepComplete) m_fnOnStepComplete();
        OnRestart();
    }
    m_dLocal = local;
    float frac = m_fDuration > 0 ? (float)(local / m_fDuration) : 1.0f;
    bool back = m_eLoopType == LoopType::Yoyo && (loop % 2 == 1);
    // Backward loops mirror time before easing. With duration 1, t = 1.25 is loop 1 at fraction
    // 0.25, evaluated at 0.75.
    float e = Evaluate(m_eEase, back ? 1 - frac : frac);
    if (back && (frac >= 1)) e = 0;
    Apply(e, loop);
    if (m_fnOnUpdate) m_fnOnUpdate();
}

void Tween::Finish(bool raiseComplete) {
    if (m_bComplete || m_bKilled) return;
    m_bComplete = true;
    // ApplyAt reports each loop before the last one, and the step callback below reports the last.
    // An endless tween ended early counts its current loop as finished.
    m_nCompletedLoops = m_nLoops > 0 ? m_nLoops : m_nCompletedLoops + 1;
    if (raiseComplete) {
        if (m_fnOnStepComplete) m_fnOnStepComplete();
        if (m_fnOnComplete) m_fnOnComplete();
    }
    // The kill callback also follows normal completion, so cleanup placed there runs on both
    // paths.
    if (m_fnOnKill) m_fnOnKill();
}

bool Tween::Step(float dt) {
    if (m_bKilled || m_bComplete || m_bPaused) return m_bComplete;
    // Only a tween that was given a target can lose it. One created with a null target goes on
    // running.
    if (m_bHadTarget && !m_target.Get()) {
        m_bKilled = true;  // the owner is gone: dropped without callbacks
        return false;
    }
    double d = dt;
    if (m_dDelayElapsed < m_fDelay) {
        m_dDelayElapsed += d;
        if (m_dDelayElapsed < m_fDelay) return false;
        // Time beyond the delay is carried into the animation. With a delay of 0.5 and steps of
        // 0.3, the second step starts the tween 0.1 in.
        d = m_dDelayElapsed - m_fDelay;
    }
    StartIfNeeded();
    m_dElapsed += d;
    float full = FullDuration();
    // The small tolerance keeps rounding in the summed steps from costing an extra frame at the
    // end.
    if (full >= 0 && m_dElapsed + 1e-6 >= full) {
        m_dElapsed = full;
        ApplyAt(full);
        Finish(true);
        return true;
    }
    ApplyAt(m_dElapsed);
    return false;
}

void Tween::Goto(float seconds) { Step(seconds); }

void Tween::Kill(bool complete) {
    if (m_bKilled || m_bComplete) return;
    if (complete) {
        // Completing during the delay still has to capture the start values, since ApplyAt
        // interpolates from them.
        StartIfNeeded();
        float full = FullDuration();
        // An endless tween completes at the end of its current loop: duration 2 with 3 loops
        // applied ends at 8, which ApplyAt shows as the end of loop 3.
        double end = full >= 0 ? full : (m_nLoops < 0 ? m_fDuration * (m_nAppliedLoop + 1) : m_fDuration);
        m_dElapsed = end;
        ApplyAt(end);
        Finish(true);
        return;
    }
    m_bKilled = true;
    if (m_fnOnKill) m_fnOnKill();
}

void Tween::Complete() { Kill(true); }

// Replays the tween, delay included, from the start values captured earlier, because the started
// flag stays set. A killed tween cannot be restarted.
void Tween::Restart() {
    if (m_bKilled) return;
    bool wasComplete = m_bComplete;
    m_bComplete = false;
    m_bPaused = false;
    m_dElapsed = 0;
    m_dDelayElapsed = 0;
    m_nAppliedLoop = 0;
    m_nCompletedLoops = 0;
    OnRestart();
    if (m_bStarted) ApplyAt(0);
    // UpdateAll removes completed tweens from the list, so a finished one must be added again. A
    // child is left out because its sequence drives it.
    if (wasComplete && !m_bInSequence) Register(shared_from_this());
}

// ---- registry ----

TweenPtr Tween::Register(TweenPtr t, bool registerNow) {
    EnsureInstalled();
    auto& v = S().m_lstActive;
    // The search prevents a double entry, which would step the tween twice per frame, for example
    // when it is restarted from its own completion callback.
    if (registerNow && std::find(v.begin(), v.end(), t) == v.end()) v.push_back(t);
    return t;
}

// Runs on each registration. The shutdown hook is added once, while the frame hook is renewed
// whenever the engine's init count changes. Before the engine is initialized, tweens are only
// listed, and a later registration installs the frame hook.
void Tween::EnsureInstalled() {
    TweenState& s = S();
    Engine& e = Engine::Get();
    if (!s.m_bShutdownHook) {
        s.m_bShutdownHook = true;
        // Shutdown drops every tween quietly: their targets are gone already.
        Engine::AddShutdownHook([] { S().m_lstActive.clear(); });
    }
    if (!e.IsInitialized() || s.m_nInstalledGen == e.InitCount()) return;
    if (s.m_nHook >= 0) e.RemoveFrameHook(s.m_nHook);
    s.m_nInstalledGen = e.InitCount();
    s.m_nHook = e.AddFrameHook([] { Tween::UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime()); }, 0);
}

void Tween::UpdateAll(float scaled, float unscaled) {
    // Callbacks may add or remove tweens, so the loop walks a copy that also keeps each tween
    // alive. Tweens created during the pass get their first step in the next one.
    auto snapshot = S().m_lstActive;
    for (auto& t : snapshot) t->Step(t->m_bUnscaled ? unscaled : scaled);
    auto& v = S().m_lstActive;
    v.erase(std::remove_if(v.begin(), v.end(), [](const TweenPtr& t) { return t->m_bKilled || t->m_bComplete; }), v.end());
}

int Tween::KillByKey(const std::string& key, bool complete) {
    int n = 0;
    // Kill can run callbacks that change the list, hence the copy. Killed entries stay listed
    // until UpdateAll sweeps them. Children of a sequence are not in the list, so their keys are
    // not matched here.
    for (auto& t : std::vector<TweenPtr>(S().m_lstActive))
        if (t->IsActive() && !t->m_bComplete && t->m_strKey == key) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int Tween::KillTarget(GameObject* target, bool complete) {
    int n = 0;
    // The final null test matters because a tween with no target, or a lost one, would otherwise
    // compare equal to a null argument.
    for (auto& t : std::vector<TweenPtr>(S().m_lstActive))
        if (t->IsActive() && !t->m_bComplete && t->m_target.Get() == target && target) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int Tween::PauseByKey(const std::string& key) {
    int n = 0;
    for (auto& t : S().m_lstActive)
        if (t->IsActive() && t->m_strKey == key) {
            t->Pause();
            ++n;
        }
    return n;
}

int Tween::PlayByKey(const std::string& key) {
    int n = 0;
    for (auto& t : S().m_lstActive)
        if (t->IsActive() && t->m_strKey == key) {
            t->Play();
            ++n;
        }
    return n;
}

bool Tween::IsTweening(const std::string& key) {
    for (auto& t : S().m_lstActive)
        if (t->IsPlaying() && t->m_strKey == key) return true;
    return false;
}

bool Tween::IsTweening(GameObject* target) {
    for (auto& t : S().m_lstActive)
        if (t->IsPlaying() && target && t->m_target.Get() == target) return true;
    return false;
}

std::vector<TweenPtr> Tween::ByKey(const std::string& key) {
    std::vector<TweenPtr> out;
    for (auto& t : S().m_lstActive)
        if (t->IsActive() && !t->m_bComplete && t->m_strKey == key) out.push_back(t);
    return out;
}

int Tween::ActiveCount() {
    int n = 0;
    for (auto& t : S().m_lstActive)
        if (t->IsActive() && !t->m_bComplete) ++n;
    return n;
}

void Tween::KillAll(bool complete) {
    for (auto& t : std::vector<TweenPtr>(S().m_lstActive)) t->Kill(complete);
    // Also drops, without callbacks, any tween that a callback registered during the loop above.
    S().m_lstActive.clear();
}

// ---- Sequence ----

SequencePtr Sequence::Create(GameObject* owner) {
    auto s = std::shared_ptr<Sequence>(new Sequence());
    s->m_target = owner;
    s->m_bHadTarget = owner != nullptr;
    s->m_eEase = Ease::Linear;
    // Registered at once, so the next UpdateAll steps the sequence with whatever items it holds by
    // then.
    Register(s);
    return s;
}

void Sequence::Adopt(const TweenPtr& t) {
    auto& v = S().m_lstActive;
    // Off the list, the child is no longer stepped by UpdateAll as well as by the sequence.
    v.erase(std::remove(v.begin(), v.end(), t), v.end());
    t->m_bInSequence = true;
}

// Places an item and extends the total length if needed. The returned pointer is valid only until
// the next item is added, since the vector may reallocate.
Sequence::Item* Sequence::Add(float at, TweenPtr t) {
    Item it;
    it.m_fStart = std::max(0.0f, at);
    if (t) {
        Adopt(t);
        // The child's delay becomes part of its start, because Sequence::Apply does not look at
        // delays. Added at 1 with delay 0.5 and duration 2, it starts at 1.5 and ends at 3.5.
        it.m_fStart += t->m_fDelay;
        t->m_fDelay = 0;
        float full = t->FullDuration();
        if (full < 0) full = t->m_fDuration;  // an endless child counts once
        m_fDuration = std::max(m_fDuration, it.m_fStart + full);
    } else {
        m_fDuration = std::max(m_fDuration, it.m_fStart);
    }
    it.m_pTween = std::move(t);
    m_lstItems.push_back(std::move(it));
    return &m_lstItems.back();
}

Sequence* Sequence::Append(TweenPtr t) {
    if (!t) return this;
    float at = m_fDuration;
    // Must be read before Add, which zeroes the delay. Join then lines up with the moment the
    // appended tween really starts moving.
    m_fLastStart = at + t->m_fDelay;
    Add(at, std::move(t));
    return this;
}

Sequence* Sequence::Join(TweenPtr t) {
    if (!t) return this;
    Add(m_fLastStart, std::move(t));
    return this;
}

Sequence* Sequence::Insert(float at, TweenPtr t) {
    if (!t) return this;
    Add(at, std::move(t));
    return this;
}

Sequence* Sequence::AppendInterval(float seconds) {
    // No item is stored: the longer duration alone pushes the next Append back.
    m_fDuration += std::max(0.0f, seconds);
    return this;
}

Sequence* Sequence::PrependInterval(float seconds) {
    float s = std::max(0.0f, seconds);
    for (auto& it : m_lstItems) it.m_fStart += s;
    m_fDuration += s;
    // The join point moves with the items, so a later Join still matches the last appended tween.
    m_fLastStart += s;
    return this;
}

Sequence* Sequence::AppendCallback(std::function<void()> fn) {
    Item* it = Add(m_fDuration, nullptr);
    it->m_fnCallback = std::move(fn);
    return this;
}

Sequence* Sequence::InsertCallback(float at, std::function<void()> fn) {
    Item* it = Add(at, nullptr);
    it->m_fnCallback = std::move(fn);
    return this;
}

// Uses the local time set by ApplyAt and ignores both arguments. Items are visited in the order
// they were added, not by start time, so when one frame passes several callbacks they fire in that
// order.
void Sequence::Apply(float, int) {
    double local = m_dLocal + 1e-6;
    for (size_t i = 0; i < m_lstItems.size(); ++i) {
        Item& it = m_lstItems[i];
        if (it.m_bDone || local < it.m_fStart) continue;
        if (!it.m_pTween) {
            // Marked before the call so that a callback which completes the sequence, and so
            // reenters this method, does not fire a second time.
            it.m_bDone = true;
            if (it.m_fnCallback) it.m_fnCallback();
            continue;
        }
        Tween& t = *it.m_pTween;
        if (t.m_bKilled) {
            it.m_bDone = true;
            continue;
        }
        // A child whose owner is gone is skipped without callbacks, and the rest of the sequence
        // plays on.
        if (t.m_bHadTarget && !t.m_target.Get()) {
            it.m_bDone = true;
            continue;
        }
        t.StartIfNeeded();
        double ct = local - it.m_fStart;
        float full = t.FullDuration();
        if (full < 0) full = t.m_fDuration;
        if (ct + 1e-6 >= full) {
            t.ApplyAt(full);
            // Raises the child's own step, complete and kill callbacks. The done mark keeps it
            // from being applied again in this loop.
            t.Finish(true);
            it.m_bDone = true;
        } else {
            t.ApplyAt(ct);
        }
    }
}

// Called after each finished loop and by Restart. The children's started flags are left alone, so
// every pass replays the values captured in the first one. The nested call rearms sequences inside
// this sequence.
void Sequence::OnRestart() {
    for (auto& it : m_lstItems) {
        it.m_bDone = false;
        if (it.m_pTween) {
            it.m_pTween->m_bComplete = false;
            it.m_pTween->m_dElapsed = 0;
            it.m_pTween->m_nAppliedLoop = 0;
            it.m_pTween->OnRestart();
        }
    }
}

}  // namespace engine
