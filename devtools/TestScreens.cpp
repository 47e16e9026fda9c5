/*
 * Builds and runs the developer panel's tests: a mock full-screen ad with a countdown, a batch of
 * sprite objects, a payment message, a background browser and a pass through a 2D trigger.
 * TestScreens holds the entry points. Object references kept in function-local statics let it find
 * what an earlier call made, and it builds anew when a reference gives null. The ad and the
 * browser share one canvas. The browser draws on the field's own renderers, so closing it asks the
 * field to set its scene again.
 */
#include "devtools/TestScreens.h"

#if LOOPLINE_DEV_TOOLS

#include <cstdio>

#include "core/config/Configures.h"
#include "core/config/ItemCfg.h"
#include "core/config/StoreCfg.h"
#include "core/services/NotificationCenter.h"
#include "devtools/Cheat.h"
#include "field/QuorvSceneManager.h"
#include "world/District.h"
#include "world/MapManager.h"
#include "world/Planet.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/Waits.h"
#include "engine/UI.h"

namespace devtools {

using engine::Color;
using engine::GameObject;
using engine::UIFactory;

namespace {

engine::ObjectRef<GameObject>& CanvasRef() {
    static engine::ObjectRef<GameObject> s_ref;
    return s_ref;
}
engine::ObjectRef<UIAdsTest>& AdsRef() {
    static engine::ObjectRef<UIAdsTest> s_ref;
    return s_ref;
}
engine::ObjectRef<OptimizeTest>& OptimizeRef() {
    static engine::ObjectRef<OptimizeTest> s_ref;
    return s_ref;
}
engine::ObjectRef<TestSceneManager>& SceneTestRef() {
    static engine::ObjectRef<TestSceneManager> s_ref;
    return s_ref;
}

engine::Button* SmallButton(const std::string& name, GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                            const std::string& caption) {
    return UIFactory::CreateButton(name, parent, pos, size, Color::FromRgb(0x2F6FD6), caption, 36);
}

}  // namespace

// ---- UIAdsTest ------------------------------------------------------------------------------

UIAdsTest* UIAdsTest::Build(GameObject* parent) {
    auto* w = BuildWindow<UIAdsTest>("UIAdsTest", "UIAdsTest", parent, true);
    w->SetId(core::eUIId::ads_test);
    GameObject* c = w->_containerUI.Get();
    engine::Image* bg = UIFactory::CreateImage("Background", c, {0, 0}, {0, 0}, Color(0.05f, 0.05f, 0.08f, 1));
    bg->Owner()->GetComponent<engine::RectTransform>()->Stretch();
    // The title bar, pinned to the top edge.
    engine::Image* top = UIFactory::CreateImage("GroupTop", c, {0, 0}, {core::UIBase::ScreenDesignWidth, 160},
                                                Color::FromRgb(0x1F2A44));
    auto* topRt = top->Owner()->GetComponent<engine::RectTransform>();
    // With the pivot on the top edge, the bar hangs down from its position.
    topRt->SetPivot({0.5f, 1});
    w->_objGroupTop = engine::ObjectRef<GameObject>(top->Owner());
    w->_txtMainTitle = UIFactory::CreateText("Title", top->Owner(), {-120, 0}, {700, 120}, "Ads Test · 广告测试", 46,
                                             engine::TextAnchor::MiddleLeft);
    // The close button: drawn transparent until the countdown ends.
    engine::Button* close = UIFactory::CreateButton("BtnClose", top->Owner(), {440, 0}, {130, 110},
                                                    Color::FromRgb(0xD64545), "X", 54);
    w->_btnClose = engine::ObjectRef<engine::Button>(close);
    w->_btnImage = engine::ObjectRef<engine::Image>(close->Owner()->GetComponent<engine::Image>());
    w->_btnText = UIFactory::CreateText("Countdown", top->Owner(), {300, 0}, {120, 110}, "5", 56,
                                        engine::TextAnchor::MiddleCenter, Color::FromRgb(0xFFD54A));
    close->eventOnClick.Subscribe([w] { w->OnClickButton_Close(); }, w);
    // The ad's body: a scroll view under the title bar.
    engine::ScrollRect* sv = UIFactory::CreateScrollView("GroupScrollView", c, {0, 0}, {core::UIBase::ScreenDesignWidth, 1700});
    // The pivot is on the bottom edge, so the view grows upwards when MatchScreen replaces the
    // height of 1700 given here.
    sv->Owner()->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0});
    w->_objGroupScrollView = engine::ObjectRef<GameObject>(sv->Owner());
    engine::RectTransform* content = sv->Content();
    w->_svContent = engine::ObjectRef<GameObject>(content->Owner());
    const char* lines[] = {"A test of a full-screen ad.", "The close button shows after five seconds.",
                           "全屏广告测试：五秒后出现关闭按钮。"};
    float y = -60;
    for (const char* line : lines) {
        engine::Text* t = UIFactory::CreateText("Line", content->Owner(), {0, y}, {960, 90}, line, 40);
        auto* trt = t->Owner()->GetComponent<engine::RectTransform>();
        trt->SetAnchors({0.5f, 1}, {0.5f, 1});
        // The position is set again because the anchors have just moved to the top centre, and y
        // counts down from there.
        trt->SetAnchoredPosition({0, y});
        y -= 110;
    }
    // Three lines take y from -60 to -390, so the content is 430 high: the lines plus a margin of
    // 40.
    content->SetSizeDelta({0, -y + 40});
    // The window starts hidden; OpenAdsTest shows it and sets up the countdown.
    w->SetVisible(false, false);
    return w;
}

