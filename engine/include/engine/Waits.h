#pragma once
// Waits and timed sequences owned by an object: cancelled when the owner is
// destroyed (or explicitly). Run by the frame loop after Update (next frame,
// seconds, sequences) and at the end of the frame (end-of-frame waits).
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

using WaitId = int;

class TimedSequence;

class Waits {
public:
    // Callback on the next frame (after that frame's Update).
    static WaitId NextFrame(GameObject* owner, std::function<void()> cb);
    // Callback at the end of the current frame (after rendering data is final).
    static WaitId EndOfFrame(GameObject* owner, std::function<void()> cb);
    // Callback after seconds of scaled (or real) time.
    static WaitId After(GameObject* owner, float seconds, std::function<void()> cb, bool realtime = false);
    // Callback every frame until it returns true.
    static WaitId Until(GameObject* owner, std::function<bool()> pollEachFrame);
    static void Cancel(WaitId id);
    static void CancelAll(GameObject* owner);
    static bool IsPending(WaitId id);
    static int PendingCount();

    // Frame loop.
    static void RunFrameWaits();
    static void RunEndOfFrame();
    static void Clear();
};

// A chain of steps run in order: intervals, callbacks, frame waits, polls.
//   TimedSequence::Create(owner)->Interval(0.5f)->Callback(fn)->Play();
class TimedSequence : public std::enable_shared_from_this<TimedSequence> {
public:
    static std::shared_ptr<TimedSequence> Create(GameObject* owner);
    TimedSequence* Interval(float seconds);
    TimedSequence* Callback(std::function<void()> fn);
    TimedSequence* WaitFrame();
    TimedSequence* WaitEndOfFrame();
    TimedSequence* WaitUntil(std::function<bool()> poll);
    TimedSequence* SetLoops(int loops);  // -1 = forever
    TimedSequence* SetRealtime(bool realtime);
    TimedSequence* Play();
    void Kill();
    bool IsPlaying() const { return m_bPlaying; }
    bool IsComplete() const { return m_bComplete; }

    // Internal step record.
    struct Step {
        enum class Kind { Interval, Callback, Frame, EndOfFrame, Until } m_eKind;
        float m_fSeconds = 0;
        std::function<void()> m_fnCallback;
        std::function<bool()> m_fnPoll;
    };

private:
    friend class Waits;
    explicit TimedSequence(GameObject* owner) : m_owner(owner) {}
    void Advance(bool endOfFrame);
    ObjectRef<GameObject> m_owner;
    bool m_bHadOwner = false;
    std::vector<Step> m_lstSteps;
    size_t m_nIndex = 0;
    float m_fElapsed = 0;
    int m_nLoops = 1;
    bool m_bRealtime = false;
    bool m_bPlaying = false;
    bool m_bComplete = false;
    bool m_bStepEntered = false;
    int m_nEnterFrame = 0;
};

}  // namespace engine
