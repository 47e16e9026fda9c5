/*
 * Moves coins across the interface: UICoinBurst prepares a batch and each UIFlyingCoin then steers
 * itself frame by frame. Play finds the burst component on the root window, which takes coins from
 * the resource manager and gives each its targets and accelerations before BeginFly releases it.
 * Update integrates the motion until the end point is met, and Arrive hands the coin back and
 * tells the window manager. The status field is the switch: a coin with a negative status ignores
 * Update, so a pooled coin stays still.
 */
#include "core/ui/UIFlyingCoin.h"

#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/services/AudioManager.h"
#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIRoot.h"
#include "engine/Time.h"
#include "engine/UI.h"

namespace core {

namespace {

// Falls back to planet 1 when there is no model or player record, so a burst can still ask for a
// coin sprite.
int CurrentPlanetId() {
    Models* m = Models::GetInstance();
    const auto& user = m ? m->GetUserInfo() : nullptr;
    return user ? user->GetCurPlanetId() : 1;
}

void PlaySE(AudioManager::eSE id) {
    if (AudioManager* a = AudioManager::GetInstance()) a->PlaySE(id);
}

}  // namespace

// ---- UIFlyingCoin ---------------------------------------------------------------

bool UIFlyingCoin::AxisReached(float pos, float target, float velocity) {
    if (velocity > 0) return target <= pos;
    if (velocity < 0) return target >= pos;
    // Zero velocity counts as reached, so in the first phase an axis with no distance to cover
    // does not hold back the other.
    return true;
}

engine::Image* UIFlyingCoin::Img() {
    // A copy from the pool template must draw into its own image.
    engine::Image* img = _imgMain.Get();
    if (!img || img->gameObject() != gameObject()) {
        // The image found is stored again, so a copy searches only once. Without a game object or
        // Image the result is null and SetSpr does nothing.
        img = gameObject() ? gameObject()->GetComponent<engine::Image>() : nullptr;
        _imgMain = img;
    }
    return img;
}

void UIFlyingCoin::SetSpr(engine::SpritePtr sprite) {
    if (engine::Image* img = Img()) img->SetSprite(std::move(sprite));
}

void UIFlyingCoin::SetPos(engine::Vec3 pos) { GetTransform().SetPosition(pos); }

engine::Vec3 UIFlyingCoin::GetPos() const { return GetTransform().Position(); }

// Call this after the targets and accelerations are set, because status 0 lets the next Update
// move the coin. Clearing the velocity matters for a reused coin, which would otherwise keep the
// speed of its last flight.
void UIFlyingCoin::BeginFly() {
    m_nStatus = 0;
    m_vecVelocity = {0, 0};
}

void UIFlyingCoin::Update() {
    if (m_nStatus < 0) return;
    float dt = engine::Time::DeltaTime();
    vecTempPos = GetPos();
    if (m_nStatus == 0) {
        m_vecVelocity = m_vecVelocity + m_vecSession0_A * dt;
        vecTempPos.x += m_vecVelocity.x * dt;
        vecTempPos.y += m_vecVelocity.y * dt;
        vecTempPos.z = 0;
        SetPos(vecTempPos);
        // Both axes must have passed the middle point. The coin is not snapped to it: the second
        // phase starts from wherever this step ended, again from rest.
        if (AxisReached(vecTempPos.x, m_vecSession0End.x, m_vecVelocity.x) &&
            AxisReached(vecTempPos.y, m_vecSession0End.y, m_vecVelocity.y)) {
            m_nStatus = 1;
            m_vecVelocity = {0, 0};
        }
        return;
    }
    m_vecVelocity = m_vecVelocity + m_vecSession1_A * dt;
    vecTempPos.x += m_vecVelocity.x * dt;
    vecTempPos.y += m_vecVelocity.y * dt;
    // The flight ends as soon as either axis has reached its end value.
    bool endX = m_vecVelocity.x != 0 && AxisReached(vecTempPos.x, m_vecEndPos.x, m_vecVelocity.x);
    // The velocity test is needed because AxisReached calls a resting axis reached; a coin with
    // only x left to travel would otherwise finish at once.
    bool endY = m_vecVelocity.y != 0 && AxisReached(vecTempPos.y, m_vecEndPos.y, m_vecVelocity.y);
    // Covers a middle point equal to the end point: with no acceleration neither axis test could
    // come true, and the coin would hang there.
    bool still = m_vecVelocity.x == 0 && m_vecVelocity.y == 0 && m_vecSession1_A.x == 0 && m_vecSession1_A.y == 0;
    if (endX || endY || still) {
        vecTempPos = m_vecEndPos;
        SetPos(vecTempPos);
        Arrive();
        return;
    }
    SetPos(vecTempPos);
}

void UIFlyingCoin::Arrive() {
    // Made idle before it is handed back, so Update cannot move it further or count the same
    // arrival twice.
    m_nStatus = -1;
    engine::GameObject* go = gameObject();
    if (ResourceManager* rm = ResourceManager::GetInstance())
        rm->DeleteFlyingCoin(go);
    else if (go)
        go->SetActive(false);
    if (UIManager* mgr = UIManager::GetInstance()) mgr->OnFlyingCoinEnd();
    ++s_nArrivalCount;
    if (s_nArrivalCount >= kArrivalsPerSound) {
        PlaySE(AudioManager::eSE::e_small_coin);
        s_nArrivalCount = 0;
    }
}

engine::GameObject* UIFlyingCoin::BuildTemplate(engine::GameObject* parent) {
    engine::Image* img = engine::UIFactory::CreateImage("UIFlyingCoin", parent, {0, 0}, {64, 64}, engine::Color::White());
    img->m_bRaycastTarget = false;
    auto* coin = img->gameObject()->AddComponent<UIFlyingCoin>();
    coin->_imgMain = img;
    img->gameObject()->SetActive(false);
    return img->gameObject();
}

// ---- UICoinBurst ----------------------------------------------------------------

UICoinBurst* UICoinBurst::Get() {
    UIManager* mgr = UIManager::GetInstance();
    UIRoot* root = mgr ? mgr->GetUIRoot() : nullptr;
    if (!root || !root->gameObject()) return nullptr;
    if (auto* b = root->gameObject()->GetComponent<UICoinBurst>()) return b;
    return root->gameObject()->AddComponent<UICoinBurst>();
}

void UICoinBurst::Play(engine::Vec3 posStart, engine::Vec3 posEnd, engine::Vec3 posLeft, engine::Vec3 posRight) {
    if (UICoinBurst* b = Get()) b->PlayCoinFlyAnimation(posStart, posEnd, posLeft, posRight);
}

engine::GameObject* UICoinBurst::CoinContainer() const {
    if (auto* root = gameObject()->GetComponent<UIRoot>())
        if (engine::GameObject* c = root->_containerFlyingCoins.Get()) return c;
    return gameObject();
}

// Without a resource manager a new coin is built on each call, and Arrive then only deactivates
// it.
engine::GameObject* UICoinBurst::NewCoin(engine::GameObject* container) {
    ResourceManager* rm = ResourceManager::GetInstance();
    if (!rm) {
        engine::GameObject* go = UIFlyingCoin::BuildTemplate(container);
        go->SetActive(true);
        return go;
    }
    // Without a coin template from the scene, the pool copies one of ours.
    if (!rm->m_preFlyingCoin.Get()) rm->m_preFlyingCoin = UIFlyingCoin::BuildTemplate(container);
    return rm->NewFlyingCoin();
}

void UICoinBurst::PlayCoinFlyAnimation(engine::Vec3 posStart, engine::Vec3 posEnd, engine::Vec3 posLeft,
                                       engine::Vec3 posRight) {
    m_vecCoinFlyStartPos = {posStart.x, posStart.y};
    m_vecCoinFlyEndPos = {posEnd.x, posEnd.y};
    vecTempPosLeft = posLeft;
    vecTempPosRight = posRight;
    PlaySE(AudioManager::eSE::e_bank);
    engine::SpritePtr spr;
    if (ResourceManager* rm = ResourceManager::GetInstance()) spr = rm->GetCoinSpriteByPlanetId(CurrentPlanetId(), false);
    engine::GameObject* container = CoinContainer();
    for (int i = 0; i < kCoinCount; ++i) {
        engine::GameObject* go = NewCoin(container);
        if (!go) continue;
        UIFlyingCoin* coin = go->GetComponent<UIFlyingCoin>();
        if (!coin) continue;
        coin->SetSpr(spr);
        go->SetParent(container, false);
        go->GetTransform().SetLocalScale({1, 1, 1});
        engine::Vec2 start = m_vecCoinFlyStartPos;
        coin->SetPos({start.x, start.y, 0});
        coin->m_vecStartPos = {start.x, start.y, 0};
        engine::Vec2 mid{OrbelMath::GetRandomValue(posLeft.x, posRight.x), OrbelMath::GetRandomValue(posLeft.y, posRight.y)};
        coin->m_vecSession0End = mid;
        coin->m_vecEndPos = {m_vecCoinFlyEndPos.x, m_vecCoinFlyEndPos.y, 0};
        // With the default times the first leg lasts 0.5 to 1 s and the second 1.5 to 3 s, so the
        // coins spread out and land at different moments.
        float t0 = OrbelMath::GetRandomValue(m_fSession0Time, m_fSession0Time * 2);
        float t1 = OrbelMath::GetRandomValue(m_fSession1Time, m_fSession1Time * 2);
        coin->m_fSession0_Time = t0;
        coin->m_fSession1_Time = t1;
        // From rest, distance is a * t * t / 2, hence a = 2 * distance / (t * t). For 100 units in
        // 0.5 s that is 100 * 2 / 0.25 = 800. Both axes share t, so each leg is a straight line; t
        // must not be zero.
        coin->m_vecSession0_A = (mid - start) * (2.0f / (t0 * t0));
        coin->m_vecSession1_A = (m_vecCoinFlyEndPos - mid) * (2.0f / (t1 * t1));
        coin->BeginFly();
    }
}

}  // namespace core
