#pragma once
// Images and templates by path.
//
// Images: "Res/Box/box1" loads <asset folder>/Res/Box/box1.png when the file
// exists (its real pixel size), else a deterministic placeholder: a colour
// derived from the path and a short label (the last path segment), so every
// screen stays legible without art. TryLoadSprite is for the callers that
// treat a missing file as "no image": it returns null and logs once.
//
// Templates: builder functions registered under their exact paths
// ("Prefabs/UIPrefab/UI_Main", "Effects/SceneEffect/..."); Instantiate builds a
// new object tree inside a creation batch (every behaviour wakes once the whole
// tree exists). A missing template logs once and returns null.
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {

class Resources {
public:
    using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;

    static SpritePtr LoadSprite(const std::string& path);
    static SpritePtr TryLoadSprite(const std::string& path);
    static bool SpriteFileExists(const std::string& path);
    static std::string SpriteFile(const std::string& path);  // full PNG path
    // Placeholder image for a path (never touches the disk).
    static SpritePtr Placeholder(const std::string& path, float width = 100, float height = 100);
    static Color PlaceholderColor(const std::string& path);
    // Opacity (0..1) of a picture at a point given as a fraction of its width
    // and height from the lower-left corner; a placeholder is opaque, a point
    // outside is clear. The pixels are read from the PNG once and kept until
    // ClearCache (for the run report's visibility tests, not for drawing).
    static float AlphaAt(const Sprite& sprite, Vec2 uv);
    // Every path served by a placeholder since start-up (or the last
    // ClearCache), sorted: the run report lists it so missing art shows up.
    static std::vector<std::string> PlaceholderPaths();

    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    static bool HasTemplate(const std::string& path);
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    static std::vector<std::string> TemplatePaths();
    static void UnregisterTemplate(const std::string& path);
    static void ClearTemplates();

    // Drops cached images, the once-only log memory and the placeholder list.
    static void ClearCache();
};

}  // namespace engine
