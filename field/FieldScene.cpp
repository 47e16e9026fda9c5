/*
 * Builds the whole playfield in code and connects it to the rest of the game. BuildField creates
 * the root with its lots, belt, pay point and recycle box, then the managers, then switched-off
 * templates for the pooled objects, handing references from one to the other as it goes.
 * FieldWiring, sitting on the root, fills the hooks of the shop and the level-up panel while the
 * field lives and empties them when it is destroyed. FieldReport reads the finished field back as
 * JSON. Creation order matters, since later objects use earlier ones when they wake.
 */
#include "field/FieldScene.h"

#include <cmath>
#include <string>

#include "core/anim/BaseScale.h"
#include "core/anim/BaseShake.h"
#include "core/anim/TweenRecycleBox.h"
#include "core/services/EffectManager.h"
#include "core/services/ResourceManager.h"
#include "engine/Effects.h"
#include "engine/Physics2D.h"
#include "engine/Render.h"
#include "engine/Report.h"
#include "engine/Resources.h"
#include "field/AirlineManager.h"
#include "field/BoxManager.h"
#include "field/Lot.h"
#include "field/Main.h"
#include "field/MoneyTrigger.h"
#include "field/PayFeedback.h"
#include "field/Plane.h"
#include "field/QuorvSceneManager.h"
#include "field/Seams.h"
#include "field/StartBelt.h"
#include "field/UIUnlockNewLevel.h"
#include "field/VuvArIru.h"
#include "world/District.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace field {

namespace {
// The loop object that parents the loop-effect overlay (core::FieldSeam).
engine::ObjectRef<engine::GameObject>& LoopRef() {
    // Empty until Setup::Awake stores the loop picture's object here, and emptied again by
    // FieldWiring::OnDestroy, so callers of LoopObject have to allow for an empty reference.
    static engine::ObjectRef<engine::GameObject> s_loop;
    return s_loop;
}
}  // namespace

namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;
using L = FieldLayout;

// Sorting layers of the field, back to front.
constexpr int kLayerBackground = -20;
constexpr int kLayerLoop = -10;
constexpr int kLayerBelt = -5;
// Lots use orders 0 to 4, trails and the merge effect 5, the new-lot flag 6 and vehicles 10, so a
// vehicle is drawn over the lot it stands on.
constexpr int kLayerField = 0;
constexpr int kLayerFeedback = 5;

// The picture at a path, or none when no file exists (decorations that have
// a drawn fallback, so no placeholder box covers the field).
engine::SpritePtr Decoration(const std::string& path) {
    // Callers that have a line drawing as fallback test the result for null. Others pass the null
    // on, which leaves a renderer without a picture.
    return engine::Resources::SpriteFileExists(path) ? engine::Resources::LoadSprite(path) : nullptr;
}

// The sprite may be null: size and sorting are fixed at build time, while the picture can be set
// later through the returned renderer.
SpriteRenderer* AddSprite(GameObject* go, engine::SpritePtr spr, Vec2 size, int layer, int order) {
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->m_pSprite = std::move(spr);
    sr->m_vSize = size;
    sr->m_nSortingLayer = layer;
    sr->m_nSortingOrder = order;
    return sr;
}

engine::LineRenderer* AddOutline(GameObject* go, Vec2 size, float width, engine::Color color, int layer, int order) {
    auto* lr = go->AddComponent<engine::LineRenderer>();
    float hx = size.x / 2, hy = size.y / 2;
    // Corners around the object's own origin, so a size of 1.2 puts them at plus and minus 0.6.
    // Four points are enough because m_bLoop draws the closing side.
    lr->m_lstPoints = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    lr->m_bLoop = true;
    lr->m_fWidth = width;
    lr->m_color = color;
    lr->m_nSortingLayer = layer;
    lr->m_nSortingOrder = order;
    return lr;
}

