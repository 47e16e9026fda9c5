/*
 * Keeps one active scene, which loading replaces, and one persistent scene, which survives loads
 * until UnloadAll. Scenes own their root objects and are filled by builders registered under a
 * name. LoadScene and LoadSceneAsync merely record a request; BeginFrame carries it out through
 * LoadSceneNow, which tears the old scene down before it builds the new one.
 */
#include "engine/Scene.h"

#include <map>

#include "Runtime.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Waits.h"

namespace engine {
namespace {

struct SceneState {
    std::map<std::string, SceneManager::Builder> m_dicBuilders;
    std::unique_ptr<Scene> m_pActive;
    std::unique_ptr<Scene> m_pPersistent;
    std::string m_strPendingLoad;
    std::vector<std::shared_ptr<AsyncOperation>> m_lstAsync;
    bool m_bBuilding = false;
    int m_nLoadCount = 0;
};

SceneState& S() {
    static SceneState s;
    return s;
}

void TearDownScene(Scene& scene) {
    // Behaviours see OnDisable/OnDestroy while every object still exists.
    std::vector<GameObject*> roots;
    // The roots are copied first because a callback may add or release roots, which would
    // invalidate a walk over the live list.
    for (auto& r : scene.Roots()) roots.push_back(r.get());
    for (GameObject* g : roots) Runtime::TearDown(g);
}

}  // namespace

Scene::~Scene() { m_lstRoots.clear(); }

void Scene::AdoptRoot(std::unique_ptr<GameObject> go, int index) {
    // An index that is negative or past the last root appends; index 0 puts the object before the
    // present roots.
    if (index < 0 || index >= (int)m_lstRoots.size())
        m_lstRoots.push_back(std::move(go));
    else
        m_lstRoots.insert(m_lstRoots.begin() + index, std::move(go));
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* go) {
    for (auto it = m_lstRoots.begin(); it != m_lstRoots.end(); ++it)
        if (it->get() == go) {
            // Ownership passes to the caller, so dropping the result destroys the object.
            auto owned = std::move(*it);
            m_lstRoots.erase(it);
            return owned;
        }
    return nullptr;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : m_lstRoots)
        if (r->Name() == name) return r.get();
    return nullptr;
}

GameObject* Scene::Find(std::string_view path) const {
    // For "A/B/C" the first root named "A" is asked for "B/C"; a later root of the same name is
    // not tried.
    size_t slash = path.find('/');
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

GameObject* Scene::FindDeep(std::string_view name) const {
    for (auto& r : m_lstRoots) {
        if (r->Name() == name) return r.get();
        if (GameObject* g = r->FindDeep(name)) return g;
    }
    return nullptr;
}

int Scene::ObjectCount() const {
    struct C {
        static int Count(const GameObject& g) {
            int n = 1;
            for (auto& c : g.Children()) n += Count(*c);
            return n;
        }
    };
    int n = 0;
    for (auto& r : m_lstRoots) n += C::Count(*r);
    return n;
}

void SceneManager::Register(const std::string& name, Builder builder) { S().m_dicBuilders[name] = std::move(builder); }
bool SceneManager::IsRegistered(const std::string& name) { return S().m_dicBuilders.count(name) > 0; }
void SceneManager::ClearRegistry() { S().m_dicBuilders.clear(); }

Scene* SceneManager::ActiveScene() {
    SceneState& s = S();
    if (!s.m_pActive) s.m_pActive = std::make_unique<Scene>("Untitled");
    return s.m_pActive.get();
}

Scene& SceneManager::PersistentScene() {
    SceneState& s = S();
    if (!s.m_pPersistent) s.m_pPersistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return *s.m_pPersistent;
}

GameObject* SceneManager::FindInAll(std::string_view path) {
    if (GameObject* g = ActiveScene()->Find(path)) return g;
    return PersistentScene().Find(path);
}

// A second request before the next BeginFrame replaces the first, and an empty name amounts to no
// request.
void SceneManager::LoadScene(const std::string& name) { S().m_strPendingLoad = name; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, int frames) {
    auto op = std::make_shared<AsyncOperation>();
    op->m_strScene = name;
    op->m_nFramesTotal = frames < 1 ? 1 : frames;
    op->m_nFramesLeft = op->m_nFramesTotal;
    S().m_lstAsync.push_back(op);
    return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    SceneState& s = S();
    auto it = s.m_dicBuilders.find(name);
    // An unknown name returns before anything is torn down, so the current scene stays.
    if (it == s.m_dicBuilders.end()) {
        Log::Error("LoadScene: no scene named " + name);
        return false;
    }
    if (s.m_pActive) {
        TearDownScene(*s.m_pActive);
        s.m_pActive.reset();
    }
    Runtime::FlushDestroyQueue();
    Runtime::Compact();
    // The new scene is active before its builder runs, so ActiveScene() inside the builder already
    // returns it.
    s.m_pActive = std::make_unique<Scene>(name);
    s.m_bBuilding = true;
    Runtime::BeginBatch();
    Builder builder = it->second;  // the builder may re-register scenes
    builder(*s.m_pActive);
    // Cleared before the batch ends: whatever runs inside EndBatch sees IsBuilding() false and
    // still the old load count.
    s.m_bBuilding = false;
    Runtime::EndBatch();
    ++s.m_nLoadCount;
    Time::MarkLevelLoaded();
    return true;
}

void SceneManager::BeginFrame() {
    SceneState& s = S();
    if (!s.m_strPendingLoad.empty()) {
        std::string name;
        // The request is taken out before loading, so a LoadScene call made by the builder stays
        // pending for the next frame.
        name.swap(s.m_strPendingLoad);
        LoadSceneNow(name);
    }
    if (s.m_lstAsync.empty()) return;
    // Loading may add operations to the live list, so the loop runs over a copy.
    auto ops = s.m_lstAsync;
    for (auto& op : ops) {
        if (op->m_bDone) continue;
        --op->m_nFramesLeft;
        // With 4 frames the progress reads 0.225, 0.45 and 0.675, and the fourth step sets 1 and
        // loads.
        if (op->m_nFramesLeft > 0) {
            // Up to 0.9 while "loading"; the last step activates the scene.
            op->m_fProgress = 0.9f * (float)(op->m_nFramesTotal - op->m_nFramesLeft) / (float)op->m_nFramesTotal;
            continue;
        }
        // The operation leaves the list and is marked done before the load, so code of the new
        // scene already sees it finished.
        s.m_lstAsync.erase(std::find(s.m_lstAsync.begin(), s.m_lstAsync.end(), op));
        op->m_fProgress = 1.0f;
        op->m_bDone = true;
        LoadSceneNow(op->m_strScene);
        // Operations later in the list do not count down in this frame either.
        break;  // one activation per frame
    }
}

bool SceneManager::IsBuilding() { return S().m_bBuilding; }
int SceneManager::LoadCount() { return S().m_nLoadCount; }

// Requests are dropped and both scenes torn down before the runtime is reset, as the teardown
// callbacks still use it. Registered builders and the load count are kept.
void SceneManager::UnloadAll() {
    SceneState& s = S();
    s.m_lstAsync.clear();
    s.m_strPendingLoad.clear();
    if (s.m_pActive) {
        TearDownScene(*s.m_pActive);
        s.m_pActive.reset();
    }
    if (s.m_pPersistent) {
        TearDownScene(*s.m_pPersistent);
        s.m_pPersistent.reset();
    }
    Runtime::FlushDestroyQueue();
    Runtime::Reset();
    Waits::Clear();
}

}  // namespace engine