void UIAdsTest::Awake() { m_fnMainLoop = nullptr; }

void UIAdsTest::Start() {
    UIBase::Start();
    MatchScreen();
}

// Gives the scroll view the height left under the title bar, then pins the bar to the top and the
// view to the bottom so that they meet. At a matched height of 1920 and a bar of 160, the view is
// 1760 high. Does nothing if either object is gone.
void UIAdsTest::MatchScreen() {
    GameObject* top = _objGroupTop.Get();
    GameObject* scroll = _objGroupScrollView.Get();
    if (!top || !scroll) return;
    auto* topRt = top->GetComponent<engine::RectTransform>();
    auto* scrollRt = scroll->GetComponent<engine::RectTransform>();
    if (topRt && scrollRt) scrollRt->SetSize({ScreenDesignWidth, GetDesignMatchHeight() - topRt->Size().y});
    MatchScreenTop(top, 0);
    MatchScreenBottom(scroll, 0);
}

// Resets the whole countdown at each opening, so a window closed halfway starts again from 5 with
// no time left over.
void UIAdsTest::OpenAdsTest() {
    SetVisible(true, false);
    SetAsLastSibling();
    m_dElapsed = 0;
    _nLeftSeconds = 5;
    // The image and label go transparent and the button stops taking input. MainLoop undoes all
    // three at zero, so a change here needs its counterpart there.
    if (engine::Image* img = _btnImage.Get()) img->SetAlpha(0);
    if (engine::Button* b = _btnClose.Get()) {
        b->SetInteractable(false);
        if (GameObject* label = b->Owner()->Find("Text"))
            if (auto* t = label->GetComponent<engine::Text>()) t->SetAlpha(0);
    }
    if (engine::Text* t = _btnText.Get()) {
        t->SetText(std::to_string(_nLeftSeconds));
        t->Owner()->SetActive(true);
    }
}

void UIAdsTest::Update() {
    // A hidden window does not count down. Without the check on the step length, a step of zero
    // would run all the remaining ticks in one frame.
    if (!IsVisible() || _nLeftSeconds <= 0 || _fStepSeconds <= 0) return;
    // Seconds of time, not frames: the close button comes after five seconds
    // however fast the frames run.
    m_dElapsed += engine::Time::UnscaledDeltaTime();
    // Catches up after a long frame: with a step of one second, 2.5 elapsed seconds run two ticks
    // and leave 0.5 for the next frame. The loop also stops once the countdown reaches zero.
    while (m_dElapsed >= _fStepSeconds && _nLeftSeconds > 0) {
        m_dElapsed -= _fStepSeconds;
        MainLoop();
    }
}