// The loop's centre line: four straights and four quarter circles, clockwise
// from the start of the left straight.
std::vector<Vec2> LoopPath() {
    std::vector<Vec2> pts;
    const float r = L::LOOP_RADIUS;
    const float l = L::LOOP_LEFT, rt = L::LOOP_RIGHT, t = L::LOOP_TOP, b = L::LOOP_BOTTOM;
    // Both ends of the arc are included, giving 11 points 9 degrees apart. The straights need no
    // points of their own: the line from one arc's end to the next arc's start is the straight,
    // and the left one comes from closing the loop.
    auto arc = [&](Vec2 c, float fromDeg, float toDeg) {
        const int steps = 10;
        for (int i = 0; i <= steps; ++i) {
            float a = (fromDeg + (toDeg - fromDeg) * i / steps) * engine::kDegToRad;
            pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
    };
    // Falling angles make the path clockwise. Here 180 degrees gives (l, t - r), the top of the
    // left straight, and 90 degrees gives (l + r, t), the start of the top straight.
    arc({l + r, t - r}, 180, 90);    // upper left
    arc({rt - r, t - r}, 90, 0);     // upper right
    arc({rt - r, b + r}, 0, -90);    // lower right
    arc({l + r, b + r}, -90, -180);  // lower left
    return pts;
}

// Builds lot i with its layers and stores it in main's lot array, so i has to stay below
// Main::MAX_LOT_NUM. The lot gets no position of its own here and starts inactive, with its click
// collider disabled.
void BuildLot(GameObject* parent, Main* main, int i) {
    GameObject* go = GameObject::Create("Lot" + std::to_string(i), parent);
    auto* lot = go->AddComponent<Lot>();
    auto* col = go->AddComponent<engine::BoxCollider2D>();
    col->m_vSize = {L::LOT_SIZE, L::LOT_SIZE};
    col->m_bEnabled = false;
    lot->_colliderForClick = col;

    GameObject* mainGo = GameObject::Create("Main", go);
    mainGo->GetTransform().SetLocalPosition({0, 0, 900});
    lot->m_goMain = mainGo;
    lot->m_srMain = AddSprite(mainGo, nullptr, {L::LOT_SIZE, L::LOT_SIZE}, kLayerField, 0);
    auto* pulse = mainGo->AddComponent<core::BaseScale>();
    pulse->m_fMaxScale = 1.15f;
    pulse->m_fScaleTime = 0.15f;
    pulse->m_fWaitTime = 0.05f;
    lot->_basescaleForNewLotAnimation = pulse;
    // Drawn bay lines, shown while the lot has no picture of its own.
    GameObject* bay = GameObject::Create("Bay", mainGo);
    AddOutline(bay, {L::LOT_SIZE * 0.92f, L::LOT_SIZE * 0.92f}, 0.06f, {1, 1, 1, 0.55f}, kLayerField, 0);

    GameObject* shadow = GameObject::Create("Shadow", go);
    shadow->GetTransform().SetLocalPosition({0, 0.35f, 0});
    lot->_srShadow = AddSprite(shadow, Decoration("Res/Scene/ParkingLot/lot_shadow"), {1.1f, 0.5f}, kLayerField, 1);
    // Shadow and avatar are hidden through their renderer's flag, but the flying mark and the
    // merge effect through their whole object. Code that shows one of them has to use the matching
    // switch.
    lot->_srShadow->m_bEnabled = false;

    GameObject* avatar = GameObject::Create("Avatar", go);
    lot->m_srBoundPlaneAvatar = AddSprite(avatar, nullptr, {L::VEHICLE_SIZE, L::VEHICLE_SIZE}, kLayerField, 2);
    lot->m_srBoundPlaneAvatar->m_bEnabled = false;

    GameObject* mark = GameObject::Create("FlyingMark", go);
    mark->GetTransform().SetLocalPosition({0.5f, -0.5f, 0});
    engine::SpritePtr markSpr = Decoration("Res/Scene/ParkingLot/lot_flying_mark");
    lot->m_srFlyingMark = AddSprite(mark, markSpr, {0.4f, 0.4f}, kLayerField, 3);
    // AddSprite took its own copy of the pointer, so markSpr still tells whether a picture was
    // found.
    if (!markSpr) AddOutline(mark, {0.3f, 0.3f}, 0.08f, {0.4f, 0.9f, 1.0f, 0.9f}, kLayerField, 3);
    mark->SetActive(false);

    GameObject* merge = GameObject::Create("EffectCanMerge", go);
    engine::SpritePtr mergeSpr = Decoration("Res/Scene/ParkingLot/lot_can_merge");
    AddSprite(merge, mergeSpr, {L::LOT_SIZE, L::LOT_SIZE}, kLayerField, 4);
    // The outline sits on the same object as the sprite renderer, so the pulse and SetActive below
    // work the same for the picture and the drawing.
    if (!mergeSpr) AddOutline(merge, {L::LOT_SIZE * 0.98f, L::LOT_SIZE * 0.98f}, 0.12f, {0.3f, 1.0f, 0.4f, 0.95f}, kLayerField, 4);
    auto* mergePulse = merge->AddComponent<core::BaseScale>();
    mergePulse->m_bLoop = true;
    mergePulse->m_fMaxScale = 1.08f;
    mergePulse->m_fScaleTime = 0.3f;
    mergePulse->m_fWaitTime = 0.1f;
    merge->SetActive(false);
    lot->m_goEffectCanMerge = merge;

    // Main, the object's name and the lot array share this index, which FieldReport also writes
    // out for each lot.
    main->m_aryLots[i] = lot;
    go->SetActive(false);
}

// The vehicle view template: the picture and its merge copy, the box with
// its bounce and shake, and one slow and one fast trail per track place.
GameObject* BuildPlaneTemplate() {
    GameObject* go = GameObject::Create("PlaneTemplate");
    // Switched off before any component is added, so the half-built template is not active in the
    // scene. The other templates follow the same order.
    go->SetActive(false);
    go->AddComponent<Plane>();
    auto* pulse = go->AddComponent<core::BaseScale>();
    pulse->m_fInitScale = 1.1f;
    pulse->m_fScaleTime = 0.1f;
    // Unlike Lot, Plane is given no references to its children here. Names and nesting are all
    // this function provides for finding them, so treat both as part of the contract with Plane.
    GameObject* mainGo = GameObject::Create("Main", go);
    GameObject* avatar = GameObject::Create("Avatar", mainGo);
    AddSprite(avatar, nullptr, {L::VEHICLE_SIZE, L::VEHICLE_SIZE}, kLayerField, 10);
    GameObject* copy = GameObject::Create("AvatarMerge", mainGo);
    // Same size and order as the avatar, so the two pictures match exactly when the copy is shown.
    AddSprite(copy, nullptr, {L::VEHICLE_SIZE, L::VEHICLE_SIZE}, kLayerField, 10);
    copy->SetActive(false);
    GameObject* box = GameObject::Create("TreasureBox", go);
    AddSprite(box, nullptr, {0.9f, 0.9f}, kLayerField, 10);
    auto* bounce = box->AddComponent<core::BaseScale>();
    bounce->m_fMaxScale = 1.25f;
    bounce->m_fScaleTime = 0.08f;
    bounce->m_fWaitTime = 0.02f;
    auto* shake = box->AddComponent<core::BaseShake>();
    shake->m_nTotalTimes = 6;
    shake->m_fShakeInterval = 0.05f;
    shake->m_fShakeAngle = 12;
    box->SetActive(false);
    // One colour per trail slot; the last three repeat the first three. If TAIL_SLOTS grows beyond
    // nine, the added slots get default-made colours, and if it shrinks, the list no longer
    // compiles.
    static const engine::Color kTrail[Plane::TAIL_SLOTS] = {
        {1.0f, 0.85f, 0.3f, 0.8f}, {0.4f, 0.8f, 1.0f, 0.8f}, {1.0f, 1.0f, 1.0f, 0.8f},
        {1.0f, 0.5f, 0.3f, 0.8f},  {0.5f, 1.0f, 0.6f, 0.8f}, {0.9f, 0.6f, 1.0f, 0.8f},
        {1.0f, 0.85f, 0.3f, 0.8f}, {0.4f, 0.8f, 1.0f, 0.8f}, {1.0f, 1.0f, 1.0f, 0.8f}};
    for (int i = 0; i < Plane::TAIL_SLOTS; ++i) {
        for (int fast = 0; fast < 2; ++fast) {
            // Slot 3, for example, gets TailSlow3 and then TailFast3. The fast one lasts longer
            // and is wider, 0.45 against 0.3.
            GameObject* t = GameObject::Create((fast ? "TailFast" : "TailSlow") + std::to_string(i), go);
            auto* tr = t->AddComponent<engine::TrailRenderer>();
            tr->m_fTime = fast ? 0.45f : 0.3f;
            tr->m_fStartWidth = fast ? 0.45f : 0.3f;
            tr->m_startColor = kTrail[i];
            // Same colour with zero alpha, so the tail fades out without shifting towards another
            // hue.
            tr->m_endColor = {kTrail[i].r, kTrail[i].g, kTrail[i].b, 0};
            tr->m_nSortingLayer = kLayerField;
            tr->m_nSortingOrder = 5;
            t->SetActive(false);
        }
    }
    return go;
}

GameObject* BuildJinBiTemplate() {
    GameObject* go = GameObject::Create("JinBiTemplate");
    go->SetActive(false);
    AddSprite(go, nullptr, {0.4f, 0.4f}, kLayerFeedback, 0);
    go->AddComponent<TiaoZiJinBi>();
    return go;
}

GameObject* BuildRichTiaoZiTemplate() {
    GameObject* go = GameObject::Create("RichTiaoZiTemplate");
    go->SetActive(false);
    go->AddComponent<RichTiaoZi>();
    GameObject* icon = GameObject::Create("Icon", go);
    // The icon is 0.2 wide, so it reaches from -0.26 to -0.06 and leaves a small gap before the
    // text, which starts at about 0.
    icon->GetTransform().SetLocalPosition({-0.16f, 0, 0});
    AddSprite(icon, nullptr, {0.2f, 0.2f}, kLayerFeedback, 2);
    GameObject* shadow = GameObject::Create("Shadow", go);
    // The shadow is a second text, slightly right of and below the value and one order beneath it.
    // Whatever sets the amount has to write the same string to both, or the shadow shows something
    // else.
    shadow->GetTransform().SetLocalPosition({0.012f, -0.012f, 0});
    auto* ts = shadow->AddComponent<engine::TextMesh>();
    ts->m_fCharacterSize = 0.2f;
    ts->m_color = {0, 0, 0, 0.6f};
    ts->m_bBold = true;
    ts->m_eAnchor = engine::TextAnchor::MiddleLeft;
    ts->m_nSortingLayer = kLayerFeedback;
    ts->m_nSortingOrder = 3;
    GameObject* value = GameObject::Create("Value", go);
    auto* tv = value->AddComponent<engine::TextMesh>();
    tv->m_fCharacterSize = 0.2f;
    tv->m_color = engine::Color::FromRgb(0xFFE14D);
    tv->m_bBold = true;
    tv->m_eAnchor = engine::TextAnchor::MiddleLeft;
    tv->m_nSortingLayer = kLayerFeedback;
    tv->m_nSortingOrder = 4;
    return go;
}

GameObject* BuildMergeEffectTemplate() {
    GameObject* go = GameObject::Create("MergeEffectTemplate");
    go->SetActive(false);
    auto* ske = go->AddComponent<engine::SkeletonAnimation>();
    ske->m_pSprite = Decoration("Res/Effect/merge_succeed");
    ske->m_vSize = {2.4f, 2.4f};
    ske->m_color = {1, 1, 1, 0.85f};
    // The length is registered under the name "hc", so the animation has to be played under that
    // same name for the one second to apply.
    ske->SetAnimationDuration("hc", 1.0f);
    ske->m_nSortingLayer = kLayerField;
    ske->m_nSortingOrder = 5;
    return go;
}

}  // namespace

