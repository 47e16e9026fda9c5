#pragma once
// Drawing. The game draws on the portrait design canvas (1080 x 1920 pixels);
// backends letterbox it into a window, draw it offscreen into a PNG, or draw
// nothing (headless). World sprites draw through the main camera first, then
// every registered overlay pass (the UI canvases) in order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

// An image: a file under the asset folder, or a placeholder drawn as a
// coloured box with a short label when no file exists.
struct Sprite {
    std::string m_strPath;       // key of the image (e.g. "Res/car/car_11_01")
    std::string m_strFile;       // full path of a PNG, empty for a placeholder
    Color m_placeholderColor = Color::White();
    std::string m_strLabel;      // short text drawn on a placeholder
    float m_fWidth = 100, m_fHeight = 100;  // pixels
    float m_fPixelsPerUnit = 100;
    Vec2 m_vPivot{0.5f, 0.5f};
    bool IsPlaceholder() const { return m_strFile.empty(); }
};
using SpritePtr = std::shared_ptr<const Sprite>;

// Four corners in design-canvas pixels (origin lower left): lower-left,
// lower-right, upper-right, upper-left.
struct Quad {
    Vec2 p[4];
};

struct TextDrawParams;  // defined by the UI toolkit

// What the last EndFrame drew: the commands recorded, how many rects were
// redrawn and how many canvas pixels they cover (0 when nothing changed),
// and whether it was a whole repaint; and the bytes of the pictures,
// rendered texts and scaled copies the backend holds after it.
struct DrawStats {
    int m_nCommands = 0;
    int m_nRects = 0;
    int64_t m_nPixels = 0;
    bool m_bFull = false;
    int64_t m_nHeldBytes = 0;
};

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual bool IsNull() const { return false; }
    virtual void BeginFrame(Color clear) = 0;
    // uv: lower-left and upper-right texture coordinates (0..1).
    virtual void DrawSprite(const Sprite& sprite, const Quad& quad, Color tint, bool greyscale = false,
                            Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1}) = 0;
    virtual void FillQuad(const Quad& quad, Color color) = 0;
    virtual void FillPolygon(const std::vector<Vec2>& fan, Color color) = 0;  // triangle fan, first = centre
    virtual void DrawLine(Vec2 a, Vec2 b, Color color, float width = 2) = 0;
    // Clip to an axis-aligned rect in canvas pixels; empty rect = no clip.
    virtual void SetClip(const Rect* rect) = 0;
    virtual void EndFrame() = 0;
    virtual bool SavePng(const std::string& path) = 0;
    // Text laid out by TextEngine (TextRender.h) inside p.m_rect; backends
    // without text drawing ignore it.
    virtual void DrawText(const TextDrawParams& p) {}
    // Raw access for richer drawing (text); may be null.
    virtual void* NativeRenderer() { return nullptr; }
    // The next frame is drawn and shown whole (a resized or uncovered window).
    virtual void InvalidateAll() {}
    virtual DrawStats LastDrawStats() const { return {}; }
    // The canvas as 0xAARRGGBB pixels, rows top down; false without a canvas.
    virtual bool ReadPixels(std::vector<uint32_t>& out) const { return false; }
    // A pointer position in window coordinates as canvas pixels (origin
    // lower left); outside the letterboxed canvas it lies off the canvas.
    virtual Vec2 WindowToCanvas(Vec2 windowPoint) const;
    // How a window shows the canvas: "gpu" (SDL's accelerated renderer),
    // "software" (the CPU into the window's surface); "" without a window.
    virtual const char* WindowPath() const { return ""; }
    // What the window shows, as 0xAARRGGBB pixels in window pixels, rows top
    // down; false without a window.
    virtual bool ReadWindowPixels(std::vector<uint32_t>& out, int& width, int& height) { return false; }
    // A canvas rect (origin lower left) in window coordinates (origin upper
    // left): where the input method places its candidate list.
    virtual Rect CanvasToWindowRect(Rect canvasRect) const;
};

// Orthographic camera: m_fOrthographicSize is half the visible height in
// world units; the canvas is 1920 pixels high.
class Camera : public Behaviour {
public:
    static Camera* Main();
    float m_fOrthographicSize = 9.6f;
    Color m_backgroundColor = Color::FromRgb(0x203040);
    float PixelsPerUnit() const;
    Vec2 WorldToScreenPoint(Vec3 world) const;  // canvas pixels, origin lower left
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    void Awake() override;
    void OnDestroy() override;

protected:
    void OnAttach() override;
};

class SpriteRenderer : public CloneableComponent<SpriteRenderer> {
public:
    SpritePtr m_pSprite;
    Color m_color = Color::White();
    int m_nSortingLayer = 0;
    int m_nSortingOrder = 0;
    bool m_bFlipX = false, m_bFlipY = false;
    bool m_bGreyscale = false;
    bool m_bEnabled = true;
    // Size in world units; <= 0 uses the sprite's own size / pixels per unit.
    Vec2 m_vSize{0, 0};
    Vec2 WorldSize() const;
};

// Sorting group: every renderer below this object sorts by the group's layer
// and order first (so the subtree draws together).
class SortingGroup : public CloneableComponent<SortingGroup> {
public:
    int m_nSortingLayer = 0;
    int m_nSortingOrder = 0;
};

// Something that draws after the world sprites (UI canvases, effects).
class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual int Order() const { return 0; }
    virtual void Draw(IRenderBackend& backend) = 0;
};

class Renderer {
public:
    static void AddPass(RenderPass* pass);
    static void RemovePass(RenderPass* pass);
    // Extra world drawers (trails, skeletal stand-ins) sorted with sprites.
    struct WorldItem {
        int m_nLayer = 0, m_nOrder = 0;
        float m_fZ = 0;
        uint64_t m_nSeq = 0;
        std::function<void(IRenderBackend&)> m_fnDraw;
    };
    using WorldCollector = std::function<void(std::vector<WorldItem>&)>;
    static int AddWorldCollector(WorldCollector c);
    static void RemoveWorldCollector(int id);
    // Draws the whole frame into backend.
    static void RenderFrame(IRenderBackend& backend);
    // Helpers for drawers.
    static Quad WorldQuad(const Transform& t, Vec2 size, Vec2 pivot);
};

// Backends.
std::unique_ptr<IRenderBackend> CreateNullBackend();
// Software renderer into an offscreen 1080 x 1920 surface (no display needed).
// It redraws only what changed since its previous frame.
std::unique_ptr<IRenderBackend> CreateOffscreenBackend();
// How a window shows the software canvas. Gpu: the damaged part is uploaded
// to a streaming texture that SDL's accelerated renderer scales, with vsync.
// Software: the CPU copies (1:1) or scales the damaged part into the
// window's own surface, and no OpenGL library is loaded. Auto takes the GPU
// only when a hardware one drives it: a software OpenGL (llvmpipe, softpipe,
// swrast) counts as none. Gpu falls back to Software when no accelerated
// renderer opens at all.
enum class WindowRenderer { Auto, Gpu, Software };
// Parses "auto", "gpu" or "software".
bool ParseWindowRenderer(const std::string& text, WindowRenderer& out);
// A resizable window showing the same software canvas letterboxed, with
// iconFile (a PNG, optional) as its icon; null on failure.
std::unique_ptr<IRenderBackend> CreateWindowBackend(int windowWidth, int windowHeight, const std::string& title,
                                                    const std::string& iconFile = "",
                                                    WindowRenderer renderer = WindowRenderer::Auto);

}  // namespace engine