// One tick of the countdown. From 5 it shows 4, 3, 2 and 1; at zero it hides the number and brings
// back the close button. Zero then stays until the next OpenAdsTest, because Update and this
// method both return early on it.
void UIAdsTest::MainLoop() {
    if (!IsVisible() || _nLeftSeconds <= 0) return;
    --_nLeftSeconds;
    engine::Text* t = _btnText.Get();
    if (_nLeftSeconds > 0) {
        if (t) t->SetText(std::to_string(_nLeftSeconds));
        return;
    }
    if (t) t->Owner()->SetActive(false);
    if (engine::Image* img = _btnImage.Get()) img->SetAlpha(1);
    if (engine::Button* b = _btnClose.Get()) {
        b->SetInteractable(true);
        if (GameObject* label = b->Owner()->Find("Text"))
            if (auto* lt = label->GetComponent<engine::Text>()) lt->SetAlpha(1);
    }
}

// Needs the image to be opaque and the button to take input, so it is false while the countdown
// runs. It is also false when either object is gone.
bool UIAdsTest::CloseShown() const {
    engine::Image* img = _btnImage.Get();
    engine::Button* b = _btnClose.Get();
    return img && b && img->Alpha() >= 1 && b->IsInteractable();
}

// Hides the window without destroying it, so AdsTest can hand out the same one again.
void UIAdsTest::OnClickButton_Close() { SetVisible(false, false); }

// ---- OptimizeTest ---------------------------------------------------------------------------

std::string OptimizeTest::SpritePath(int imageTrack, int level) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "Res/AutomobileSprite/%d/auto_0_%02d", imageTrack, level);
    return buf;
}

void OptimizeTest::RegisterTemplate() {
    if (engine::Resources::HasTemplate(TEMPLATE)) return;
    // The template carries no sprite; TestAuto gives each copy its own after Instantiate.
    engine::Resources::RegisterTemplate(TEMPLATE, [](GameObject* parent) {
        GameObject* go = GameObject::Create("test_auto", parent);
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->m_nSortingOrder = 20000;
        sr->m_vSize = {1, 1};
        return go;
    });
}

// Makes one object for each of the levels 1 to 30 in the folders 11 to 14, so at most 4 * 30 =
// 120, all at the same position. Returns how many were made, without those where Instantiate gave
// null.
int OptimizeTest::TestAuto() {
    RegisterTemplate();
    int made = 0;
    for (int a = 1; a <= 4; ++a)
        for (int i = 1; i <= 30; ++i) {
            // The sprite is not checked: an object whose picture did not load is still made and
            // counted.
            engine::SpritePtr spr = engine::Resources::LoadSprite(SpritePath(a + 10, i));
            GameObject* go = engine::Resources::Instantiate(TEMPLATE, gameObject());
            if (!go) continue;
            if (auto* sr = go->GetComponent<engine::SpriteRenderer>()) sr->m_pSprite = spr;
            go->GetTransform().SetPosition({0, 0, 0});
            ++made;
        }
    return made;
}

void OptimizeTest::Clear() {
    // The pointers are copied first, so that destroying a child cannot upset a loop over the list
    // it belongs to.
    std::vector<GameObject*> kids;
    for (auto& ch : gameObject()->Children()) kids.push_back(ch.get());
    for (GameObject* k : kids) GameObject::Destroy(k);
}

int OptimizeTest::Count() const {
    int n = 0;
    for (auto& ch : gameObject()->Children())
        if (!ch->IsPendingDestroy()) ++n;
    return n;
}

// ---- PayTest --------------------------------------------------------------------------------

void PayTest::Awake() { s_Instance = this; }

void PayTest::OnDestroy() {
    // Another PayTest may have taken the slot in its Awake since; destroying the older one must
    // not clear it.
    if (s_Instance == this) s_Instance = nullptr;
}

std::string PayTest::Message(const core::StoreCfg& store, const core::ItemCfg& item) {
    return "支付测试..." + std::to_string(store.id) + " , " + std::to_string(item.id);
}

