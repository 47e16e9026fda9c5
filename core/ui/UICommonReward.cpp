/*
 * Presents queued rewards one at a time, driven by tween completion rather than by Update.
 * BeginCollectReward fills m_dicReward, which ShowNextReward drains from the front, and
 * m_dicCache, which keeps the set for a repeat. PlayScale animates the current item and its
 * completion calls ShowNextReward again; an empty queue leads to EndPass, which either feeds the
 * cache back in or leaves the window closed.
 */
#include "core/ui/UICommonReward.h"

#include <cstdio>

#include "core/config/Configures.h"
#include "core/ui/UICommonConfirm.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/UI.h"

#include "core/services/AudioManager.h"
#include "core/services/ResourceManager.h"

namespace core {

namespace {

engine::SpritePtr ItemIcon(int itemId) { return ResourceManager::GetItemIconSpriteById(itemId); }

}  // namespace

void UICommonReward::Awake() { s_Instance = this; }

// The comparison keeps an old instance from clearing the pointer after a newer one has registered
// in Awake.
void UICommonReward::OnDestroy() {
    if (s_Instance == this) s_Instance = nullptr;
}

void UICommonReward::Start() {
    UIBase::Start();
    // PlayScale multiplies this rest scale and restores it afterwards, so it has to be read before
    // an animation changes the group.
    if (engine::GameObject* g = _groupReward.Get()) _rewardInitVector = g->GetTransform().LocalScale();
    if (engine::Text* t = _txtTitle.Get()) t->SetText(Configures::GetInfo(10114));
}

// 1500 gives "x1500" and 0.1 + 0.2 gives "x0.3", but 1e15 needs 16 digits and comes out as
// "x1e+15".
std::string UICommonReward::FormatAmount(double amount) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", amount);
    return std::string("x") + buf;
}

void UICommonReward::BeginCollectReward(const RewardCountMap& rewards, int loopCount) {
    dicRewardDouble.clear();
    for (const auto& [id, count] : rewards) dicRewardDouble.Set(id, (double)count);
    RewardMap copy = dicRewardDouble;
    BeginCollectReward(copy, loopCount);
}

void UICommonReward::BeginCollectReward(const RewardMap& rewards, int loopCount) {
    // Leaves before the ad or the window is shown, so a count of zero or less queues nothing.
    if (loopCount <= 0) return;
    UIMRecAds::Show();
    SetVisible(true, false);
    SetAsLastSibling();
    _nLoopCount = loopCount;
    // Must be read before the loop fills the queue. The item on display has already left the
    // queue, so during the last item this is true as well: ShowNextReward then runs at once and
    // PlayScale cuts that item short.
    bool wasEmpty = m_dicReward.empty();
    for (const auto& [id, amount] : rewards) {
        m_dicReward.Set(id, amount);
        m_dicCache.Set(id, amount);
    }
    engine::Log::Info("=========BeginCollectReward:");
    if (wasEmpty) ShowNextReward();
}

void UICommonReward::ShowNextReward() {
    if (m_dicReward.empty()) {
        EndPass();
        return;
    }
    // A copy of the entry, because Remove takes the original out of the map while id and amount
    // are still needed below.
    auto first = *m_dicReward.begin();
    m_dicReward.Remove(first.first);
    m_nCurItemId = first.first;
    if (engine::Image* img = _imgRewardAvatar.Get()) {
        img->SetSprite(ItemIcon(first.first));
        if (img->GetSprite()) img->SetNativeSize();
        UIManager::SetImagePreferSize(img);
    }
    if (engine::Text* t = _txtRewardNum.Get()) t->SetText(FormatAmount(first.second));
    if (engine::Text* t = _txtItemDesc.Get()) {
        // An item without a config row gets an empty text, which also wipes the description of the
        // previous item.
        const ItemCfg* row = Configures::item.Find(first.first);
        t->SetText(row ? row->desc : "");
    }
    // Each reward comes out of its box.
    AudioManager::Play(AudioManager::eSE::e_open_box);
    PlayScale();
}

