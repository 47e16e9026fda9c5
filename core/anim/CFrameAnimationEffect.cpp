/*
 * Steps an index through a list of pictures and shows one per interval. StartPlay picks the first
 * index from the direction, Step shows and advances, and EndPlay either starts again, begins the
 * pause between loops or stops. Update drives either the pause or the play, never both in one
 * frame.
 */
#include "core/anim/CFrameAnimationEffect.h"

#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/UI.h"

namespace core {

void CFrameAnimationEffect::Start() {
    if (m_bLoadByFileName) {
        // The size of the list decides how many pictures are loaded, so it must be set beforehand;
        // file names count from 1, so entry 0 takes "1".
        for (size_t i = 0; i < m_aryFrameSprites.size(); ++i)
            m_aryFrameSprites[i] = engine::Resources::LoadSprite(kFileFolder + std::to_string(i + 1));
    }
    if (m_bPlayAuto) BeginPlay(m_bLoop);
}

void CFrameAnimationEffect::BeginPlay(bool bLoop, float, bool) {
    SetVisible(true);
    m_bLoop = bLoop;
    m_bWaiting = false;
    StartPlay();
}

void CFrameAnimationEffect::StartPlay() {
    m_bPlaying = true;
    int count = (int)m_aryFrameSprites.size();
    m_nFrameIndex = (m_bReverse && !m_bCurDir) ? count - 1 : 0;
    // A full interval is filled in so that the Step below shows the first picture at once.
    m_fTimeCount = m_fFrameInterval;
    Step();
}

void CFrameAnimationEffect::Update() {
    if (m_bWaiting) {
        m_fWaitingTimeCount += engine::Time::DeltaTime();
        if (m_fWaitingTimeCount >= m_fLoopInterval) EndLoopInterval();
        return;
    }
    if (m_bPlaying) Step();
}

void CFrameAnimationEffect::Step() {
    // This check must stay first: with an empty list, a loop without a pause would have EndPlay,
    // StartPlay and Step call each other without end.
    if (m_aryFrameSprites.empty()) {
        engine::Log::Error("error, m_aryFrameSprites == null");
        return;
    }
    int count = (int)m_aryFrameSprites.size();
    bool forward = Forward();
    // The index has left the list: with 3 pictures that is 3 going forward, or -1 going backward.
    if ((forward && m_nFrameIndex >= count) || (!forward && m_nFrameIndex < 0)) {
        ++m_nLoopTimes;
        EndPlay();
        return;
    }
    m_fTimeCount += engine::Time::DeltaTime();
    if (m_fTimeCount >= m_fFrameInterval) {
        m_fTimeCount = 0;
        SetFrame(m_nFrameIndex);
        m_nFrameIndex += forward ? 1 : -1;
    }
}

void CFrameAnimationEffect::EndPlay() {
    m_bPlaying = false;
    // Flipped after every play, but it affects the order only when m_bReverse is set.
    m_bCurDir = !m_bCurDir;
    if (m_bLoop) {
        if (m_fLoopInterval > 0)
            BeginLoopInterval();
        else
            StartPlay();
        return;
    }
    if (m_bHideWhenEnd) SetVisible(false);
}

void CFrameAnimationEffect::BeginLoopInterval() {
    // m_bPlaying is already false here, so isEnd() returns true during the pause.
    m_bWaiting = true;
    m_fWaitingTimeCount = 0;
}

void CFrameAnimationEffect::EndLoopInterval() {
    m_bWaiting = false;
    m_fWaitingTimeCount = 0;
    StartPlay();
}

void CFrameAnimationEffect::SetFrame(int i) {
    if (i < 0 || i >= (int)m_aryFrameSprites.size()) return;
    m_nShownFrame = i;
    const engine::SpritePtr& spr = m_aryFrameSprites[i];
    if (m_bUI) {
        if (engine::Image* img = _imgMain.Get()) img->SetSprite(spr);
    } else if (engine::SpriteRenderer* sr = _sprMain.Get()) {
        sr->m_pSprite = spr;
    }
}

void CFrameAnimationEffect::SetVisible(bool b) {
    if (engine::GameObject* go = gameObject()) go->SetActive(b);
}

void CFrameAnimationEffect::SetColor(float r, float g, float b, float a) {
    if (engine::SpriteRenderer* sr = _sprMain.Get()) sr->m_color = {r, g, b, a};
}

// Tints both possible targets, whatever m_bUI says; a target that is not set is skipped.
void CFrameAnimationEffect::SetFrameAnimationEffect(float r, float g, float b, float a) {
    if (engine::Image* img = _imgMain.Get()) img->m_color = {r, g, b, a};
    SetColor(r, g, b, a);
}

}  // namespace core
