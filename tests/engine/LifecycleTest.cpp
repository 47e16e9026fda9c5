#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "EngineTestBase.h"
#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Waits.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;
// Updates by recorder name; outlives the recorders, so a test can count the
// updates of one that was destroyed.
std::map<std::string, int> g_updates;

class Recorder : public Behaviour {
public:
    explicit Recorder(std::string n) : m_strName(std::move(n)) {}
    std::string m_strName;
    int m_nUpdates = 0, m_nFixed = 0;
    void Awake() override { g_log.push_back(m_strName + ".Awake"); }
    void OnEnable() override { g_log.push_back(m_strName + ".OnEnable"); }
    void Start() override { g_log.push_back(m_strName + ".Start"); }
    void Update() override {
        ++m_nUpdates;
        ++g_updates[m_strName];
    }
    void FixedUpdate() override { ++m_nFixed; }
    void OnDisable() override { g_log.push_back(m_strName + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(m_strName + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_log.push_back(m_strName + (p ? ".Pause" : ".Resume")); }
};

class Manager : public SingletonBehaviour<Manager> {};

// Destroys a sibling and creates a new object while the loop walks behaviours.
class Mutator : public Behaviour {
public:
    GameObject* m_pVictim = nullptr;
    Recorder* m_pSpawned = nullptr;
    void Update() override {
        if (m_pVictim) {
            GameObject::Destroy(m_pVictim);
            m_pVictim = nullptr;
            m_pSpawned = GameObject::Create("spawned")->AddComponent<Recorder>("spawned");
        }
    }
};

}  // namespace

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
        g_updates.clear();
    }
};

TEST_F(LifecycleTest, SceneObjectsAreAllCreatedBeforeAnyStarts) {
    SceneManager::Register("S", [](Scene&) {
        GameObject::Create("a")->AddComponent<Recorder>("a");
        GameObject::Create("b")->AddComponent<Recorder>("b");
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("S"));
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>("r");
    Frames(60);  // one second of 1/60 s frames -> 50 fixed steps of 0.02 s
    EXPECT_EQ(r->m_nUpdates, 60);
    EXPECT_NEAR(r->m_nFixed, 50, 1);
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredAndSafe) {
    auto* mut = GameObject::Create("m")->AddComponent<Mutator>();
    auto* victimObj = GameObject::Create("victim");
    victimObj->AddComponent<Recorder>("victim");
    mut->m_pVictim = victimObj;
    ObjectRef<GameObject> ref(victimObj);
    Frames(1);
    EXPECT_FALSE(ref);  // gone at the end of the frame
    EXPECT_EQ(g_updates["victim"], 0) << "a behaviour marked for destruction does not update";
    ASSERT_NE(mut->m_pSpawned, nullptr);
    EXPECT_EQ(mut->m_pSpawned->m_nUpdates, 0) << "created this frame: updates from the next frame";
    Frames(1);
    EXPECT_EQ(mut->m_pSpawned->m_nUpdates, 1);
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "victim.OnDestroy"), g_log.end());
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnActivationAndDisableEnableCycles) {
    auto* go = GameObject::Create("g");
    go->SetActive(false);
    go->AddComponent<Recorder>("g");
    EXPECT_TRUE(g_log.empty());
    go->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"g.Awake", "g.OnEnable"}));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(g_log.back(), "g.OnEnable");
    EXPECT_EQ(g_log[g_log.size() - 2], "g.OnDisable");
}

TEST_F(LifecycleTest, SingletonRegistersAndClears) {
    auto* go = GameObject::Create("mgr");
    auto* m = go->AddComponent<Manager>();
    EXPECT_EQ(Manager::GetInstance(), m);
    GameObject::Destroy(go);
    Frames(1);
    EXPECT_EQ(Manager::GetInstance(), nullptr);
}

TEST_F(LifecycleTest, PauseNoticeReachesBehaviours) {
    GameObject::Create("p")->AddComponent<Recorder>("p");
    Frames(1);
    Engine::Get().SendApplicationPause(true);
    Engine::Get().SendApplicationPause(false);
    EXPECT_EQ(g_log.back(), "p.Resume");
    EXPECT_EQ(g_log[g_log.size() - 2], "p.Pause");
}

// While paused the frames run no game time: no updates, fixed steps, starts,
// waits or frame hooks, and game time stands still, while the run's clock and
// the wall clock go on (the game measures the time away from it). Each change
// of state is noticed once: a second pause (minimised and hidden) or a resume
// while running is dropped.
TEST_F(LifecycleTest, APausedEngineRunsNoGameTimeWhileItsClocksGoOn) {
    auto* rec = GameObject::Create("p")->AddComponent<Recorder>("p");
    int waited = 0, hooked = 0;
    Waits::After(rec->gameObject(), 0.5f, [&] { ++waited; });
    int hook = Engine::Get().AddFrameHook([&] { ++hooked; });
    Frames(2);
    Engine::Get().SendApplicationPause(true);
    Engine::Get().SendApplicationPause(true);
    EXPECT_TRUE(Engine::Get().IsPaused());
    const int updates = rec->m_nUpdates, fixed = rec->m_nFixed, hooks = hooked;
    const double game = Time::GameTime(), run = Engine::Get().RunSeconds();
    const int64_t wall = WallClock::NowUnixMs();
    auto* late = GameObject::Create("late")->AddComponent<Recorder>("late");
    Frames(600);  // ten seconds
    EXPECT_EQ(rec->m_nUpdates, updates);
    EXPECT_EQ(rec->m_nFixed, fixed);
    EXPECT_EQ(hooked, hooks);
    EXPECT_EQ(waited, 0);
    EXPECT_EQ(late->m_nUpdates, 0);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "late.Start"), 0);
    EXPECT_EQ(Time::GameTime(), game);
    EXPECT_NEAR(Engine::Get().RunSeconds() - run, 10.0, 1e-6);
    EXPECT_NEAR((double)(WallClock::NowUnixMs() - wall), 10000.0, 1.0);

    Engine::Get().SendApplicationPause(false);
    Engine::Get().SendApplicationPause(false);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "p.Pause"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "p.Resume"), 1);
    Frames(40);
    EXPECT_EQ(rec->m_nUpdates, updates + 40);
    EXPECT_EQ(waited, 1) << "the wait goes on from where it stood";
    EXPECT_GT(late->m_nUpdates, 0);
    EXPECT_NEAR(Time::GameTime() - game, 40 / 60.0, 1e-6);
    Engine::Get().RemoveFrameHook(hook);
}

