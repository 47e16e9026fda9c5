#pragma once
// The reward window (window 120): presents a set of item rewards one after
// another, each for 1.5 s with a scale animation, then closes by itself. It
// only presents; the callers grant the rewards. Rewards added while a
// presentation runs join its queue (an item already queued takes the new
// amount); a loop count above 1 presents the same set again.
#include <functional>
#include <map>
#include <string>

#include "core/model/OrderedMap.h"
#include "core/ui/UIBase.h"
#include "engine/Math.h"
#include "engine/Render.h"
#include "engine/Tween.h"

namespace engine {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace core {

class UICommonReward : public UIBase {
public:
    using RewardMap = OrderedMap<int, double>;
    using RewardCountMap = OrderedMap<int, int>;

    static constexpr const char* kTweenKey = "itemScale";
    static constexpr float kGrowTime = 0.3f, kSettleTime = 0.2f, kHoldTime = 1.0f;

    engine::ObjectRef<engine::Image> _imgRewardAvatar;
    engine::ObjectRef<engine::Text> _txtRewardNum, _txtItemDesc;
    engine::ObjectRef<engine::GameObject> _groupReward;
    engine::ObjectRef<engine::Text> _txtTitle;
    engine::Vec3 _rewardInitVector{1, 1, 1};
    engine::TweenPtr _uiTween;
    RewardMap m_dicReward;  // still to present in this pass
    RewardMap m_dicCache;   // the whole set of the pass
    int _nLoopCount = 1;
    static inline UICommonReward* s_Instance = nullptr;
    engine::ObjectRef<engine::SkeletonAnimation> _skeeffectItemBg;
    RewardMap dicRewardDouble;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void BeginCollectReward(const RewardCountMap& rewards, int loopCount);
    void BeginCollectReward(const RewardMap& rewards, int loopCount);
    void OnClickButton_Close();

    // The item currently shown (0 before the first).
    int CurrentItemId() const { return m_nCurItemId; }
    // "x" + the amount in the general format with up to 15 significant digits.
    static std::string FormatAmount(double amount);
    static UICommonReward* GetInstance() { return s_Instance; }
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    void ShowNextReward();
    void PlayScale();
    void EndPass();
    int m_nCurItemId = 0;
    bool m_bStopping = false;
};

}  // namespace core
