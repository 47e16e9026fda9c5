// Resource pools, the merge-effect ring, the audio service and the image paths.
#include <gtest/gtest.h>

#include "core/boot/Controllers.h"
#include "core/config/Configures.h"
#include "core/services/AudioManager.h"
#include "core/services/EffectManager.h"
#include "core/services/ResourceManager.h"
#include "core/services/SettingsController.h"
#include "core/services/TransformManager.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "harness/Harness.h"

using core::AudioManager;
using core::EffectManager;
using core::ResourceManager;

namespace {

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_pHarness = std::make_unique<testing_support::Harness>();
        engine::SceneManager::Register("ServicesOnly", [](engine::Scene&) {
            engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
            engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
            engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
            engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        });
        ASSERT_TRUE(m_pHarness->Boot("ServicesOnly"));
        m_pHarness->Step(1);
    }
    // SetMusic acts on the audio service at once, so the switches are put back while the harness
    // still holds the scene. Turning both on also covers a test that stopped with one of them off.
    void TearDown() override {
        core::Controllers::settings().SetMusic(true);
        core::Controllers::settings().SetSound(true);
        m_pHarness.reset();
    }
    std::unique_ptr<testing_support::Harness> m_pHarness;
};

}  // namespace

// Paths are worked out by static functions, so no scene or harness is needed. The tens digit of a
// track is the planet and the ones digit the place; the folder is 10 plus the place. Track 25 with
// vehicle 2507 and status 1 gives folder 15 and auto_1_07.
TEST(ResourcePaths, VehicleImagesOfEveryShippedPlanetUseTheFirstPlanetsTrack) {
    // The vehicle id is the track times 100 plus a number, and only that two-digit number reaches
    // the file name: 3312 on track 33 ends in 12.
    struct Case {
        int track, vehicle, status;
        const char* path;
    };
    const Case cases[] = {
        {11, 1101, 0, "Res/AutomobileSprite/11/auto_0_01"},
        {19, 1930, 1, "Res/AutomobileSprite/19/auto_1_30"},
        {25, 2507, 1, "Res/AutomobileSprite/15/auto_1_07"},
        {33, 3312, 0, "Res/AutomobileSprite/13/auto_0_12"},
        {31, 3105, 1, "Res/AutomobileSprite/11/auto_1_05"},
        {39, 3940, 0, "Res/AutomobileSprite/19/auto_0_40"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResourceManager::AutomobileSpritePath(c.track, c.vehicle, c.status), c.path) << c.track;
    // Every place of planets 1 to 3 maps onto the same place of planet 1.
    for (int planet = 1; planet <= 3; ++planet)
        for (int place = 1; place <= 9; ++place)
            EXPECT_EQ(ResourceManager::AutomobileImageTrack(planet * 10 + place), 10 + place);
}

// The pool works as a queue: objects are taken in the order they were given back, and a new copy
// is made only when none is resting.
TEST_F(ServicesFixture, PoolsHandOutTheLongestRestingObjectFirst) {
    ResourceManager* rm = ResourceManager::GetInstance();
    ASSERT_NE(rm, nullptr);
    engine::GameObject* tmpl = engine::GameObject::Create("prePlane");
    // The template stays inactive so that it is not part of the scene itself. NewPlane has to
    // activate what it hands out, as the check on the first copy shows.
    tmpl->SetActive(false);
    rm->m_prePlane = tmpl;
    int resets = 0;
    // Counts how often a plane is prepared for use. The hook captures a local, so it must not run
    // after this test's body.
    rm->m_fnResetPlane = [&](engine::GameObject*) { ++resets; };

    engine::GameObject* a = rm->NewPlane();
    engine::GameObject* b = rm->NewPlane();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);
    EXPECT_TRUE(a->ActiveSelf());
    // The order of these two calls decides the order of the next two NewPlane results.
    rm->DeletePlane(a);
    rm->DeletePlane(b);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(rm->RecycledPlanes().size(), 2u);
    EXPECT_EQ(rm->NewPlane(), a);  // given back first, taken first
    EXPECT_EQ(rm->NewPlane(), b);
    EXPECT_NE(rm->NewPlane(), a);  // empty pool: a new copy
    // Two first copies, two reused planes and one more copy make five. The hook runs for new and
    // reused planes alike, and giving one back does not call it.
    EXPECT_EQ(resets, 5);

    // A pool without its template yields nothing (logged once), never crashes.
    EXPECT_EQ(rm->NewJinBi(), nullptr);
    EXPECT_EQ(rm->NewJinBi(), nullptr);
    EXPECT_EQ(m_pHarness->Logs().Count("ResourceManager: no template m_preJinBi"), 1u);
}