// A quit asked for while paused still ends the run.
TEST_F(LifecycleTest, AQuitWhilePausedIsSeen) {
    Frames(1);
    Engine::Get().SendApplicationPause(true);
    Input::FeedQuit();
    Frames(1);
    EXPECT_TRUE(Engine::Get().QuitRequested());
}

TEST_F(LifecycleTest, SceneLoadReplacesSceneButKeepsSurvivors) {
    SceneManager::Register("A", [](Scene&) {
        GameObject::Create("keep")->AddComponent<Recorder>("keep");
        GameObject::Create("drop")->AddComponent<Recorder>("drop");
    });
    SceneManager::Register("B", [](Scene&) { GameObject::Create("b"); });
    SceneManager::LoadSceneNow("A");
    GameObject::DontDestroyOnLoad(SceneManager::ActiveScene()->FindRoot("keep"));
    g_log.clear();
    SceneManager::LoadSceneNow("B");
    EXPECT_EQ(g_log, (std::vector<std::string>{"drop.OnDisable", "drop.OnDestroy"}));
    EXPECT_NE(SceneManager::FindInAll("keep"), nullptr);
    EXPECT_EQ(SceneManager::FindInAll("drop"), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "B");
}

TEST_F(LifecycleTest, AsyncLoadProgressAdvancesOverFrames) {
    SceneManager::Register("A", [](Scene&) {});
    SceneManager::Register("B", [](Scene&) {});
    SceneManager::LoadSceneNow("A");
    auto op = SceneManager::LoadSceneAsync("B", 5);
    std::vector<float> seen;
    for (int i = 0; i < 10 && !op->IsDone(); ++i) {
        Frames(1);
        seen.push_back(op->Progress());
    }
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "B");
    EXPECT_GE(seen.size(), 4u);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
}

TEST_F(LifecycleTest, DeltaTimeIsClampedAfterAStall) {
    Engine::Get().RunFrame(30.0);  // e.g. a suspended laptop
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime());
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 30.0, 1e-9);
}

namespace {
// Switches other behaviours on or off from inside its Update.
class Switcher : public Behaviour {
public:
    std::vector<Behaviour*> m_lstEnable, m_lstDisable;
    std::vector<GameObject*> m_lstActivate;
    void Update() override {
        g_log.push_back("switcher.Update");
        for (auto* b : m_lstEnable) b->SetEnabled(true);
        for (auto* b : m_lstDisable) b->SetEnabled(false);
        for (auto* g : m_lstActivate) g->SetActive(true);
        m_lstEnable.clear();
        m_lstDisable.clear();
        m_lstActivate.clear();
    }
};
class Quiet : public Behaviour {};  // keeps every default pass
}  // namespace

// The frame passes skip what cannot run, but every change made during a pass
// takes effect as a walk over all behaviours in creation order would give it:
// later ones switched on run in the same pass, earlier ones from the next.
TEST_F(LifecycleTest, BehavioursSwitchedDuringAPassRunAsInCreationOrder) {
    auto* early = GameObject::Create("early")->AddComponent<Recorder>("early");
    auto* sw = GameObject::Create("sw")->AddComponent<Switcher>();
    auto* late = GameObject::Create("late")->AddComponent<Recorder>("late");
    GameObject* sleeper = GameObject::Create("sleeper");
    sleeper->AddComponent<Recorder>("sleeper");
    for (int i = 0; i < 50; ++i) GameObject::Create("quiet")->AddComponent<Quiet>();
    Frames(2);  // everything started; the quiet ones' empty passes are known
    sleeper->SetActive(false);
    early->SetEnabled(false);
    late->SetEnabled(false);
    Frames(1);
    g_updates.clear();

    sw->m_lstEnable = {early, late};
    sw->m_lstActivate = {sleeper};
    Frames(1);
    EXPECT_EQ(g_updates["early"], 0);    // before the switcher: next frame
    EXPECT_EQ(g_updates["late"], 1);     // after it: this very pass
    EXPECT_EQ(g_updates["sleeper"], 1);  // activated after it: this very pass
    Frames(1);
    EXPECT_EQ(g_updates["early"], 1);

    sw->m_lstDisable = {late};
    Frames(1);
    EXPECT_EQ(g_updates["late"], 2);  // switched off before its turn
    Frames(3);
    EXPECT_EQ(g_updates["late"], 2);
    EXPECT_EQ(g_updates["early"], 5);
    EXPECT_EQ(g_updates["sleeper"], 6);
}