// Registers factories by path; nothing is built until a path is instantiated. The lambdas capture
// the loop's strings and numbers by value, because they run long after these locals are gone.
void TrackEffectManager::RegisterTemplates() {
    engine::Resources::RegisterTemplate("Prefabs/Effect/preTrackEffectManager", [](GameObject* parent) {
        GameObject* go = GameObject::Create("preTrackEffectManager", parent);
        auto* m = go->AddComponent<TrackEffectManager>();
        m->_groupCoinEffects = GameObject::Create("CoinEffects", go);
        m->_groupSpeedEffects = GameObject::Create("SpeedEffects", go);
        return go;
    });
    for (int coin = 0; coin < 2; ++coin) {
        // Round 0 registers the speed effect and round 1 the coin effect, each with one holder and
        // eight level visuals.
        std::string kind = coin ? "Coin" : "Speed";
        std::string prefix = "Prefabs/Effect/TrackEffect_" + kind + "_Lv";
        engine::Resources::RegisterTemplate("Prefabs/Effect/preTrackEffect_" + kind, [prefix, kind](GameObject* parent) {
            GameObject* go = GameObject::Create("preTrackEffect_" + kind, parent);
            auto* fx = go->AddComponent<TrackEffect>();
            // The same prefix names the level visuals registered below: coin level 3 is
            // "Prefabs/Effect/TrackEffect_Coin_Lv3". Changing one side alone would leave the
            // effect with paths nobody registered.
            fx->EFFECT_FILE_NAME = prefix;
            return go;
        });
        // Level visuals: glows at the four corners of the loop, stronger with the level.
        for (int lv = 0; lv < 8; ++lv) {
            std::string res = "Res/Scene/TrackEffect/" + std::string(coin ? "coin_" : "speed_") + std::to_string(lv);
            engine::Resources::RegisterTemplate(prefix + std::to_string(lv), [res, coin, lv](GameObject* parent) {
                GameObject* go = GameObject::Create("Visual", parent);
                const float r = L::LOOP_RADIUS;
                // These are the centres of the corner arcs in LoopPath. A circle of radius r
                // around each one therefore runs along the road's centre line through that corner.
                Vec2 corners[4] = {{L::LOOP_LEFT + r, L::LOOP_TOP - r},
                                   {L::LOOP_RIGHT - r, L::LOOP_TOP - r},
                                   {L::LOOP_RIGHT - r, L::LOOP_BOTTOM + r},
                                   {L::LOOP_LEFT + r, L::LOOP_BOTTOM + r}};
                engine::SpritePtr spr = Decoration(res);
                for (int i = 0; i < 4; ++i) {
                    GameObject* sub = GameObject::Create("Sub" + std::to_string(i), go);
                    sub->GetTransform().SetLocalPosition({corners[i].x, corners[i].y, 0});
                    // Goes from 0.25 at level 0 to 0.81 at level 7, so it stays below full
                    // opacity. It applies to the drawn circle; with a picture, the strength has to
                    // come from the picture itself.
                    float a = 0.25f + 0.08f * lv;
                    if (spr) {
                        AddSprite(sub, spr, {1.6f, 1.6f}, kLayerLoop, 2);
                    } else {
                        auto* lr = sub->AddComponent<engine::LineRenderer>();
                        // Sixteen points 22.5 degrees apart end at 337.5, and m_bLoop closes the
                        // rest.
                        for (int k = 0; k < 16; ++k) {
                            float ang = k * 22.5f * engine::kDegToRad;
                            lr->m_lstPoints.push_back({r * std::cos(ang), r * std::sin(ang)});
                        }
                        lr->m_bLoop = true;
                        lr->m_fWidth = L::BAND_WIDTH * 0.35f;
                        lr->m_color = coin ? engine::Color{1.0f, 0.85f, 0.2f, a} : engine::Color{0.3f, 0.8f, 1.0f, a};
                        lr->m_nSortingLayer = kLayerLoop;
                        lr->m_nSortingOrder = 2;
                    }
                }
                return go;
            });
        }
    }
}

