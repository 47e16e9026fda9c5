/*
 * Holds delayed callbacks, polled conditions and step sequences in one shared list and moves them
 * on in two passes, RunFrameWaits and RunEndOfFrame. Finished or cancelled entries are only
 * flagged during a pass; Merge erases them when it ends and brings in what was scheduled
 * meanwhile. A wait whose owner has gone is dropped without running its callback. A TimedSequence
 * is driven by the same list: Play adds an entry for it, and both passes call Advance.
 */
#include "engine/Waits.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {
namespace {

struct Wait {
    WaitId m_nId;
    enum class Kind { NextFrame, EndOfFrame, Seconds, Until, Sequence } m_eKind;
    ObjectRef<GameObject> m_owner;
    // Tells a wait that never had an owner from one whose owner has gone, since m_owner.Get() is
    // null in both cases.
    bool m_bHadOwner;
    int m_nFrame;  // frame it was scheduled on
    float m_fRemaining = 0;
    bool m_bRealtime = false;
    std::function<void()> m_fn;
    std::function<bool()> m_fnPoll;
    std::shared_ptr<TimedSequence> m_pSeq;
    bool m_bDone = false;
};

struct WaitState {
    std::vector<Wait> m_lstWaits;
    // Kept apart because growing m_lstWaits during a pass could reallocate it and leave the loop's
    // Wait reference dangling.
    std::vector<Wait> m_lstAdded;  // scheduled while running
    bool m_bRunning = false;
    WaitId m_nNext = 0;
};

WaitState& S() {
    static WaitState s;
    return s;
}

bool OwnerGone(const Wait& w) { return w.m_bHadOwner && !w.m_owner.Get(); }

WaitId Add(Wait w) {
    WaitState& s = S();
    w.m_nId = ++s.m_nNext;
    // Lets the frame pass hold back timed and next-frame waits on the frame that scheduled them.
    w.m_nFrame = Time::FrameCount();
    if (s.m_bRunning)
        s.m_lstAdded.push_back(std::move(w));
    else
        s.m_lstWaits.push_back(std::move(w));
    return s.m_nNext;
}

Wait Make(Wait::Kind k, GameObject* owner) {
    Wait w{};
    w.m_eKind = k;
    w.m_owner = owner;
    w.m_bHadOwner = owner != nullptr;
    return w;
}

// Call only after m_bRunning is cleared and the loop has ended, as it moves and erases elements.
// Waits that remain keep their scheduling order.
void Merge() {
    WaitState& s = S();
    for (auto& w : s.m_lstAdded) s.m_lstWaits.push_back(std::move(w));
    s.m_lstAdded.clear();
    s.m_lstWaits.erase(std::remove_if(s.m_lstWaits.begin(), s.m_lstWaits.end(), [](const Wait& w) { return w.m_bDone; }),
                       s.m_lstWaits.end());
}

}  // namespace

WaitId Waits::NextFrame(GameObject* owner, std::function<void()> cb) {
    Wait w = Make(Wait::Kind::NextFrame, owner);
    w.m_fn = std::move(cb);
    return Add(std::move(w));
}

WaitId Waits::EndOfFrame(GameObject* owner, std::function<void()> cb) {
    Wait w = Make(Wait::Kind::EndOfFrame, owner);
    w.m_fn = std::move(cb);
    return Add(std::move(w));
}

// Even with zero or negative seconds the callback doesn't run on the scheduling frame, because the
// frame check comes before the countdown.
WaitId Waits::After(GameObject* owner, float seconds, std::function<void()> cb, bool realtime) {
    Wait w = Make(Wait::Kind::Seconds, owner);
    w.m_fRemaining = seconds;
    w.m_bRealtime = realtime;
    w.m_fn = std::move(cb);
    return Add(std::move(w));
}

// There is no separate callback: the poll itself is the work, and the wait ends once it returns
// true.
WaitId Waits::Until(GameObject* owner, std::function<bool()> poll) {
    Wait w = Make(Wait::Kind::Until, owner);
    w.m_fnPoll = std::move(poll);
    return Add(std::move(w));
}

// Only flags the entry, so it can be called from a callback while a pass is walking the list.
void Waits::Cancel(WaitId id) {
    WaitState& s = S();
    for (auto* list : {&s.m_lstWaits, &s.m_lstAdded})
        for (auto& w : *list)
            if (w.m_nId == id) {
                w.m_bDone = true;
                // Advance tests this flag before each step, so a sequence cancelled from its own
                // callback stops there.
                if (w.m_pSeq) w.m_pSeq->m_bPlaying = false;
            }
}