// Makes no purchase: the text goes to the log and, if there is a notification centre, into a
// message box.
void PayTest::Pay(const core::StoreCfg& store, const core::ItemCfg& item) {
    const std::string text = Message(store, item);
    engine::Log::Info(text);
    if (auto* nc = core::NotificationCenter::GetInstance())
        nc->ShowMsgBox(text, core::NotificationCenter::eCallBackEventType::none, 1.0f);
}

// ---- TestSceneManager -------------------------------------------------------------------------

void TestSceneManager::OnClickPrev() {
    // Stops at the first scene without wrapping round. ChangeScene runs even then and just sets
    // the same pictures again.
    if (m_nIndex > 0) --m_nIndex;
    ChangeScene();
}

void TestSceneManager::OnClickNext() {
    // The cast to int comes before the subtraction, so an empty list gives -1 and the index stays
    // put. Unsigned, 0 - 1 would wrap to a huge number.
    if (m_nIndex < (int)m_arySceneMainBgSpr.size() - 1) ++m_nIndex;
    ChangeScene();
}

// Picks the runway picture for the current scene, starting over every RUNWAY_CYCLE scenes, or -1
// when there are no pictures. With a cycle of 4 and three pictures, scene index 3 gives 3 % 3 = 0.
int TestSceneManager::RunwayIndex() const {
    if (m_aryRunwaySpr.empty()) return -1;
    int i = m_nIndex % RUNWAY_CYCLE;
    // Fewer runway pictures than the cycle: wrap round what there is.
    return i < (int)m_aryRunwaySpr.size() ? i : i % (int)m_aryRunwaySpr.size();
}

void TestSceneManager::ChangeScene() {
    // Background and runway are checked separately, so a missing list or renderer on one side does
    // not stop the other from changing.
    if (m_nIndex >= 0 && m_nIndex < (int)m_arySceneMainBgSpr.size() && _srSceneMainBg)
        _srSceneMainBg->m_pSprite = m_arySceneMainBgSpr[(size_t)m_nIndex];
    const int r = RunwayIndex();
    if (r >= 0 && _srRunway) _srRunway->m_pSprite = m_aryRunwaySpr[(size_t)r];
}

// ---- PLaneTrigger ---------------------------------------------------------------------------------

void PLaneTrigger::FixedUpdate() {
    // Detects entries by polling: it asks for the colliders that overlap this one's bounds and
    // calls OnTriggerEnter2D for objects that were not there the step before. It needs a usable
    // collider marked as a trigger on the same object.
    auto* own = gameObject()->GetComponent<engine::Collider2D>();
    if (!own || !own->IsUsable() || !own->m_bIsTrigger) return;
    std::vector<engine::ObjectRef<GameObject>> now;
    for (engine::Collider2D* c : engine::Physics2D::OverlapAreaAll(own->Bounds())) {
        GameObject* other = c->Owner();
        if (!other || other == gameObject()) continue;
        now.emplace_back(other);
        bool was = false;
        for (const auto& ref : m_lstInside) was = was || ref.Get() == other;
        if (!was) OnTriggerEnter2D(other);
    }
    // Replaced only after the loop, which compares against the previous step's list. An object
    // that has left drops out here, so its return counts as a new entry.
    m_lstInside = std::move(now);
}

void PLaneTrigger::OnTriggerEnter2D(GameObject*) {
    ++m_nEntered;
    engine::Log::Info("11111111111111111");
}

// ---- the panel's way in ------------------------------------------------------------------------------

GameObject* TestScreens::Canvas() {
    if (GameObject* c = CanvasRef().Get()) return c;
    GameObject* c = UIFactory::CreateCanvas("UI_DevTest", SORTING_ORDER);
    CanvasRef() = engine::ObjectRef<GameObject>(c);
    return c;
}

// Builds the window on first use and returns the same one afterwards. A new window is still
// hidden; OpenAdsTest must be called to show it.
UIAdsTest* TestScreens::AdsTest() {
    if (UIAdsTest* w = AdsRef().Get()) return w;
    UIAdsTest* w = UIAdsTest::Build(Canvas());
    AdsRef() = engine::ObjectRef<UIAdsTest>(w);
    return w;
}

