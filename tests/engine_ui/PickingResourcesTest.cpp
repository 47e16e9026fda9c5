// 2D picking, images and templates by path, audio requests and the effect
// stand-ins.
#include "UiTestBase.h"

#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Audio.h"
#include "engine/Effects.h"
#include "engine/Files.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"

using namespace engine;

namespace {

// Checks 2D point and ray queries, sprites and templates loaded by path, audio requests without a
// device, and the skeleton and trail components. The resource tests write files into a temporary
// asset folder and compare what the loaders return and log. Asset path, caches and templates are
// global, so their fixture resets them around each test. The effect tests step frames and derive
// their expected counts from 60 frames a second.
class Picking : public UiTest {};

TEST_F(Picking, PointTestsHonourShapeTransformAndLayerMask) {
    GameObject* box = GameObject::Create("Box");
    box->GetTransform().SetPosition({2, 1, 0});
    box->GetTransform().SetLocalEulerZ(90);
    auto* b = box->AddComponent<BoxCollider2D>();
    b->m_vSize = {4, 1};  // after the quarter turn: 1 wide, 4 tall
    box->SetLayer(8);
    GameObject* disc = GameObject::Create("Disc");
    disc->GetTransform().SetPosition({-3, 0, 0});
    disc->GetTransform().SetLocalScale({2, 1, 1});
    disc->AddComponent<CircleCollider2D>()->m_fRadius = 1;  // world radius 2 (larger scale)
    disc->SetLayer(9);

    // The turned box is centred on (2, 1) and covers x 1.5 to 2.5 and y -1 to 3, so this point is
    // inside and (3.2, 1) is outside. Unturned it would cover x 0 to 4 and y 0.5 to 1.5, and both
    // answers would flip.
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2.9f}), b);
    EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 1}), nullptr);
    // The point lies 1.9 above the centre, along the axis whose scale is 1, so it is hit only if
    // the larger scale widens the circle in both directions.
    EXPECT_EQ(Physics2D::OverlapPoint({-3, 1.9f})->Owner(), disc);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2.9f}, Physics2D::LayerBit(9)), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2.9f}, Physics2D::LayerBit(8) | Physics2D::LayerBit(9)), b);
    // Disabled colliders and inactive objects are skipped.
    b->m_bEnabled = false;
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2.9f}), nullptr);
    b->m_bEnabled = true;
    box->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2.9f}), nullptr);
    // Made active again first, so that the last miss comes from the destruction and not from the
    // inactive state.
    box->SetActive(true);
    GameObject::Destroy(box);
    Frames();
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2.9f}), nullptr);
}

TEST_F(Picking, RayCastsReturnTheNearestHitWithPointAndDistance) {
    GameObject* near = GameObject::Create("Near");
    near->GetTransform().SetPosition({5, 0, 0});
    near->AddComponent<BoxCollider2D>()->m_vSize = {2, 2};
    GameObject* far = GameObject::Create("Far");
    far->GetTransform().SetPosition({10, 0, 0});
    far->AddComponent<CircleCollider2D>()->m_fRadius = 1;
    // The direction is deliberately not of unit length. The box's near face is at 5 - 1 = 4, and
    // the distance must be 4 world units, not 4/3.
    RaycastHit2D h = Physics2D::Raycast({0, 0}, {3, 0});
    ASSERT_TRUE(h);
    EXPECT_EQ(h.m_pObject, near);
    EXPECT_NEAR(h.m_fDistance, 4, 1e-4);
    EXPECT_NEAR(h.m_vPoint.x, 4, 1e-4);
    EXPECT_NEAR(h.m_vNormal.x, -1, 1e-4);
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].m_pObject, far);
    // The circle's near edge is at 10 - 1 = 9; the ray goes on through the nearer box, and hits
    // come nearest first.
    EXPECT_NEAR(all[1].m_fDistance, 9, 1e-4);
    // The length limit ends the ray 0.1 short of the box's face at 4.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.9f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));  // no direction
    EXPECT_EQ(Physics2D::Raycast({5, 0}, {1, 0}).m_fDistance, 0);  // starting inside
}