// Waits made without an owner are skipped, so passing null doesn't cancel them.
void Waits::CancelAll(GameObject* owner) {
    WaitState& s = S();
    for (auto* list : {&s.m_lstWaits, &s.m_lstAdded})
        for (auto& w : *list)
            if (w.m_bHadOwner && w.m_owner.Get() == owner) {
                w.m_bDone = true;
                if (w.m_pSeq) w.m_pSeq->m_bPlaying = false;
            }
}

// Looks in both lists, so a wait scheduled by a callback counts as pending at once. An unknown id
// gives false.
bool Waits::IsPending(WaitId id) {
    WaitState& s = S();
    for (auto* list : {&s.m_lstWaits, &s.m_lstAdded})
        for (auto& w : *list)
            if (w.m_nId == id) return !w.m_bDone && !OwnerGone(w);
    return false;
}

int Waits::PendingCount() {
    int n = 0;
    WaitState& s = S();
    for (auto* list : {&s.m_lstWaits, &s.m_lstAdded})
        for (auto& w : *list)
            if (!w.m_bDone && !OwnerGone(w)) ++n;
    return n;
}

void Waits::RunFrameWaits() {
    WaitState& s = S();
    s.m_bRunning = true;
    int frame = Time::FrameCount();
    for (size_t i = 0; i < s.m_lstWaits.size(); ++i) {
        Wait& w = s.m_lstWaits[i];
        if (w.m_bDone) continue;
        if (OwnerGone(w)) {
            w.m_bDone = true;
            continue;
        }
        switch (w.m_eKind) {
            case Wait::Kind::NextFrame:
                if (frame > w.m_nFrame) {
                    // Flagged before the call, so the callback already sees its own wait as no
                    // longer pending.
                    w.m_bDone = true;
                    auto fn = std::move(w.m_fn);
                    if (fn) fn();
                }
                break;
            case Wait::Kind::Seconds:
                if (frame > w.m_nFrame) {
                    // With 0.5 seconds scheduled on frame 10 and deltas of 0.2, frames 11 and 12
                    // leave 0.3 and 0.1, and the callback runs on frame 13.
                    w.m_fRemaining -= w.m_bRealtime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
                    if (w.m_fRemaining <= 0) {
                        w.m_bDone = true;
                        auto fn = std::move(w.m_fn);
                        if (fn) fn();
                    }
                }
                break;
            case Wait::Kind::Until:
                if (w.m_fnPoll && w.m_fnPoll()) w.m_bDone = true;
                break;
            case Wait::Kind::Sequence: {
                // This copy keeps the sequence alive while its own callbacks run.
                auto seq = w.m_pSeq;
                seq->Advance(false);
                if (!seq->m_bPlaying) s.m_lstWaits[i].m_bDone = true;
                break;
            }
            case Wait::Kind::EndOfFrame: break;
        }
    }
    s.m_bRunning = false;
    Merge();
}

// Has no frame check, so a wait scheduled earlier in the frame runs at the end of that same frame.
// One scheduled by a callback in this pass is held until the next end-of-frame pass.
void Waits::RunEndOfFrame() {
    WaitState& s = S();
    s.m_bRunning = true;
    for (size_t i = 0; i < s.m_lstWaits.size(); ++i) {
        Wait& w = s.m_lstWaits[i];
        if (w.m_bDone) continue;
        if (OwnerGone(w)) {
            w.m_bDone = true;
            continue;
        }
        if (w.m_eKind == Wait::Kind::EndOfFrame) {
            w.m_bDone = true;
            auto fn = std::move(w.m_fn);
            if (fn) fn();
        } else if (w.m_eKind == Wait::Kind::Sequence) {
            auto seq = w.m_pSeq;
            seq->Advance(true);
            if (!seq->m_bPlaying) s.m_lstWaits[i].m_bDone = true;
        }
    }
    s.m_bRunning = false;
    Merge();
}

// The id counter carries on, so later waits don't reuse ids handed out before the clear.
void Waits::Clear() {
    S().m_lstWaits.clear();
    S().m_lstAdded.clear();
}

// ---- TimedSequence ----------------------------------------------------------------

std::shared_ptr<TimedSequence> TimedSequence::Create(GameObject* owner) {
    // Play calls shared_from_this, which needs the object to be owned by a shared_ptr from the
    // start.
    std::shared_ptr<TimedSequence> s(new TimedSequence(owner));
    s->m_bHadOwner = owner != nullptr;
    return s;
}

