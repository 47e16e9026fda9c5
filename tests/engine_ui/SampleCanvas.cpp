/*
 * Builds a demo screen in the active scene and ties its state to a component on the root object.
 * Clicks on the button, the reset button and the scroll rows write the click count or last row
 * into that state, then redraw the status text and progress bar from it. Taps on the world take a
 * separate path: the component's update polls the mouse each time it runs, looks for a collider
 * under the pointer and spins its object, leaving the shared state alone.
 */
#include "SampleCanvas.h"

#include <memory>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Tween.h"

using namespace engine;

namespace sample {
namespace {

// Owns the sample's state for as long as its scene object lives.
class SampleHolder : public Behaviour {
public:
    // Held by value, so the pointer handed out by the builder and the references in the click
    // handlers stay valid exactly as long as this component.
    SampleCanvas m_sample;
    void Update() override { UpdateSample(m_sample); }
};

// Redraws from the state alone, so each handler changes the state first and calls this last. Both
// the status text and the progress image must already exist.
void UpdateStatus(SampleCanvas& s) {
    s.m_pStatus->SetText("Clicks: <color=#FFE066>" + std::to_string(s.m_nClicks) + "</color>" +
                         (s.m_strLastRow.empty() ? "" : "  Row: " + s.m_strLastRow));
    // The bar wraps every 11 clicks: 2 clicks give 0.2, 10 give a full 1.0, and 11 start again at
    // 0.
    s.m_pProgress->SetFillAmount((float)(s.m_nClicks % 11) / 10.0f);
}

}  // namespace

SampleCanvas* BuildSampleCanvas() {
    CreationBatch batch;
    GameObject* root = GameObject::Create("Sample");
    auto* holder = root->AddComponent<SampleHolder>();
    SampleCanvas& s = holder->m_sample;

    // World: camera and a few sprites.
    s.m_pCamera = GameObject::Create("Main Camera", root);
    auto* cam = s.m_pCamera->AddComponent<Camera>();
    cam->m_backgroundColor = kBackground;
    s.m_pCamera->GetTransform().SetPosition({0, 0, -10});

    const char* cars[] = {"Res/Sample/car_red", "Res/Sample/car_blue", "Res/Sample/car_gold"};
    const Color tints[] = {Color{0.9f, 0.2f, 0.2f, 1}, Color{0.2f, 0.4f, 0.95f, 1}, Color{0.95f, 0.8f, 0.2f, 1}};
    for (int i = 0; i < 3; ++i) {
        GameObject* car = GameObject::Create(std::string("Car") + std::to_string(i), root);
        auto* sr = car->AddComponent<SpriteRenderer>();
        // Each car gets its own copy of the loaded sprite, so the tint set next does not write
        // into the object the loader returned.
        auto spr = std::make_shared<Sprite>(*Resources::LoadSprite(cars[i]));
        spr->m_placeholderColor = tints[i];
        sr->m_pSprite = spr;
        sr->m_vSize = {1.6f, 1.0f};
        sr->m_nSortingOrder = i;
        // Cars stand 360 pixels apart on one row: x is 180, 540 and 900 at y 1110.
        Vec3 world = cam->ScreenToWorldPoint({kWorldSpriteScreen.x + 360.0f * i, kWorldSpriteScreen.y});
        car->GetTransform().SetPosition(world);
        auto* col = car->AddComponent<BoxCollider2D>();
        // Same size as the drawn sprite, so the area that can be picked matches the picture.
        col->m_vSize = {1.6f, 1.0f};
        // Must stay the layer that UpdateSample queries, or taps no longer find the cars.
        car->SetLayer(8);
        if (i == 0) s.m_pCar = car;
        auto* trail = car->AddComponent<TrailRenderer>();
        trail->m_startColor = Color{tints[i].r, tints[i].g, tints[i].b, 0.8f};
        trail->m_fStartWidth = 0.3f;
    }
    GameObject* label = GameObject::Create("WorldLabel", root);
    auto* tm = label->AddComponent<TextMesh>();
    tm->m_strText = "World text <color=#80FF80>ok</color>";
    tm->m_fCharacterSize = 0.35f;
    tm->m_nSortingOrder = 10;
    label->GetTransform().SetPosition(cam->ScreenToWorldPoint({540, 250}));
    GameObject* fx = GameObject::Create("Fx", root);
    auto* skel = fx->AddComponent<SkeletonAnimation>();
    skel->m_vSize = {1.2f, 1.2f};
    skel->PlayAnimation("idle", true);
    fx->GetTransform().SetPosition(cam->ScreenToWorldPoint({150, 1620}));

    // Interface.
    s.m_pCanvas = UIFactory::CreateCanvas("SampleCanvas", 0);
    s.m_pCanvas->SetParent(root, false);
    GameObject* c = s.m_pCanvas;
    // Turns canvas pixels counted from the lower left into offsets from the middle of the 1080 by
    // 1920 canvas: the button at {540, 1460} becomes {0, 500}.
    auto centre = [](Vec2 screen) { return Vec2{screen.x - 540, screen.y - 960}; };

    s.m_pTitle = UIFactory::CreateText("Title", c, centre(kTitleCentre), {1000, 150},
                                       "<Color=#FFD24D>Loopline</Color> UI <b>sample</b>\n"
                                       "<color=#7FD4FF>中文 日本語 한국어</color> mixed Latin",
                                       48, TextAnchor::MiddleCenter);
    s.m_pTitle->Owner()->AddComponent<Outline>()->m_effectColor = Color{0, 0, 0, 0.8f};

    s.m_pButton = UIFactory::CreateButton("ButtonClick", c, centre(kButtonCentre), kButtonSize, kButtonColor, "Click me", 52);
    s.m_pButton->Owner()->GetComponentInChildren<Text>()->Owner()->AddComponent<Shadow>();
    s.m_pButton->eventOnClick.Subscribe([&s] {
        ++s.m_nClicks;
        Log::Info("ButtonClick clicked " + std::to_string(s.m_nClicks));
        UpdateStatus(s);
        // Ends a bounce still running from an earlier click, so two sequences never drive the
        // scale at once. The key must match the id set at the end of this handler.
        Tween::KillByKey("sampleBounce", true);
        GameObject* b = s.m_pButton->Owner();
        auto seq = Sequence::Create(b);
        seq->Append(Tween::Scale(b, {1.08f, 1.08f, 1}, 0.08f)->SetEase(Ease::OutCubic));
        seq->Append(Tween::Scale(b, {1, 1, 1}, 0.08f)->SetEase(Ease::Linear));
        seq->SetId("sampleBounce");
    });

    s.m_pResetButton = UIFactory::CreateButton("ButtonReset", c, centre({850, 1300}), {260, 100}, Color{0.75f, 0.25f, 0.25f, 1},
                                               "Reset", 40);
    s.m_pResetButton->eventOnClick.Subscribe([&s] {
        s.m_nClicks = 0;
        s.m_strLastRow.clear();
        Log::Info("ButtonReset clicked");
        UpdateStatus(s);
    });

    s.m_pStatus = UIFactory::CreateText("Status", c, centre({540, 1300}), {380, 80}, "", 40, TextAnchor::MiddleLeft);
    // Progress bar: background and a horizontal fill.
    UIFactory::CreateImage("ProgressBg", c, centre({540, 1190}), {800, 40}, Color{0.2f, 0.2f, 0.25f, 1});
    // Same place and size as the background, so a full bar covers it; at 0.2 the fill is 160 of
    // the 800 pixels wide.
    s.m_pProgress = UIFactory::CreateImage("ProgressFill", c, centre({540, 1190}), {800, 40}, Color{1, 0.75f, 0.2f, 1});
    s.m_pProgress->m_eType = ImageType::Filled;
    s.m_pProgress->m_eFillMethod = FillMethod::Horizontal;

    // Two toggles in a group.
    GameObject* groupGo = UIFactory::CreateRect("Toggles", c, centre({540, 1010}), {800, 90});
    auto* group = groupGo->AddComponent<ToggleGroup>();
    for (int i = 0; i < 2; ++i) {
        Image* bg = UIFactory::CreateImage(i == 0 ? "ToggleA" : "ToggleB", groupGo, {-200.0f + 400.0f * i, 0}, {300, 80},
                                           Color{0.3f, 0.3f, 0.4f, 1});
        auto* t = bg->Owner()->AddComponent<Toggle>();
        Image* mark = UIFactory::CreateImage("Checkmark", bg->Owner(), {-110, 0}, {50, 50}, Color{0.3f, 0.95f, 0.4f, 1});
        (void)mark;
        UIFactory::CreateText("Label", bg->Owner(), {30, 0}, {200, 70}, i == 0 ? "Music" : "Sound", 36, TextAnchor::MiddleLeft);
        t->SetGroup(group);
        // The first toggle starts on and the second off, giving the group exactly one chosen
        // member from the start.
        t->SetIsOn(i == 0, false);
        (i == 0 ? s.m_pToggleA : s.m_pToggleB) = t;
    }

    // Scroll view with a column of rows sized by its layout.
    s.m_pScroll = UIFactory::CreateScrollView("ScrollView", c, centre(kScrollCentre), kScrollSize);
    RectTransform* content = s.m_pScroll->Content();
    auto* vlg = content->Owner()->AddComponent<VerticalLayoutGroup>();
    vlg->m_fSpacing = 10;
    vlg->m_padding = {10, 10, 10, 10};
    vlg->m_bChildControlWidth = true;
    vlg->m_bChildForceExpandWidth = true;
    // The content's height follows its rows: 20 rows of 90, 19 gaps of 10 and 20 of padding make
    // 2010, far more than the 600 high view, so there is something to scroll.
    content->Owner()->AddComponent<ContentSizeFitter>()->m_bVerticalFit = true;
    for (int i = 1; i <= 20; ++i) {
        Color col = i % 2 ? Color{0.25f, 0.3f, 0.45f, 1} : Color{0.3f, 0.36f, 0.55f, 1};
        Button* row = UIFactory::CreateButton("Row" + std::to_string(i), content->Owner(), {0, 0}, {780, 90}, col,
                                              "Row " + std::to_string(i) + (i % 3 == 0 ? "  <color=#FF9F40>★ 特別</color>" : ""),
                                              36);
        // Captured by value because this string ends with the loop pass, while the handler runs
        // much later.
        std::string name = std::to_string(i);
        row->eventOnClick.Subscribe([&s, name] {
            s.m_strLastRow = name;
            Log::Info("Row clicked " + name);
            UpdateStatus(s);
        });
    }
    // The layout has to run before the scroll position is set, since a normalized position only
    // has meaning once the content's height is known. 1 is the top.
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    s.m_pScroll->SetVerticalNormalizedPosition(1);
    UpdateStatus(s);
    return &s;
}

// Acts only on the frame of a release outside the interface, and does nothing when there is no
// main camera or no collider on the cars' layer under the pointer.
void UpdateSample(SampleCanvas& s) {
    // World picking: a release over the car (and not over the interface) spins it.
    if (!Input::GetMouseButtonUp(0) || EventSystem::IsPointerOverUI()) return;
    Camera* cam = Camera::Main();
    if (!cam) return;
    Vec3 w = cam->ScreenToWorldPoint(Input::MousePosition());
    if (Collider2D* hit = Physics2D::OverlapPoint(w.XY(), Physics2D::LayerBit(8))) {
        Log::Info("Picked " + hit->Owner()->Name());
        GameObject* go = hit->Owner();
        // A tap during a running spin is ignored. The target is the current angle plus a full
        // turn, so restarting at 90 degrees would end at 450 and leave the car tilted.
        if (!Tween::IsTweening(go)) Tween::RotateZ(go, go->GetTransform().LocalEulerZ() + 360.0f, 0.6f)->SetEase(Ease::InOutCubic);
    }
}

}  // namespace sample
