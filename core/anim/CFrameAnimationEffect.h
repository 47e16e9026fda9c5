#pragma once
// A frame-by-frame picture sequence drawn into an interface image or a scene
// sprite: once, looping (with an optional pause between loops), or back and
// forth (m_bReverse). The end of a play is noticed on the first frame after
// the last picture was shown.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Render.h"

namespace engine {
class Image;
}

namespace core {

class CFrameAnimationEffect : public engine::Behaviour {
public:
    bool m_bLoadByFileName = false;
    std::vector<engine::SpritePtr> m_aryFrameSprites;
    engine::ObjectRef<engine::Image> _imgMain;
    engine::ObjectRef<engine::SpriteRenderer> _sprMain;
    bool m_bUI = true;  // true: draw into the interface image
    float m_fFrameInterval = 0.1f;
    float m_fTimeCount = 0;
    bool m_bPlaying = false;
    int m_nFrameIndex = 0;
    bool m_bLoop = false;
    bool m_bReverse = false;  // play back and forth
    bool m_bCurDir = true;    // true: forward
    float m_fLoopInterval = 0;
    bool m_bWaiting = false;
    float m_fWaitingTimeCount = 0;
    bool m_bPlayAuto = false;
    int m_nLoopTimes = 0;  // completed plays
    bool m_bHideWhenEnd = true;
    int m_nId = 0;

    // Starts a play; only bLoop is used (the pause between loops is
    // m_fLoopInterval, the object is hidden at the end per m_bHideWhenEnd).
    void BeginPlay(bool bLoop, float fLoopInterval = 0, bool bDestroyWhenEnd = false);
    void SetFrame(int i);
    void SetVisible(bool b);
    void SetColor(float r, float g, float b, float a);
    void SetFrameAnimationEffect(float r, float g, float b, float a);
    void SetFrameInterval(float f) { m_fFrameInterval = f; }
    void SetReverse(bool b) { m_bReverse = b; }
    void SetId(int id) { m_nId = id; }
    int GetId() const { return m_nId; }
    int GetTotalFrameCount() const { return (int)m_aryFrameSprites.size(); }
    int GetLoopTimes() const { return m_nLoopTimes; }
    void SetLoopTimes(int n) { m_nLoopTimes = n; }
    bool isEnd() const { return !m_bPlaying; }
    void BeginLoopInterval();
    void EndLoopInterval();
    // The picture shown last (-1 before the first).
    int ShownFrame() const { return m_nShownFrame; }

    void Start() override;
    void Update() override;

    static constexpr const char* kFileFolder = "Res/DailyTask/CanCollect/";

private:
    bool Forward() const { return !m_bReverse || m_bCurDir; }
    void StartPlay();
    void Step();
    void EndPlay();
    int m_nShownFrame = -1;
};

}  // namespace core