// Many components get their references after AddComponent has returned, so the build relies on
// Awake running later than these assignments. Keep the order of the blocks when adding objects.
void BuildField() {
    TrackEffectManager::RegisterTemplates();

    // The field root first: the scene dressing fits its objects when it wakes.
    GameObject* root = GameObject::Create("Main");
    auto* main = root->AddComponent<Main>();
    // On the root, so the hooks into the shop and the panel live exactly as long as the field's
    // root does.
    root->AddComponent<FieldWiring>();

    GameObject* bg = GameObject::Create("Background", root);
    auto* srBg = AddSprite(bg, nullptr, {10.8f, 19.2f}, kLayerBackground, 0);

    GameObject* airline = GameObject::Create("Airline", root);
    airline->GetTransform().SetLocalPosition({0, (L::LOOP_TOP + L::LOOP_BOTTOM) / 2, 0});
    // LOOP_LEFT to LOOP_RIGHT and LOOP_BOTTOM to LOOP_TOP are measured on the road's centre line.
    // Adding one BAND_WIDTH covers the half width of road that lies outside it on either side.
    auto* srAirline = AddSprite(airline, nullptr,
                                {L::LOOP_RIGHT - L::LOOP_LEFT + L::BAND_WIDTH, L::LOOP_TOP - L::LOOP_BOTTOM + L::BAND_WIDTH},
                                kLayerLoop, 1);
    // The loop drawn as a band with a centre line, under the loop's picture.
    GameObject* band = GameObject::Create("Band", root);
    auto* lrBand = band->AddComponent<engine::LineRenderer>();
    lrBand->m_lstPoints = LoopPath();
    lrBand->m_bLoop = true;
    lrBand->m_fWidth = L::BAND_WIDTH;
    lrBand->m_color = engine::Color::FromRgb(0x3A4452);
    lrBand->m_nSortingLayer = kLayerLoop;
    lrBand->m_nSortingOrder = 0;
    GameObject* centre = GameObject::Create("CentreLine", band);
    auto* lrCentre = centre->AddComponent<engine::LineRenderer>();
    lrCentre->m_lstPoints = LoopPath();
    lrCentre->m_bLoop = true;
    lrCentre->m_fWidth = 0.05f;
    lrCentre->m_color = {1, 1, 1, 0.35f};
    lrCentre->m_nSortingLayer = kLayerLoop;
    lrCentre->m_nSortingOrder = 0;

    GameObject* lots = GameObject::Create("ParkingLots", root);
    lots->GetTransform().SetLocalPosition({0, L::LOTS_Y, 0});
    // Lots up to the maximum exist from the start but are inactive, so opening one needs no new
    // object.
    for (int i = 0; i < Main::MAX_LOT_NUM; ++i) BuildLot(lots, main, i);

    GameObject* running = GameObject::Create("RunningPlanes", root);
    main->_containerRunningPlanes = running;

    GameObject* recycle = GameObject::Create("RecycleBox", root);
    recycle->GetTransform().SetLocalPosition({L::RECYCLE_POS.x, L::RECYCLE_POS.y, 0});
    AddSprite(recycle, core::ResourceManager::GetSpriteByPathName("Common/recycle_box"),
              {L::RECYCLE_SIZE.x, L::RECYCLE_SIZE.y}, kLayerField, 1);
    auto* recycleCol = recycle->AddComponent<engine::BoxCollider2D>();
    recycleCol->m_vSize = L::RECYCLE_SIZE;
    // Main gets the same object three ways: its tween, its drop target and the object itself.
    // FieldReport uses the last one for the recycle position.
    main->_tweenRecycleBox = recycle->AddComponent<core::TweenRecycleBox>();
    main->_colliderRecycleBox = recycle;
    main->_goRecycleBox = recycle;

    // Start belt on the left straight: the belt's own point (and its band)
    // is on the road, where a vehicle is dropped to run; its lane arrows and
    // counter stand beside the road, inside the loop, so no vehicle drives
    // over them.
    GameObject* beltGo = GameObject::Create("StartBelt", root);
    beltGo->GetTransform().SetLocalPosition({L::LOOP_LEFT, L::BELT_Y, 0});
    auto* belt = beltGo->AddComponent<StartBelt>();
    GameObject* bandCol = GameObject::Create("BandCollider", beltGo);
    auto* bc = bandCol->AddComponent<engine::BoxCollider2D>();
    // As wide as the road and as long as the straight: the loop's height less the two corner
    // radii. It is centred on BELT_Y, so moving the belt moves the area in which a vehicle can be
    // dropped.
    bc->m_vSize = {L::BAND_WIDTH, L::LOOP_TOP - L::LOOP_BOTTOM - 2 * L::LOOP_RADIUS};
    belt->_collider = bandCol;
    GameObject* arrows = GameObject::Create("Arrows", beltGo);
    arrows->GetTransform().SetLocalPosition({L::BELT_ARROWS_X, 0, 0});
    belt->_containerArrow = arrows;
    belt->m_fTextFloorY = L::BELT_TEXT_FLOOR_Y;
    engine::SpritePtr arrowBg = Decoration("Res/Scene/StartBelt/arrow_bg");
    engine::SpritePtr arrowOn = Decoration("Res/Scene/StartBelt/arrow_on");
    // Each lane arrow has a backdrop and a lit part one order above it, each with a picture or a
    // drawn shape depending on which file exists.
    for (int j = 0; j < StartBelt::MAX_START_ARROW_NUM; ++j) {
        GameObject* a = GameObject::Create("Arrow" + std::to_string(j), arrows);
        auto* arrow = a->AddComponent<StartRunArrow>();
        GameObject* abg = GameObject::Create("Bg", a);
        arrow->m_srBg = AddSprite(abg, arrowBg, {0.5f, 0.38f}, kLayerBelt, 0);
        if (!arrowBg) AddOutline(abg, {0.4f, 0.26f}, 0.05f, {1, 1, 1, 0.35f}, kLayerBelt, 0);
        GameObject* lit = GameObject::Create("Lit", a);
        arrow->m_srMain = AddSprite(lit, arrowOn, {0.5f, 0.38f}, kLayerBelt, 1);
        if (!arrowOn) {
            auto* lr = lit->AddComponent<engine::LineRenderer>();
            // An open chevron pointing up, the way the clockwise loop runs on the left straight.
            // m_bLoop is not set, so no base line joins its ends.
            lr->m_lstPoints = {{-0.2f, -0.12f}, {0, 0.12f}, {0.2f, -0.12f}};
            lr->m_fWidth = 0.09f;
            lr->m_color = engine::Color::FromRgb(0x7CFF6B);
            lr->m_nSortingLayer = kLayerBelt;
            lr->m_nSortingOrder = 1;
        }
        // Arrows start hidden, and FieldReport lists just the active ones as lanes.
        a->SetActive(false);
        belt->m_aryStartArrows[j] = arrow;
    }
    // A child of the arrows' container, so the counter moves together with them and stays beside
    // the road.
    GameObject* counter = GameObject::Create("Counter", arrows);
    GameObject* counterBg = GameObject::Create("CounterBg", counter);
    belt->_srTxtNumBg = AddSprite(counterBg, Decoration("Res/Scene/StartBelt/counter_bg"), {0.72f, 0.4f}, kLayerBelt, 2);
    auto* txt = counter->AddComponent<engine::TextMesh>();
    txt->m_fCharacterSize = 0.28f;
    txt->m_bBold = true;
    txt->m_nSortingLayer = kLayerBelt;
    txt->m_nSortingOrder = 3;
    belt->_txtNumOfRunningPlane = txt;
    main->m_StartBelt = beltGo;

    // Pay point on the right straight, with the containers of its coins and values.
    GameObject* payGo = GameObject::Create("MoneyTrigger", root);
    payGo->GetTransform().SetLocalPosition({L::LOOP_RIGHT, L::PAY_POINT_Y, 0});
    auto* pay = payGo->AddComponent<MoneyTrigger>();
    GameObject* payIcon = GameObject::Create("Icon", payGo);
    engine::SpritePtr paySpr = Decoration("Res/Scene/MoneyTrigger/pay_point");
    pay->_srMain = AddSprite(payIcon, paySpr, {L::BAND_WIDTH * 1.3f, 0.35f}, kLayerField, 5);
    // Without a picture the pay point becomes a yellow line across the road, on the loop layer.
    // Vehicles then drive over it, as they do with the picture, whose order 5 is below their 10.
    if (!paySpr) {
        auto* lr = payIcon->AddComponent<engine::LineRenderer>();
        lr->m_lstPoints = {{-L::BAND_WIDTH * 0.6f, 0}, {L::BAND_WIDTH * 0.6f, 0}};
        lr->m_fWidth = 0.14f;
        lr->m_color = engine::Color::FromRgb(0xFFD23F);
        lr->m_nSortingLayer = kLayerLoop;
        lr->m_nSortingOrder = 3;
    }
    // The pulse is on the icon, not on payGo, because scaling payGo would also scale the coins and
    // values that hang under it.
    pay->_baseScale = payIcon->AddComponent<core::BaseScale>();
    pay->_baseScale->m_fMaxScale = 1.3f;
    pay->_baseScale->m_fScaleTime = 0.08f;
    pay->_baseScale->m_fWaitTime = 0.02f;
    GameObject* coins = GameObject::Create("JinBi", payGo);
    // Whatever is placed in this container shows at a fifth of its local measure: a local offset
    // of -4.5 is 0.9 to the left of the pay point.
    coins->GetTransform().SetLocalScale({0.2f, 0.2f, 1});
    GameObject* values = GameObject::Create("RichJinBi", payGo);
    values->GetTransform().SetLocalScale({0.2f, 0.2f, 1});
    pay->_goContainerJinBi = coins;
    pay->_goContainerRichJinBi = values;
    pay->m_vecTiaoZiPos = {-4.5f, 1.0f};
    main->_moneyTrigger = payGo;
    // The pay point and Main hold the same container, so hiding or moving it through one affects
    // the other.
    main->_goMoneyTriggerCoinAnimation = coins;

    // The new-lot flag.
    GameObject* flagGo = GameObject::Create("LotFlag", root);
    auto* flag = flagGo->AddComponent<LotFlag>();
    engine::SpritePtr flagSpr = Decoration("Res/Scene/ParkingLot/new_lot_flag");
    AddSprite(flagGo, flagSpr, {1.0f, 1.0f}, kLayerField, 6);
    if (!flagSpr) AddOutline(flagGo, {1.2f, 1.2f}, 0.12f, {1.0f, 0.85f, 0.2f, 0.9f}, kLayerField, 6);
    flag->_basescale = flagGo->AddComponent<core::BaseScale>();
    flag->_basescale->m_nCount = 3;
    flagGo->SetActive(false);

    // Scene dressing after the root (it fits the root's objects when it wakes).
    GameObject* qsmGo = GameObject::Create("QuorvSceneManager");
    // Gets the renderers and containers made above, so it has to be created after them. A new
    // background or loop object must be passed here as well.
    auto* qsm = qsmGo->AddComponent<QuorvSceneManager>();
    qsm->_srMainBg = srBg;
    qsm->_srAirline = srAirline;
    qsm->_containerParkingLot = lots;
    qsm->_goRecycleBox = recycle;

    // The loop's geometry after the dressing (it uses the fit factor).
    GameObject* keys = GameObject::Create("KeyPoints", root);
    GameObject* airlineMgrGo = GameObject::Create("AirlineManager");
    auto* airlineMgr = airlineMgrGo->AddComponent<AirlineManager>();
    const float r = L::LOOP_RADIUS;
    // The ends of the four straights, clockwise from the bottom of the left one: 0-1 left, 2-3
    // top, 4-5 right, 6-7 bottom, with a corner after each pair and 7 leading back to 0. They come
    // from the same constants as LoopPath, which keeps the driven route on the drawn road. The
    // order in the array carries meaning, so do not re-sort it.
    const Vec3 points[8] = {{L::LOOP_LEFT, L::LOOP_BOTTOM + r, 0},  {L::LOOP_LEFT, L::LOOP_TOP - r, 0},
                            {L::LOOP_LEFT + r, L::LOOP_TOP, 0},     {L::LOOP_RIGHT - r, L::LOOP_TOP, 0},
                            {L::LOOP_RIGHT, L::LOOP_TOP - r, 0},    {L::LOOP_RIGHT, L::LOOP_BOTTOM + r, 0},
                            {L::LOOP_RIGHT - r, L::LOOP_BOTTOM, 0}, {L::LOOP_LEFT + r, L::LOOP_BOTTOM, 0}};
    for (int i = 0; i < 8; ++i) {
        GameObject* k = GameObject::Create("Key" + std::to_string(i), keys);
        // The points are children of the root, so they follow its transform, while the manager
        // holding them is an object of its own.
        k->GetTransform().SetLocalPosition(points[i]);
        airlineMgr->m_aryKeyFramePoints[i] = k;
    }

    GameObject::Create("ParkingLotManager")->AddComponent<ParkingLotManager>()->_LotFlag = flag;
    GameObject::Create("BoxManager")->AddComponent<BoxManager>();

    // Templates of the pooled objects, and the loop that parents the loop effects.
    GameObject* templates = GameObject::Create("FieldTemplates");
    // Inactive, so a vehicle view parked under it stays off whatever its own active flag says.
    GameObject* recycled = GameObject::Create("RecycledPlanes", templates);
    recycled->SetActive(false);
    GameObject* tPlane = BuildPlaneTemplate();
    tPlane->SetParent(templates, false);
    GameObject* tJinBi = BuildJinBiTemplate();
    tJinBi->SetParent(templates, false);
    GameObject* tTiaoZi = BuildRichTiaoZiTemplate();
    tTiaoZi->SetParent(templates, false);
    GameObject* tMerge = BuildMergeEffectTemplate();
    tMerge->SetParent(templates, false);
    // Hands the templates to the managers when it wakes. A manager that does not exist at that
    // moment is skipped, and nothing here tries again later, so both have to be present before
    // this object wakes.
    struct Setup : engine::Behaviour {
        engine::ObjectRef<GameObject> plane, jinbi, tiaozi, merge, recycled, loop;
        void Awake() override {
            if (auto* rm = core::ResourceManager::GetInstance()) {
                rm->m_prePlane = plane;
                rm->m_preJinBi = jinbi;
                rm->m_preRichTiaoZi = tiaozi;
                rm->m_goRecycledPlanes = recycled;
                // The resource manager gets the reset as a function, so it can clean a view
                // without knowing Plane. A null object, or one without a Plane, is ignored.
                rm->m_fnResetPlane = [](GameObject* go) {
                    if (auto* p = go ? go->GetComponent<Plane>() : nullptr) p->Reset();
                };
            }
            if (auto* em = core::EffectManager::GetInstance()) {
                // Makes room only when the list is empty, so effects already registered keep their
                // places and just slot 0 is replaced.
                if (em->m_aryEffectTemplates.empty()) em->m_aryEffectTemplates.resize(1);
                em->m_aryEffectTemplates[0] = merge;
            }
            LoopRef() = loop;
        }
    };
    // Awake reads the fields filled below, so it must not run inside AddComponent.
    auto* setup = templates->AddComponent<Setup>();
    setup->plane = tPlane;
    setup->jinbi = tJinBi;
    setup->tiaozi = tTiaoZi;
    setup->merge = tMerge;
    setup->recycled = recycled;
    setup->loop = airline;
}