// Works as a switch: one call makes the batch and returns its size, the next clears it and returns
// 0.
int TestScreens::RunOptimizeTest() {
    OptimizeTest* t = OptimizeRef().Get();
    if (!t) {
        t = GameObject::Create("OptimizeTest")->AddComponent<OptimizeTest>();
        OptimizeRef() = engine::ObjectRef<OptimizeTest>(t);
    }
    if (t->Count() > 0) {
        t->Clear();
        return 0;
    }
    return t->TestAuto();
}

bool TestScreens::RunPayTest() {
    PayTest* pay = PayTest::GetInstance();
    if (!pay) pay = GameObject::Create("PayTest")->AddComponent<PayTest>();
    // Uses whichever entry the store table gives first. An empty table returns false, and no
    // message is shown.
    const auto* store = core::Configures::store.First();
    if (!store) return false;
    const core::ItemCfg* item = core::Configures::item.Find(store->second.itemID);
    core::ItemCfg none;
    // If the store entry names an item that is not in the table, a default ItemCfg stands in, so
    // the message still appears, with that object's id.
    pay->Pay(store->second, item ? *item : none);
    return true;
}

TestSceneManager* TestScreens::OpenSceneTest() {
    // A browser built earlier is shown again with its index and picture lists as they were; the
    // lists are filled only when it is built.
    if (TestSceneManager* t = SceneTestRef().Get()) {
        t->gameObject()->SetActive(true);
        return t;
    }
    GameObject* canvas = Canvas();
    GameObject* root = UIFactory::CreateRect("TestSceneManager", canvas);
    root->GetComponent<engine::RectTransform>()->Stretch();
    auto* t = root->AddComponent<TestSceneManager>();
    SceneTestRef() = engine::ObjectRef<TestSceneManager>(t);
    // The field's own background and loop renderers show the pictures.
    if (field::QuorvSceneManager* qsm = field::QuorvSceneManager::GetInstance()) {
        t->_srSceneMainBg = qsm->_srMainBg;
        t->_srRunway = qsm->_srAirline;
        // The ids are dropped, so m_nIndex is a position in this list and not a track id.
        for (const auto& [id, spr] : qsm->m_dicTrackMainBg) t->m_arySceneMainBgSpr.push_back(spr);
        // Copies no more than RUNWAY_CYCLE pictures, since RunwayIndex never reaches a later one.
        for (size_t i = 0; i < qsm->m_aryRunwaySpr.size() && i < (size_t)TestSceneManager::RUNWAY_CYCLE; ++i)
            t->m_aryRunwaySpr.push_back(qsm->m_aryRunwaySpr[i]);
    }
    engine::Image* bar = UIFactory::CreateImage("Bar", root, {0, 0}, {1080, 180}, Color(0.04f, 0.07f, 0.13f, 0.85f));
    auto* brt = bar->Owner()->GetComponent<engine::RectTransform>();
    brt->SetAnchors({0.5f, 0}, {0.5f, 0});
    brt->SetPivot({0.5f, 0});
    brt->SetAnchoredPosition({0, 240});
    engine::Text* label = UIFactory::CreateText("Index", bar->Owner(), {0, 0}, {560, 120}, "", 38);
    // The handlers below capture references instead of raw pointers and test Get() on each click,
    // so a click after the object has gone has no effect.
    engine::ObjectRef<engine::Text> labelRef(label);
    engine::ObjectRef<TestSceneManager> self(t);
    // Shows numbers counted from 1: index 0 of 12 backgrounds reads "scene 1 / 12". Without runway
    // pictures RunwayIndex gives -1, which reads as runway 0.
    auto refresh = [self, labelRef] {
        TestSceneManager* s = self.Get();
        engine::Text* l = labelRef.Get();
        if (s && l)
            l->SetText("scene " + std::to_string(s->m_nIndex + 1) + " / " + std::to_string(s->m_arySceneMainBgSpr.size()) +
                       " · runway " + std::to_string(s->RunwayIndex() + 1));
    };
    SmallButton("BtnPrev", bar->Owner(), {-400, 0}, {200, 120}, "< Prev")->eventOnClick.Subscribe([self, refresh] {
        if (TestSceneManager* s = self.Get()) s->OnClickPrev();
        // Runs after the step, so the label shows the new index.
        refresh();
    });
    SmallButton("BtnNext", bar->Owner(), {400, 0}, {200, 120}, "Next >")->eventOnClick.Subscribe([self, refresh] {
        if (TestSceneManager* s = self.Get()) s->OnClickNext();
        refresh();
    });
    engine::Button* close = UIFactory::CreateButton("BtnClose", root, {0, 0}, {260, 110}, Color::FromRgb(0xD64545),
                                                    "Close", 40);
    auto* crt = close->Owner()->GetComponent<engine::RectTransform>();
    crt->SetAnchors({0.5f, 0}, {0.5f, 0});
    crt->SetAnchoredPosition({0, 500});
    close->eventOnClick.Subscribe([] {
        CloseSceneTest();
        // Back to the panel the browser was opened from.
        if (Cheat* cheat = Cheat::GetInstance()) cheat->OnClick_Open();
    });
    t->m_nIndex = 0;
    // Puts the first pictures on the field's renderers at once, without waiting for a click. The
    // lists and renderers must be filled in by now.
    t->ChangeScene();
    refresh();
    return t;
}

