#pragma once
// Tweens: position (local or world), scale, rotation and value tweens with
// easings, delay, loops, keys, completion and step callbacks; sequences of
// tweens, intervals and callbacks. The frame loop advances them after the
// waits (scaled time unless SetUpdate(true)). Each tween belongs to a target
// object and is dropped silently with it. Start values are taken when a tween
// starts (after its delay), so chained tweens continue from where the
// previous one ended.
//
//   Tween::MoveLocal(go, {0, 100, 0}, 0.5f)->SetEase(Ease::OutCubic)->SetId("uiMove")->OnComplete(fn);
//   auto s = Sequence::Create(go);
//   s->Append(Tween::Scale(go, {1.08f, 1.08f, 1}, 0.1f))->Append(Tween::Scale(go, {1, 1, 1}, 0.06f));
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Eased fraction of t in [0, 1]; every ease maps 0 to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    // Factories; the tween plays from the next frame.
    static TweenPtr MoveLocal(GameObject* target, Vec3 to, float duration);
    static TweenPtr Move(GameObject* target, Vec3 to, float duration);  // world position
    static TweenPtr MoveLocalX(GameObject* target, float to, float duration);
    static TweenPtr MoveLocalY(GameObject* target, float to, float duration);
    static TweenPtr Scale(GameObject* target, Vec3 to, float duration);
    static TweenPtr Scale(GameObject* target, float to, float duration);
    static TweenPtr RotateZ(GameObject* target, float toDegrees, float duration);  // local rotation
    // Value tweens: the setter receives the eased value each step.
    static TweenPtr Value(GameObject* owner, float from, float to, float duration, std::function<void(float)> setter);
    static TweenPtr Value(GameObject* owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter);
    // Start value read when the tween starts.
    static TweenPtr Value(GameObject* owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                          float duration);

    // Settings (chainable).
    Tween* SetEase(Ease e) { m_eEase = e; return this; }
    Tween* SetDelay(float seconds) { m_fDelay = seconds > 0 ? seconds : 0; return this; }
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 = forever
    Tween* SetId(std::string key) { m_strKey = std::move(key); return this; }
    Tween* SetUpdate(bool unscaledTime) { m_bUnscaled = unscaledTime; return this; }
    Tween* SetRelative(bool relative = true) { m_bRelative = relative; return this; }
    // Start from this value instead of the current one.
    Tween* From(Vec3 from);
    Tween* OnStart(std::function<void()> fn) { m_fnOnStart = std::move(fn); return this; }
    Tween* OnUpdate(std::function<void()> fn) { m_fnOnUpdate = std::move(fn); return this; }
    Tween* OnStepComplete(std::function<void()> fn) { m_fnOnStepComplete = std::move(fn); return this; }
    Tween* OnComplete(std::function<void()> fn) { m_fnOnComplete = std::move(fn); return this; }
    Tween* OnKill(std::function<void()> fn) { m_fnOnKill = std::move(fn); return this; }

    // Control.
    void Pause() { m_bPaused = true; }
    void Play() { m_bPaused = false; }
    // Stops the tween; complete = jump to the end values and raise OnComplete first.
    void Kill(bool complete = false);
    void Complete();
    // Back to the start and playing again (start values are kept).
    void Restart();
    // Advances by seconds (tests, sequences).
    void Goto(float seconds);

    bool IsActive() const { return !m_bKilled; }
    bool IsPlaying() const { return !m_bKilled && !m_bPaused && !m_bComplete; }
    bool IsPaused() const { return m_bPaused; }
    bool IsComplete() const { return m_bComplete; }
    float Duration() const { return m_fDuration; }
    float Delay() const { return m_fDelay; }
    float Elapsed() const { return (float)m_dElapsed; }
    int Loops() const { return m_nLoops; }
    int CompletedLoops() const { return m_nCompletedLoops; }
    const std::string& Key() const { return m_strKey; }
    GameObject* Target() const { return m_target.Get(); }
    // Whole length with loops (infinite loops: -1).
    float FullDuration() const;

    // Registry.
    static int KillByKey(const std::string& key, bool complete = false);
    static int KillTarget(GameObject* target, bool complete = false);
    static int PauseByKey(const std::string& key);
    static int PlayByKey(const std::string& key);
    static bool IsTweening(const std::string& key);
    static bool IsTweening(GameObject* target);
    static std::vector<TweenPtr> ByKey(const std::string& key);
    static int ActiveCount();
    static void KillAll(bool complete = false);
    // Frame loop (installed on first use).
    static void UpdateAll(float scaledDelta, float unscaledDelta);
    static void EnsureInstalled();

protected:
    friend class Sequence;
    Tween() = default;
    static TweenPtr Register(TweenPtr t, bool registerNow = true);
    // Advances by dt; returns true when finished (completed).
    bool Step(float dt);
    void ApplyAt(double elapsedInLoops);
    void StartIfNeeded();
    void Finish(bool raiseComplete);
    virtual void Capture() {}
    virtual void Apply(float eased, int loopIndex) {}
    virtual void OnRestart() {}
    virtual void DoFrom(Vec3 from) {}
    double m_dLocal = 0;  // seconds into the current loop (sequences read it)
    int m_nAppliedLoop = 0;

    ObjectRef<GameObject> m_target;
    bool m_bHadTarget = false;
    float m_fDuration = 0, m_fDelay = 0;
    Ease m_eEase = Ease::OutQuad;
    int m_nLoops = 1;
    LoopType m_eLoopType = LoopType::Restart;
    std::string m_strKey;
    bool m_bUnscaled = false, m_bRelative = false;
    bool m_bPaused = false, m_bComplete = false, m_bKilled = false, m_bStarted = false;
    bool m_bInSequence = false;
    double m_dElapsed = 0, m_dDelayElapsed = 0;
    int m_nCompletedLoops = 0;
    std::function<void()> m_fnOnStart, m_fnOnUpdate, m_fnOnStepComplete, m_fnOnComplete, m_fnOnKill;
};

// A timeline of tweens, intervals and callbacks. Appended items run one after
// the other; joined ones start with the previous item; inserted ones at a time.
class Sequence : public Tween {
public:
    static SequencePtr Create(GameObject* owner);
    Sequence* Append(TweenPtr t);
    Sequence* Join(TweenPtr t);
    Sequence* Insert(float at, TweenPtr t);
    // Raw forms for chained settings: seq->Append(Tween::Scale(...)->SetEase(e)).
    Sequence* Append(Tween* t) { return Append(t ? t->shared_from_this() : TweenPtr()); }
    Sequence* Join(Tween* t) { return Join(t ? t->shared_from_this() : TweenPtr()); }
    Sequence* Insert(float at, Tween* t) { return Insert(at, t ? t->shared_from_this() : TweenPtr()); }
    Sequence* AppendInterval(float seconds);
    Sequence* PrependInterval(float seconds);
    Sequence* AppendCallback(std::function<void()> fn);
    Sequence* InsertCallback(float at, std::function<void()> fn);

protected:
    void Capture() override {}
    void Apply(float eased, int loopIndex) override;
    void OnRestart() override;

private:
    struct Item {
        float m_fStart = 0;
        TweenPtr m_pTween;
        std::function<void()> m_fnCallback;
        bool m_bDone = false;
    };
    std::vector<Item> m_lstItems;
    float m_fLastStart = 0;
    double m_dSeqTime = 0;
    Item* Add(float at, TweenPtr t);
    void Adopt(const TweenPtr& t);
};

}  // namespace engine