// ---------------------------------------------------------------- wiring

engine::GameObject* LoopObject() { return LoopRef().Get(); }

// Fills the hooks that let the shop and the level-up panel reach the field without including its
// classes. The lambdas look up their managers on each call and hold no pointers, so a manager that
// is gone gives a neutral answer or no action.
void FieldWiring::Awake() {
    ++s_nActive;
    // Captures nothing, and FieldReport looks everything up afresh, so a report made without a
    // field gives zeros and empty parts.
    engine::Report::Add("field", [](engine::Json& r) { r["field"] = FieldReport(); });

    // The shop places vehicles and queues boxes on this field.
    auto& shop = VuvArIru::Field();
    shop.GetAvailableLot = [](bool showMsg) {
        Main* m = Main::GetInstance();
        Lot* lot = m ? m->GetAvailableLot(showMsg) : nullptr;
        // -1 tells the shop that no lot is free. Do not pass it on to BoxManager::DoDrop, which
        // reads -1 as "pick any free lot".
        return lot ? lot->GetId() : -1;
    };
    shop.AddBox = [](core::AddAutomobileSrcType type, int level) {
        auto* map = world::MapManager::GetInstance();
        if (world::District* d = map ? map->GetCurDistrict() : nullptr) d->AddBox(type, level);
    };
    shop.SetViewLevel = [](const std::shared_ptr<core::AutomobileInfo>& info) {
        auto* map = world::MapManager::GetInstance();
        world::District* d = map ? map->GetCurDistrict() : nullptr;
        // The last two digits of the id are the level, so 207 shows level 7. This holds while
        // levels stay below 100. A vehicle without a view is left alone.
        if (Plane* p = d ? ViewOf(*d, info) : nullptr) p->SetLevel(info->GetId() % 100);
    };
    shop.SetMaxCoinBuyLevel = [](world::District& d, int level) { d.SetMaxCoinBuyLevel(level); };

    // The level-up panel reads what the last layouts opened and pauses the drops.
    auto& panel = UIUnlockNewLevel::Field();
    panel.HasNewLot = [] { return ParkingLotManager::GetInstance() && ParkingLotManager::GetInstance()->m_bHasNewLot; };
    panel.HasNewAirline = [] { return StartBelt::GetInstance() && StartBelt::GetInstance()->m_bHasNewAirline; };
    panel.NewLotCount = [] { return ParkingLotManager::GetInstance() ? ParkingLotManager::GetInstance()->GetNewLotNum() : 0; };
    panel.NewAirlineCount = [] { return StartBelt::GetInstance() ? StartBelt::GetInstance()->GetNewAirlineNum() : 0; };
    // While drops are off, BoxManager's timer stands still and goes on from the same value
    // afterwards. Boxes already queued are still placed, because the tick does not look at this
    // flag.
    panel.SetDropEnabled = [](bool b) {
        if (BoxManager* bm = BoxManager::GetInstance()) bm->SetDropEnabled(b);
    };
    panel.ShowNewLotAnimation = [] {
        if (ParkingLotManager* lots = ParkingLotManager::GetInstance()) lots->ShowNewLotAnimation();
    };
}