void UICommonReward::PlayScale() {
    engine::GameObject* grp = _groupReward.Get();
    if (!grp) grp = gameObject();
    if (_uiTween && _uiTween->IsActive() && !_uiTween->IsComplete()) {
        // The stopped presentation jumps to its end but must not present the
        // next reward itself: this call presents it, so no reward is skipped
        // and no second presentation chain starts.
        engine::TweenPtr running = _uiTween;
        // Cleared before Kill so that the completion callback no longer finds itself in _uiTween;
        // the local running keeps the tween alive through the call.
        _uiTween.reset();
        m_bStopping = true;
        running->Kill(true);
        m_bStopping = false;
        engine::Log::Info("stop behavior.");
    }
    engine::Vec3 s = _rewardInitVector;
    engine::ObjectRef<engine::GameObject> ref(grp);
    auto write = [ref](engine::Vec3 v) {
        if (engine::GameObject* g = ref.Get()) g->GetTransform().SetLocalScale(v);
    };
    auto seq = engine::Sequence::Create(grp);
    seq->Append(engine::Tween::Value(grp, s * 1.5f, s * 2.3f, kGrowTime, write)->SetEase(engine::Ease::OutCubic));
    seq->Append(engine::Tween::Value(grp, s * 2.3f, s * 2.0f, kSettleTime, write)->SetEase(engine::Ease::Linear));
    // Equal start and end values make this a pure wait at double size.
    seq->Append(engine::Tween::Value(grp, s * 2.0f, s * 2.0f, kHoldTime, write)->SetEase(engine::Ease::Linear));
    seq->SetId(kTweenKey);
    // A raw pointer used just for comparison; capturing seq in its own callback would make the
    // sequence own itself.
    engine::Tween* self = seq.get();
    seq->OnComplete([this, ref, self] {
        // Released before ShowNextReward, whose PlayScale would otherwise meet this sequence in
        // _uiTween and might try to stop it.
        if (_uiTween.get() == self) _uiTween.reset();
        if (engine::GameObject* g = ref.Get()) g->GetTransform().SetLocalScale(_rewardInitVector);
        if (m_bStopping) return;
        ShowNextReward();
        engine::Log::Info("animation scale completed");
    });
    _uiTween = seq;
}

void UICommonReward::EndPass() {
    SetVisible(false, true);
    UIMRecAds::Hide();
    --_nLoopCount;
    if (_nLoopCount <= 0) {
        m_dicCache.clear();
        m_dicReward.clear();
        return;
    }
    // BeginCollectReward writes to m_dicCache while it iterates its argument, so it gets a copy.
    // With two items and a loop count of 2, the first pass ends here with the count at 1 and both
    // items are queued again; the second pass brings it to 0 and stops above.
    RewardMap copy = m_dicCache;
    m_dicCache.clear();
    BeginCollectReward(copy, _nLoopCount);
    engine::Log::Info("=========EndCollectReward");
}

void UICommonReward::OnClickButton_Close() {
    SetVisible(false, true);
    // With both sets empty, a completion that still arrives has no item to present and no set to
    // repeat.
    m_dicReward.clear();
    m_dicCache.clear();
    UIMRecAds::Hide();
}

engine::GameObject* UICommonReward::BuildTemplate(engine::GameObject* parent) {
    using engine::Color;
    using engine::TextAnchor;
    using engine::UIFactory;
    UICommonReward* w = BuildWindow<UICommonReward>("UI_CommonReward_Main", "UICommonReward", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    CreateBackdrop(c, 0.7f);
    w->_txtTitle = UIFactory::CreateText("TxtTitle", c, {0, 520}, {1000, 120}, "", 72, TextAnchor::MiddleCenter,
                                         Color::FromRgb(0xFFD75A));
    engine::GameObject* grp = UIFactory::CreateRect("GroupReward", c, {0, 80}, {200, 200});
    w->_imgRewardAvatar = UIFactory::CreateImage("ImgRewardAvatar", grp, {0, 0}, {120, 120}, Color::White());
    w->_txtRewardNum = UIFactory::CreateText("TxtRewardNum", grp, {0, -90}, {300, 50}, "", 28, TextAnchor::MiddleCenter);
    // Icon and amount scale together as children of this group, while title, description and
    // button stay still. At a rest scale of 1 the 120-unit icon box is held at 240.
    w->_groupReward = grp;
    w->_txtItemDesc = UIFactory::CreateText("TxtItemDesc", c, {0, -300}, {900, 200}, "", 40, TextAnchor::MiddleCenter);
    engine::Button* close = UIFactory::CreateButton("BtnClose", c, {0, -560}, {360, 120}, Color::FromRgb(0x3C9A50), Configures::GetInfo(10069), 44);
    SkinButton(close, "Res/Common/green_button_bg");
    close->eventOnClick.Subscribe([w] { w->OnClickButton_Close(); });
    return w->gameObject();
}

}  // namespace core