// Like the other builder methods, this only appends a step and returns the sequence for chaining;
// nothing runs until Play.
TimedSequence* TimedSequence::Interval(float seconds) {
    m_lstSteps.push_back({Step::Kind::Interval, seconds, {}, {}});
    return this;
}
TimedSequence* TimedSequence::Callback(std::function<void()> fn) {
    m_lstSteps.push_back({Step::Kind::Callback, 0, std::move(fn), {}});
    return this;
}
TimedSequence* TimedSequence::WaitFrame() {
    m_lstSteps.push_back({Step::Kind::Frame, 0, {}, {}});
    return this;
}
TimedSequence* TimedSequence::WaitEndOfFrame() {
    m_lstSteps.push_back({Step::Kind::EndOfFrame, 0, {}, {}});
    return this;
}
TimedSequence* TimedSequence::WaitUntil(std::function<bool()> poll) {
    m_lstSteps.push_back({Step::Kind::Until, 0, {}, std::move(poll)});
    return this;
}
TimedSequence* TimedSequence::SetLoops(int loops) {
    m_nLoops = loops;
    return this;
}
TimedSequence* TimedSequence::SetRealtime(bool realtime) {
    m_bRealtime = realtime;
    return this;
}

// Does nothing if already playing; otherwise starts again from the first step.
TimedSequence* TimedSequence::Play() {
    if (m_bPlaying) return this;
    m_bPlaying = true;
    m_bComplete = false;
    m_nIndex = 0;
    m_fElapsed = 0;
    m_bStepEntered = false;
    Wait w = Make(Wait::Kind::Sequence, m_owner.Get());
    // If the owner went away after Create, Make was given null and recorded no owner. Restoring
    // the flag lets the wait be dropped as orphaned.
    w.m_bHadOwner = m_bHadOwner;
    // The entry shares ownership, so a playing sequence lives on even if the caller keeps no
    // pointer to it.
    w.m_pSeq = shared_from_this();
    Add(std::move(w));
    // Leading callbacks run at once, like a sequence started this frame.
    Advance(false);
    return this;
}

// Leaves m_bComplete false; the list entry is flagged on the next pass.
void TimedSequence::Kill() { m_bPlaying = false; }

// Runs steps one after another until one has to wait. RunEndOfFrame passes true; Play and
// RunFrameWaits pass false.
void TimedSequence::Advance(bool endOfFrame) {
    if (!m_bPlaying) return;
    if (m_bHadOwner && !m_owner.Get()) {
        m_bPlaying = false;
        return;
    }
    int frame = Time::FrameCount();
    // The cap makes an endless loop of nothing but callbacks return to the caller; it resumes on
    // the next pass.
    for (int guard = 0; guard < 10000 && m_bPlaying; ++guard) {
        if (m_nIndex >= m_lstSteps.size()) {
            // The count is total runs: 3 drops to 2 and 1, restarting each time, then to 0 and
            // completes. A negative count repeats without end.
            if (m_nLoops < 0 || --m_nLoops > 0) {
                m_nIndex = 0;
                m_fElapsed = 0;
                m_bStepEntered = false;
                if (m_lstSteps.empty()) {
                    m_bPlaying = false;
                    return;
                }
                continue;
            }
            m_bPlaying = false;
            m_bComplete = true;
            return;
        }
        Step& st = m_lstSteps[m_nIndex];
        switch (st.m_eKind) {
            case Step::Kind::Callback:
                ++m_nIndex;
                if (st.m_fnCallback) st.m_fnCallback();
                continue;
            case Step::Kind::Interval:
                if (!m_bStepEntered) {
                    m_bStepEntered = true;
                    m_fElapsed = 0;
                    m_nEnterFrame = frame;
                    return;  // time counts from the next frame
                }
                // The end-of-frame pass must not add time, or each frame's delta would count
                // twice.
                if (endOfFrame) return;
                if (frame == m_nEnterFrame) return;
                m_fElapsed += m_bRealtime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
                // The small tolerance accepts a sum of deltas that rounding leaves just short. Any
                // overshoot is dropped, as the next interval starts from zero.
                if (m_fElapsed + 1e-6f < st.m_fSeconds) return;
                m_bStepEntered = false;
                ++m_nIndex;
                continue;
            case Step::Kind::Frame:
                if (!m_bStepEntered) {
                    m_bStepEntered = true;
                    m_nEnterFrame = frame;
                    return;
                }
                if (endOfFrame || frame == m_nEnterFrame) return;
                m_bStepEntered = false;
                ++m_nIndex;
                continue;
            case Step::Kind::EndOfFrame:
                // Reached in the frame pass, this waits for the same frame's end. Reached in the
                // end pass, it goes straight on, so two in a row both pass together.
                if (!endOfFrame) return;
                ++m_nIndex;
                continue;
            case Step::Kind::Until:
                // Polled when reached, then once a frame.
                if (endOfFrame && m_bStepEntered) return;
                m_bStepEntered = true;
                // An empty poll counts as met, so the sequence moves on at once.
                if (!st.m_fnPoll || st.m_fnPoll()) {
                    m_bStepEntered = false;
                    ++m_nIndex;
                    continue;
                }
                return;
        }
    }
}

}  // namespace engine