TEST_F(ServicesFixture, VehicleImagesAreCachedPerPathAndUnknownItemsGiveNoImage) {
    ResourceManager* rm = ResourceManager::GetInstance();
    // Track 25 falls back to folder 15 and both vehicle ids end in 07, so this call and the next
    // build the same path. The cache is keyed by that path, not by the ids, and holds one entry.
    engine::SpritePtr s1 = rm->GetAutomobileSprite(25, 2507, 1);
    engine::SpritePtr s2 = rm->GetAutomobileSprite(15, 1507, 1);  // same path
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(rm->CachedAutoSpriteCount(), 1u);
    EXPECT_EQ(s1->m_strPath, "Res/AutomobileSprite/15/auto_1_07");

    EXPECT_EQ(ResourceManager::GetItemIconSpriteById(-12345), nullptr);
    EXPECT_TRUE(m_pHarness->Logs().Contains("item id not exist"));
    // An icon value of "0" means that the item's own id names the image; another value is used as
    // the name directly.
    for (const auto& [id, row] : core::Configures::item) {
        std::string expect = "Res/ItemIcon/" + (row.icon == "0" ? std::to_string(id) : row.icon);
        EXPECT_EQ(ResourceManager::ItemIconPath(id), expect);
    }
    EXPECT_EQ(ResourceManager::GetBoxSpr(3)->m_strPath, "Res/Box/box3");
    EXPECT_EQ(ResourceManager::GetMainSceneAdminButtonAvatar(1, 2, 2)->m_strPath,
              "Res/Administrator/admin_button/mainscene_avatar_1_color2_casting");
    EXPECT_EQ(ResourceManager::GetAdminAvatar(3, 2, true)->m_strPath,
              "Res/Administrator/avatars/admin_avatar_3_lv2_small");
}

// The index moves on before a copy is handed out, so request i, counted from 0, gets copy (i + 1)
// % 5: i = 0 gives 1, i = 4 gives 0 and i = 6 gives 2. The sixth request returns the same object
// as the first, so a caller must not treat a merge effect as its own for long.
TEST_F(ServicesFixture, MergeRingStartsWithTheSecondCopyAndCyclesThroughFive) {
    EffectManager* em = EffectManager::GetInstance();
    ASSERT_NE(em, nullptr);
    ASSERT_EQ(em->m_lstMergeAnimation.size(), 5u);
    std::vector<engine::GameObject*> got;
    for (int i = 0; i < 7; ++i) got.push_back(em->NewEffect(EffectManager::eEffectType::merge_succeed));
    const int expected[] = {1, 2, 3, 4, 0, 1, 2};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(got[i], em->m_lstMergeAnimation[expected[i]].Get()) << i;
    // Other effects are fresh copies each time.
    engine::GameObject* f1 = em->NewEffect(EffectManager::eEffectType::firework0);
    engine::GameObject* f2 = em->NewEffect(EffectManager::eEffectType::firework0);
    EXPECT_NE(f1, f2);
}

TEST_F(ServicesFixture, SoundsFollowTheSettingsAndPooledSourcesGrowOnlyWhenAllPlay) {
    AudioManager* am = AudioManager::GetInstance();
    ASSERT_NE(am, nullptr);
    // The history is shared by the whole engine, so it is emptied first to make the exact sizes
    // and positions below hold.
    engine::Audio::ClearHistory();
    core::Controllers::settings().SetSound(false);
    // With sound off, a play call must stop before it takes a source from the pool, not merely
    // play in silence.
    am->PlaySE(AudioManager::eSE::e_bank);
    am->PlaySE_New(AudioManager::eSe_New::saichehecheng);
    EXPECT_EQ(am->PooledSourceCount(AudioManager::eSE::e_bank), 0);  // no source made
    EXPECT_TRUE(engine::Audio::History().empty());

    core::Controllers::settings().SetSound(true);
    am->PlaySE(AudioManager::eSE::e_bank);
    am->PlaySE(AudioManager::eSE::e_bank);
    // Headless sources finish at once, so one source serves both plays.
    EXPECT_EQ(am->PooledSourceCount(AudioManager::eSE::e_bank), 1);
    am->PlaySE_New(AudioManager::eSe_New::Great_Merge);
    // This refers to the live history, which holds the two e_bank plays and then the merge sound.
    // The size is asserted first because indexing a shorter list would be undefined.
    const auto& h = engine::Audio::History();
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0], "effect:Sounds/e_bank");
    EXPECT_EQ(h[2], "effect:Sounds/Great_Merge");
    // Every clip of both tables and the music ships as a file.
    for (const std::string& n : AudioManager::SETable()) EXPECT_NE(engine::Audio::ClipFile("Sounds/" + n), "") << n;
    for (const std::string& n : AudioManager::SENewTable()) EXPECT_NE(engine::Audio::ClipFile("Sounds/" + n), "") << n;
    for (const std::string& n : AudioManager::BGMTable()) EXPECT_NE(engine::Audio::ClipFile("Sounds/" + n), "") << n;
}

// The switch takes effect inside SetMusic, with no frame stepped between the call and the checks.
// Switching off adds no entry to the history, and switching on adds exactly one.
TEST_F(ServicesFixture, MusicSwitchStopsAndStartsTheBackgroundMusicAtOnce) {
    AudioManager* am = AudioManager::GetInstance();
    engine::Audio::ClearHistory();
    core::Controllers::settings().SetMusic(false);
    EXPECT_FALSE(am->m_bBGM);
    EXPECT_TRUE(engine::Audio::History().empty());
    core::Controllers::settings().SetMusic(true);
    EXPECT_TRUE(am->m_bBGM);
    ASSERT_EQ(engine::Audio::History().size(), 1u);
    EXPECT_EQ(engine::Audio::History()[0], "music:Sounds/bgm_main");
}

// The start angle of 50 tells replacing from adding: a relative turn by 30 would end at 80.
TEST(TransformManagerTest, RotateObjReplacesTheRotation) {
    testing_support::Harness h;
    engine::GameObject* go = engine::GameObject::Create("r");
    go->GetTransform().SetLocalEulerZ(50);
    core::TransformManager::RotateObj(go, 30);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalEulerZ(), 30);
}