// Points the global asset path at a folder of the test's own and puts the old path back
// afterwards.
class ResourcesTest : public UiTest {
protected:
    std::string m_strOldAssets;
    std::string m_strDir;
    void SetUp() override {
        UiTest::SetUp();
        m_strOldAssets = Files::AssetPath();
        m_strDir = TempDir() + "/assets";
        std::filesystem::create_directories(m_strDir + "/Res/Box");
        Files::SetAssetPath(m_strDir);
        // Cleared after the switch, so that no sprite cached from the earlier folder answers for
        // the same path.
        Resources::ClearCache();
    }
    void TearDown() override {
        Files::SetAssetPath(m_strOldAssets);
        Resources::ClearCache();
        // Templates registered by one test would otherwise still be found by the next.
        Resources::ClearTemplates();
        UiTest::TearDown();
    }
};

TEST_F(ResourcesTest, RealImagesPlaceholdersAndNoImage) {
    // Only the size matters, not the pixels: 37 x 21 can't be mistaken for the 100 x 100 of a
    // placeholder.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(s, (m_strDir + "/Res/Box/box1.png").c_str()), 0);
    SDL_FreeSurface(s);
    SpritePtr real = Resources::LoadSprite("Res/Box/box1");
    EXPECT_FALSE(real->IsPlaceholder());
    EXPECT_FLOAT_EQ(real->m_fWidth, 37);
    EXPECT_FLOAT_EQ(real->m_fHeight, 21);
    EXPECT_EQ(Resources::LoadSprite("Res/Box/box1"), real);  // cached

    // No file exists for box2, so LoadSprite falls back to a placeholder; its label is the last
    // part of the path, and its colour matches the one built directly.
    SpritePtr a = Resources::LoadSprite("Res/Box/box2");
    SpritePtr b = Resources::Placeholder("Res/Box/box2");
    EXPECT_TRUE(a->IsPlaceholder());
    EXPECT_EQ(a->m_strLabel, "box2");
    EXPECT_EQ(a->m_placeholderColor, b->m_placeholderColor);  // deterministic
    EXPECT_NE(a->m_placeholderColor, Resources::LoadSprite("Res/Box/box3")->m_placeholderColor);

    LogCapture cap;
    // TryLoadSprite returns null where LoadSprite would give a placeholder, so this path stays out
    // of the placeholder list below. Asking twice shows that the miss is logged once.
    EXPECT_EQ(Resources::TryLoadSprite("Res/Box/missing"), nullptr);
    EXPECT_EQ(Resources::TryLoadSprite("Res/Box/missing"), nullptr);
    EXPECT_EQ(cap.Count("Image not found: Res/Box/missing"), 1u);
    EXPECT_NE(Resources::TryLoadSprite("Res/Box/box1"), nullptr);
    EXPECT_EQ(Resources::TryLoadSprite("../../etc/passwd"), nullptr);

    // Only the paths that were drawn as placeholders are listed, sorted, once each.
    EXPECT_EQ(Resources::PlaceholderPaths(), (std::vector<std::string>{"Res/Box/box2", "Res/Box/box3"}));
    // Clearing the cache also empties the list of placeholder paths.
    Resources::ClearCache();
    EXPECT_TRUE(Resources::PlaceholderPaths().empty());
}

