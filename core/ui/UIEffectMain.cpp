/*
 * Shows one group of animations at a time, chosen by using the effect type as an index into
 * m_aryGroups. PlayEffect switches the group on, starts its animations and sets m_fTotalTime,
 * which Update counts down by the frame time. When it runs out, EndEffect hides the layer and
 * calls UseUfoRewardLoop; CloseUIEffectMain hides it without that call.
 */
#include "core/ui/UIEffectMain.h"

#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/services/ResourceManager.h"
#include "engine/Effects.h"
#include "core/seams/ProgressionSeam.h"
#include "engine/Time.h"
#include "engine/UI.h"

namespace core {

namespace {
// Falls back to planet 1 while the models or the user data do not exist yet.
int CurrentPlanetId() {
    Models* m = Models::GetInstance();
    const auto& user = m ? m->GetUserInfo() : nullptr;
    return user ? user->GetCurPlanetId() : 1;
}
}  // namespace

void UIEffectMain::HideAll() {
    for (auto& ref : m_aryGroups)
        if (engine::GameObject* g = ref.Get()) g->SetActive(false);
}

// Starting an effect during another replaces it: the old group is hidden and the remaining time
// overwritten, so EndEffect runs once for both. The sprite matters for ufo_gain alone; the other
// effects ignore it.
void UIEffectMain::PlayEffect(Def::eUIEffectType eType, float fTotalTime, engine::SpritePtr sprite) {
    m_eType = eType;
    HideAll();
    int index = (int)eType;
    // The range check covers types without an entry, and the null check covers the empty entry of
    // none; in both cases the layer opens with no group active.
    if (index >= 0 && index < (int)m_aryGroups.size())
        if (engine::GameObject* g = m_aryGroups[index].Get()) g->SetActive(true);
    SetVisible(true, false);
    SetAsFirstSibling();
    // Update ignores values of zero or less, so an effect started with such a time does not end by
    // itself.
    m_fTotalTime = fTotalTime;
    switch (eType) {
        case Def::eUIEffectType::speed_up:
            for (auto* s : {_skeleJiaSu1.Get(), _skeleJiaSu2.Get()})
                if (s) s->PlayAnimation("jiashu", false);
            break;
        case Def::eUIEffectType::collect_coins: {
            for (auto* s : {_skeleCollectCoins1.Get(), _skeleCollectCoins2.Get()})
                if (s) s->PlayAnimation("animation", false);
            if (engine::SkeletonAnimation* s = _skeleCollectCoins2.Get()) {
                ResourceManager* rm = ResourceManager::GetInstance();
                // Gives the second skeleton the coin of the current planet; without a
                // ResourceManager it keeps the texture it has.
                if (rm) s->SetTexture(rm->GetCoinSpriteByPlanetId(CurrentPlanetId(), false));
            }
            break;
        }
        case Def::eUIEffectType::ufo_gain:
            Progression().BeginUfoGain(_UfoGainEffect.Get(), sprite);
            break;
        default: break;
    }
}

void UIEffectMain::OpenUIEffectMain() {
    SetVisible(true, false);
    SetAsFirstSibling();
}

void UIEffectMain::CloseUIEffectMain() {
    SetVisible(false, false);
    m_eType = Def::eUIEffectType::none;
}

void UIEffectMain::Update() {
    // Zero or less means idle, which also keeps EndEffect from running twice. From 0.5 with frames
    // of 0.2 s the value goes 0.3, 0.1, -0.1: the third frame ends the effect and later ones
    // return here.
    if (m_fTotalTime <= 0) return;
    m_fTotalTime -= engine::Time::DeltaTime();
    if (m_fTotalTime <= 0) EndEffect();
}

void UIEffectMain::EndEffect() {
    m_eType = Def::eUIEffectType::none;
    SetVisible(false, false);
    // Called last, after the type and visibility are reset, so an effect started from within this
    // call would not be hidden again.
    Progression().UseUfoRewardLoop();
}

engine::GameObject* UIEffectMain::BuildTemplate(engine::GameObject* parent) {
    using engine::Color;
    using engine::UIFactory;
    UIEffectMain* w = BuildWindow<UIEffectMain>("UI_Effect_Main", "UIEffectMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    auto skeleton = [](engine::GameObject* parent, const char* name, engine::Vec2 pos) {
        engine::GameObject* go = UIFactory::CreateRect(name, parent, pos, {600, 600});
        auto* s = go->AddComponent<engine::SkeletonAnimation>();
        s->m_vSize = {6, 6};
        s->m_bVisible = true;
        return s;
    };
    // Four entries for indexes 0 to 3, which must match the enum values. A further effect needs a
    // larger size, a group stored here and, if it has animations to start, a case in PlayEffect.
    w->m_aryGroups.resize(4);
    // Index 0 (none) has no group.
    engine::GameObject* speed = CreateStretchedChild("GroupSpeedUp", c);
    w->_skeleJiaSu1 = skeleton(speed, "SkeJiaSu1", {0, 400});
    w->_skeleJiaSu2 = skeleton(speed, "SkeJiaSu2", {0, -400});
    w->m_aryGroups[1] = speed;
    engine::GameObject* coins = CreateStretchedChild("GroupCollectCoins", c);
    w->_skeleCollectCoins1 = skeleton(coins, "SkeCollectCoins1", {0, 200});
    w->_skeleCollectCoins2 = skeleton(coins, "SkeCollectCoins2", {0, 0});
    w->m_aryGroups[2] = coins;
    engine::GameObject* ufo = CreateStretchedChild("GroupUfoGain", c);
    w->_UfoGainEffect = CreateStretchedChild("UfoGainEffect", ufo);
    w->m_aryGroups[3] = ufo;
    for (auto& g : w->m_aryGroups)
        if (g.Get()) g.Get()->SetActive(false);
    return w->gameObject();
}

}  // namespace core
