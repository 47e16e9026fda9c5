#pragma once
// Scenes built in code and registered by name. Loading a scene replaces the
// current one, except objects marked to survive scene loads. A scene's builder
// creates its objects in a fixed order; every object is created (Awake) before
// any starts.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : m_strName(std::move(name)) {}
    ~Scene();
    const std::string& Name() const { return m_strName; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return m_lstRoots; }
    GameObject* FindRoot(std::string_view name) const;
    // "Root/child/grandchild" from the roots.
    GameObject* Find(std::string_view path) const;
    // Depth-first by name through every object.
    GameObject* FindDeep(std::string_view name) const;
    int ObjectCount() const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Runtime;
    void AdoptRoot(std::unique_ptr<GameObject> go, int index = -1);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* go);
    std::string m_strName;
    std::vector<std::unique_ptr<GameObject>> m_lstRoots;
};

class AsyncOperation {
public:
    float Progress() const { return m_fProgress; }
    bool IsDone() const { return m_bDone; }
    const std::string& SceneName() const { return m_strScene; }

private:
    friend class SceneManager;
    std::string m_strScene;
    float m_fProgress = 0;
    bool m_bDone = false;
    int m_nFramesLeft = 0;
    int m_nFramesTotal = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static void ClearRegistry();

    // Loads at the start of the next frame (or at once when no frame runs).
    static void LoadScene(const std::string& name);
    // Progress advances over several frames; the scene is built on the frame
    // the operation completes.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, int frames = 10);
    // Immediate load (tests, start-up).
    static bool LoadSceneNow(const std::string& name);

    static Scene* ActiveScene();
    // Objects that survive scene loads.
    static Scene& PersistentScene();
    // Every root object of the active and the persistent scene.
    static GameObject* FindInAll(std::string_view path);
    // Unloads the active scene and every persistent object (shutdown, tests).
    static void UnloadAll();

    // Called by the frame loop.
    static void BeginFrame();
    static bool IsBuilding();
    static int LoadCount();
};

}  // namespace engine