TEST_F(ResourcesTest, SizesComeFromThePictureListWhereItHasThem) {
    // Both files are 37 x 21, so a size of 50 x 60 can only have come from the list.
    for (const char* name : {"box1", "box2"}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(IMG_SavePNG(s, (m_strDir + "/Res/Box/" + name + ".png").c_str()), 0);
        SDL_FreeSurface(s);
    }
    // The list is taken as it stands (it is written with the pictures);
    // pictures it does not name and lines it cannot read fall back to the file.
    Files::WriteAllAtomic(m_strDir + "/Res/picture_sizes.txt",
                    "Box/box1 50 60\nBox/box2 0 9\nBox/only listed 12 13\r\nnonsense\n");
    LogCapture cap;
    // box2 has a listed width of 0, which makes its line unreadable, so the file's size is used.
    // "only listed" has a space in its name, a carriage return after its size and no file, yet the
    // list alone makes it a real picture. The size given for "none" is not compared, since it is a
    // placeholder.
    struct Case {
        const char* m_szPath;
        float m_fW, m_fH;
        bool m_bPlaceholder;
    } cases[] = {{"Res/Box/box1", 50, 60, false},         {"Res/Box/box1.png", 50, 60, false},
                 {"Res/Box/box2", 37, 21, false},         {"Res/Box/only listed", 12, 13, false},
                 {"Res/Box/none", 100, 100, true}};
    for (const Case& c : cases) {
        SpritePtr sp = Resources::LoadSprite(c.m_szPath);
        EXPECT_EQ(sp->IsPlaceholder(), c.m_bPlaceholder) << c.m_szPath;
        if (!c.m_bPlaceholder) {
            EXPECT_FLOAT_EQ(sp->m_fWidth, c.m_fW) << c.m_szPath;
            EXPECT_FLOAT_EQ(sp->m_fHeight, c.m_fH) << c.m_szPath;
        }
    }
    // The two are the zero-width line and "nonsense"; five loads produce a single message, so the
    // list is not reported again on each load.
    EXPECT_EQ(cap.Count("Picture size list has 2 unreadable line(s): " + m_strDir + "/Res/picture_sizes.txt"), 1u);

    // Another asset folder has a list of its own (here none).
    const std::string other = TempDir() + "/other";
    std::filesystem::create_directories(other + "/Res/Box");
    std::filesystem::copy_file(m_strDir + "/Res/Box/box1.png", other + "/Res/Box/box1.png");
    // The cache is not cleared by hand: changing the path must be enough to drop both the old list
    // and the sprite already loaded as 50 wide.
    Files::SetAssetPath(other);
    EXPECT_FLOAT_EQ(Resources::LoadSprite("Res/Box/box1")->m_fWidth, 37);
}

// Counts the wakes at which a sibling named "Second" could already be found. The counter is
// static, so a test has to reset it before use.
struct Woken : public Behaviour {
    static inline int s_nSawSibling = 0;
    void Awake() override {
        if (Owner()->Parent() && Owner()->Parent()->Find("Second")) ++s_nSawSibling;
    }
};

TEST_F(ResourcesTest, TemplatesBuildNewTreesAndMissingOnesLogOnce) {
    Woken::s_nSawSibling = 0;
    Resources::RegisterTemplate("Prefabs/UIPrefab/UI_Test", [](GameObject* parent) {
        GameObject* root = GameObject::Create("UI_Test", parent);
        // "First" gets its component before "Second" exists; if Awake ran right here, the sibling
        // would be missing and the count would stay at 0.
        GameObject::Create("First", root)->AddComponent<Woken>();
        GameObject::Create("Second", root);
        return root;
    });
    GameObject* holder = GameObject::Create("Holder");
    GameObject* a = Resources::Instantiate("Prefabs/UIPrefab/UI_Test", holder);
    GameObject* b = Resources::Instantiate("Prefabs/UIPrefab/UI_Test");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Parent(), holder);
    EXPECT_EQ(Woken::s_nSawSibling, 2);  // woke after the whole tree existed
    LogCapture cap;
    EXPECT_EQ(Resources::Instantiate("Prefabs/Nope"), nullptr);
    EXPECT_EQ(Resources::Instantiate("Prefabs/Nope"), nullptr);
    EXPECT_EQ(cap.Count("Template not found: Prefabs/Nope"), 1u);
}