void TestScreens::CloseSceneTest() {
    TestSceneManager* t = SceneTestRef().Get();
    if (!t) return;
    // Hidden and not destroyed, so OpenSceneTest can show it again.
    t->gameObject()->SetActive(false);
    // The field shows its own track again.
    world::MapManager* map = world::MapManager::GetInstance();
    world::District* d = map ? map->GetCurDistrict() : nullptr;
    // Restoring needs both the field manager and a current district. A district with no bound
    // planet falls back on planet id 1.
    if (field::QuorvSceneManager* qsm = field::QuorvSceneManager::GetInstance(); qsm && d)
        qsm->ChangeScene(d->GetBoundPlanet() ? d->GetBoundPlanet()->GetId() : 1, d->GetId());
}

// Moves a circle through a standing box to make PLaneTrigger report an entry. With the box at x =
// 0, its half width of 0.5 and the radius of 0.3 make them touch at a distance of 0.8, so the
// start at -4 is clearly outside.
PLaneTrigger* TestScreens::RunPlaneTriggerTest() {
    GameObject* trigger = GameObject::Create("PLaneTrigger");
    auto* box = trigger->AddComponent<engine::BoxCollider2D>();
    box->m_vSize = {1, 3};
    // Without this flag PLaneTrigger::FixedUpdate returns before it looks for overlaps.
    box->m_bIsTrigger = true;
    auto* t = trigger->AddComponent<PLaneTrigger>();
    GameObject* mover = GameObject::Create("TriggerTestObject");
    auto* circle = mover->AddComponent<engine::CircleCollider2D>();
    circle->m_fRadius = 0.3f;
    auto* look = mover->AddComponent<engine::SpriteRenderer>();
    look->m_pSprite = engine::Resources::LoadSprite(OptimizeTest::SpritePath(11, 1));
    look->m_vSize = {1, 1};
    look->m_nSortingOrder = 20000;
    mover->GetTransform().SetPosition({-4, 0, 0});
    engine::Tween::Move(mover, {4, 0, 0}, 2.0f);
    // Both go once the object has passed.
    engine::ObjectRef<GameObject> a(trigger), b(mover);
    // Leaves half a second after the two-second move. Each object is checked separately, as either
    // may already be gone by then.
    engine::Waits::After(trigger, 2.5f, [a, b] {
        if (GameObject* g = a.Get()) GameObject::Destroy(g);
        if (GameObject* g = b.Get()) GameObject::Destroy(g);
    });
    // The component goes with its object in the cleanup above, so a caller must not keep this
    // pointer beyond the 2.5 seconds.
    return t;
}

}  // namespace devtools

#endif  // LOOPLINE_DEV_TOOLS