// Replaces both hook sets as a whole, so later calls find no callback into this field. Members set
// by other code are cleared with them.
void FieldWiring::OnDestroy() {
    --s_nActive;
    LoopRef() = {};
    VuvArIru::Field() = {};
    UIUnlockNewLevel::Field() = {};
}

namespace {
const char* StatusName(Main::ePlaneStatus s) {
    // There is no default case, so a compiler can warn when a new status is missing here. The
    // names go into the report as they are, so renaming one changes its output.
    switch (s) {
        case Main::ePlaneStatus::idle: return "idle";
        case Main::ePlaneStatus::running_on_airline: return "running_on_airline";
        case Main::ePlaneStatus::dragging: return "dragging";
        case Main::ePlaneStatus::running_to_lot: return "running_to_lot";
        case Main::ePlaneStatus::merging: return "merging";
        case Main::ePlaneStatus::treasure_box: return "treasure_box";
    }
    return "unknown";
}
engine::Json Point(engine::Vec3 world) {
    engine::Vec2 c = Main::WorldToCanvas(world);
    // Canvas positions are rounded to whole numbers, halves away from zero: 12.5 becomes 13.
    return engine::Json{{"x", std::lround(c.x)}, {"y", std::lround(c.y)}};
}
}  // namespace

// Takes a snapshot of the field without changing it. The top-level keys are present whatever is
// missing: numbers fall back to 0, lots to an empty array, belt and recycle to empty objects.
engine::Json FieldReport() {
    engine::Json f = engine::Json::object();
    auto* map = world::MapManager::GetInstance();
    world::District* d = map ? map->GetCurDistrict() : nullptr;
    f["track_id"] = d ? d->GetId() : 0;
    f["level"] = d ? d->GetLevel() : 0;
    engine::Json lots = engine::Json::array();
    Main* main = Main::GetInstance();
    int open = ParkingLotManager::GetInstance() ? ParkingLotManager::GetInstance()->GetCurLotNum() : 0;
    if (main)
        for (int i = 0; i < open && i < Main::MAX_LOT_NUM; ++i) {
            Lot* lot = main->GetLotById(i);
            // Skipped lots leave no gap in the array, so a reader has to use "index" and not the
            // position in the list.
            if (!lot || !lot->IsVisible()) continue;
            engine::Vec2 c = lot->GetBoundCenter();
            engine::Json e = Point({c.x, c.y, 0});
            e["index"] = i;
            Plane* p = lot->GetPlane();
            // An empty lot is reported with a null vehicle and the status "empty", so both fields
            // are present for each lot.
            e["vehicle"] = p ? engine::Json(p->GetId()) : engine::Json(nullptr);
            e["status"] = p ? StatusName(p->GetPlaneStatus()) : "empty";
            // Copied into a new object to list index first, then x, y, vehicle and status. This
            // has an effect only if the Json type keeps insertion order.
            engine::Json ordered = engine::Json{{"index", i}, {"x", e["x"]}, {"y", e["y"]},
                                                {"vehicle", e["vehicle"]}, {"status", e["status"]}};
            lots.push_back(std::move(ordered));
        }
    f["lots"] = std::move(lots);
    engine::Json belt = engine::Json::object();
    if (StartBelt* b = StartBelt::GetInstance()) {
        // The belt's own point lies on the road, where a vehicle is dropped to run, while the
        // lanes below are the arrows beside it.
        belt = Point(b->GetTransform().Position());
        belt["running"] = b->GetCurNum();
        belt["capacity"] = b->GetCapacity();
        // The lane slots beside the road, as the player sees them.
        engine::Json lanes = engine::Json::array();
        for (StartRunArrow* a : b->m_aryStartArrows)
            if (a && a->gameObject()->ActiveSelf()) lanes.push_back(Point(a->gameObject()->GetTransform().Position()));
        belt["lanes"] = std::move(lanes);
    }
    f["belt"] = std::move(belt);
    f["recycle"] = main && main->_goRecycleBox ? Point(main->_goRecycleBox->GetTransform().Position()) : engine::Json::object();
    // Counts the boxes still waiting in the track's model, which the placing pass in BoxManager
    // works off as lots become free.
    f["boxes_queued"] = d && d->GetModelTrackInfo() ? (int)d->GetModelTrackInfo()->GetBoxs().size() : 0;
    MoneyTrigger* mt = MoneyTrigger::GetInstance();
    f["laps_paid"] = mt ? mt->GetLapsPaid() : 0;
    f["lap_coins"] = mt ? mt->GetLapCoins() : 0.0;
    return f;
}

}  // namespace field