TEST_F(ResourcesTest, AudioWithoutADeviceRecordsRequestsAndLogsMissingClipsOnce) {
    std::filesystem::create_directories(m_strDir + "/Sounds");
    // The file only has to exist, since the test looks at the path found and the requests
    // recorded, not at sound.
    std::ofstream(m_strDir + "/Sounds/click.wav") << "not really a wave";
    Audio::ClearHistory();
    EXPECT_TRUE(Audio::IsNull());
    EXPECT_EQ(Audio::ClipFile("click"), m_strDir + "/Sounds/click.wav");
    EXPECT_EQ(Audio::ClipFile("Sounds/click"), m_strDir + "/Sounds/click.wav");
    EXPECT_EQ(Audio::ClipFile("nothing"), "");
    LogCapture cap;
    EXPECT_EQ(Audio::PlayEffect("click"), -1);
    Audio::PlayEffect("nothing");
    Audio::PlayEffect("nothing");
    Audio::PlayMusic("bgm");
    EXPECT_FALSE(Audio::IsMusicPlaying());
    EXPECT_EQ(cap.Count("Audio clip not found: nothing"), 1u);
    // Requests are recorded in call order, even for a clip that was not found and for repeats
    // whose log message was held back.
    EXPECT_EQ(Audio::History(), (std::vector<std::string>{"effect:click", "effect:nothing", "effect:nothing", "music:bgm"}));
    GameObject* go = GameObject::Create("Src");
    auto* src = go->AddComponent<AudioSource>();
    src->m_strClip = "click";
    src->Play();
    src->Play();
    EXPECT_FALSE(src->IsPlaying());
}

TEST_F(ResourcesTest, AudioHistoryKeepsTheNewestRequestsOfALongRun) {
    Audio::ClearHistory();
    for (int i = 0; i < 20000; ++i) Audio::PlayEffect("lap");
    Audio::PlayEffect("last");
    // After 20001 requests the history may hold anything from 2048 to 4096 entries, so the test
    // does not depend on exactly when old ones are dropped, only on the newest being kept.
    EXPECT_LE(Audio::History().size(), 4096u);
    EXPECT_GE(Audio::History().size(), 2048u);
    EXPECT_EQ(Audio::History().back(), "effect:last");
    EXPECT_EQ(Audio::RecentEffects().size(), Audio::kRecentEffects);
    Audio::ClearHistory();
}

class Stand : public UiTest {};

TEST_F(Stand, SkeletonPlaysOnceOrLoopsWithTimeScale) {
    GameObject* go = GameObject::Create("Fx");
    auto* sk = go->AddComponent<SkeletonAnimation>();
    sk->SetAnimationDuration("an1", 0.5f);
    std::vector<std::string> done;
    sk->eventOnComplete.Subscribe([&](const std::string& n) { done.push_back(n); });
    sk->PlayAnimation("an1", false);
    // 29 frames are about 0.483 s of the 0.5 s animation; two more pass its end and raise the
    // completion once.
    Frames(29);
    EXPECT_TRUE(sk->IsPlaying());
    Frames(2);
    EXPECT_FALSE(sk->IsPlaying());
    EXPECT_EQ(done, (std::vector<std::string>{"an1"}));
    sk->m_fTimeScale = 2;
    sk->PlayAnimation("hc", true);  // 1 s default, twice as fast
    // At double speed a 1 s loop takes 30 frames, so 61 frames complete it twice; with "an1" from
    // before, that makes three.
    Frames(61);
    EXPECT_TRUE(sk->IsPlaying());
    EXPECT_EQ(done.size(), 3u);
    sk->SetTexture(Resources::Placeholder("Res/Skin/other"));
    EXPECT_EQ(sk->m_pSprite->m_strLabel, "other");
}

TEST_F(Stand, TrailKeepsRecentPointsOnly) {
    GameObject* go = GameObject::Create("Car");
    auto* tr = go->AddComponent<TrailRenderer>();
    tr->m_fTime = 0.25f;
    // Moves 0.1 a frame and ends at x = 2.9. A life of 0.25 s keeps about 15 points, and the
    // bounds of 14 and 17 leave room for the frames at either edge.
    for (int i = 0; i < 30; ++i) {
        go->GetTransform().SetPosition({i * 0.1f, 0, 0});
        Frames();
    }
    // About 0.25 s of points at 60 frames a second.
    EXPECT_GE(tr->PointCount(), 14u);
    EXPECT_LE(tr->PointCount(), 17u);
    EXPECT_NEAR(tr->Points().back().m_vPos.x, 2.9f, 1e-4);
    // 30 frames are 0.5 s, twice the life of a point, so every point left by the movement has
    // expired.
    for (int i = 0; i < 30; ++i) Frames();  // standing still: the tail shrinks to one point
    EXPECT_LE(tr->PointCount(), 1u);
}

}  // namespace
