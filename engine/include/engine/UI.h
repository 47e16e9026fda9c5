#pragma once
// The UI toolkit: canvases, rect transforms, images, texts, buttons, toggles,
// scroll views, layout groups, group alpha, and the pointer routing.
//
// Canvas pixels: origin at the lower left, y up, 1080 x 1920. An overlay
// canvas places its root so that world positions of its elements are canvas
// pixels; a camera canvas places it in front of its camera so that they are
// world units. Inside a canvas, children draw after (on top of) their parent
// and later siblings draw on top of earlier ones; canvases draw in order of
// their sorting order, then creation. Pointer events go to the top-most
// element that catches the pointer (raycast targets in reverse draw order).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Render.h"
#include "engine/TextRender.h"

namespace engine {

class Canvas;
class Camera;
class Graphic;

// ---- Rect transform -----------------------------------------------------------

// Drives its object's Transform: the local position is the anchor reference
// point (between the anchors, weighted by the pivot) plus anchoredPosition;
// the size is the anchors' span in the parent's rect plus sizeDelta. Moving
// the Transform directly moves anchoredPosition along with it.
class RectTransform : public CloneableComponent<RectTransform> {
public:
    Vec2 AnchorMin() const { return m_vAnchorMin; }
    Vec2 AnchorMax() const { return m_vAnchorMax; }
    Vec2 Pivot() const { return m_vPivot; }
    Vec2 SizeDelta() const { return m_vSizeDelta; }
    Vec2 AnchoredPosition() const;
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // Size in own local units.
    Vec2 Size() const;
    void SetSize(Vec2 size);  // changes sizeDelta so that Size() == size
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Stretch over the parent with the given insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Offsets from the anchors: lower-left and upper-right corners.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Own rect in local space (x, y = lower-left corner relative to the pivot).
    Rect LocalRect() const;
    // Corners in world space: lower-left, lower-right, upper-right, upper-left.
    void WorldCorners(Vec3 out[4]) const;
    // Corners in canvas (screen) pixels.
    Quad ScreenQuad() const;
    Rect ScreenRect() const;  // axis-aligned bounds of ScreenQuad
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;
    Vec2 LocalToScreen(Vec2 local) const;
    bool ContainsScreenPoint(Vec2 screen) const;
    Canvas* GetCanvas() const;   // nearest canvas above (or on) this object
    Canvas* RootCanvas() const;  // outermost canvas

    // Parent rect (local space of the parent); zero-sized at the parent's origin
    // when the parent has no RectTransform.
    Rect ParentRect() const;
    // Recomputes the Transform after the parent's rect changed.
    void Refresh();

protected:
    void OnAttach() override;

private:
    friend class Canvas;
    Vec2 AnchorReference() const;
    template <class F>
    void ChangeGeometry(F fn);
    Vec2 m_vAnchorMin{0.5f, 0.5f}, m_vAnchorMax{0.5f, 0.5f};
    Vec2 m_vPivot{0.5f, 0.5f};
    Vec2 m_vSizeDelta{100, 100};
};

// ---- Canvas -------------------------------------------------------------------

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class CanvasScaler;

class Canvas : public CloneableComponent<Canvas, Behaviour> {
public:
    RenderMode m_eRenderMode = RenderMode::ScreenSpaceOverlay;
    ObjectRef<Camera> m_pWorldCamera;  // camera canvases; empty = main camera
    float m_fPlaneDistance = 10;
    int m_nSortingLayer = 0;
    int m_nSortingOrder = 0;

    float ScaleFactor() const;
    bool IsRootCanvas() const;
    Camera* CanvasCamera() const;  // the camera of a camera canvas, else null
    // Places the root rect over the screen (called before drawing and hit tests).
    void UpdateRootRect();
    // The same for a canvas already known to be a root with an owner (a
    // member of the root canvas list): no walk up its parents.
    void PlaceRoot();
    uint64_t Sequence() const { return m_nSeq; }

    Canvas() = default;
    Canvas(const Canvas&) = default;
    ~Canvas() override;
    void Awake() override;

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    void Unregister();
    uint64_t m_nSeq = 0;
    // The scaler and rect transform found last (asked several times a frame):
    // used while alive and on this object (a copy carries its original's).
    CanvasScaler* Scaler() const;
    mutable ObjectRef<CanvasScaler> m_scaler;
    mutable ObjectRef<RectTransform> m_rect;
};

// Scales a canvas so that its reference resolution fits the screen: the scale
// is width-based at match 0, height-based at match 1 and blends
// logarithmically in between.
class CanvasScaler : public CloneableComponent<CanvasScaler> {
public:
    Vec2 m_vReferenceResolution{1080, 1920};
    float m_fMatchWidthOrHeight = 0;
    float ScaleFactor() const;

private:
    // The last answer and what it was worked out from (asked several times a frame).
    mutable struct {
        int w = -1, h = -1;
        Vec2 ref{0, 0};
        float match = 0, factor = 1;
    } m_last;
};

// Group alpha, interactable and raycast blocking for a subtree.
class CanvasGroup : public CloneableComponent<CanvasGroup> {
public:
    float m_fAlpha = 1;
    bool m_bInteractable = true;
    bool m_bBlocksRaycasts = true;
    bool m_bIgnoreParentGroups = false;
};

// Clips drawing and hit tests of its subtree to its rect.
class RectMask2D : public CloneableComponent<RectMask2D> {
public:
    bool m_bEnabled = true;
};

// ---- Graphics -----------------------------------------------------------------

struct UIDrawContext {
    IRenderBackend* m_pBackend = nullptr;
    float m_fAlpha = 1;
};

class Graphic : public Behaviour {
public:
    Color m_color = Color::White();
    bool m_bRaycastTarget = true;

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;
    void SetAlpha(float a) { m_color.a = a; }
    float Alpha() const { return m_color.a; }
    // Hit test in canvas pixels (inside the rect; subclasses may refine).
    virtual bool Raycast(Vec2 screen) const;
    virtual void Draw(UIDrawContext& ctx) const {}
    virtual Vec2 PreferredSize() const;
    void Awake() override;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public CloneableComponent<Image, Graphic> {
public:
    SpritePtr m_pSprite;
    ImageType m_eType = ImageType::Simple;
    FillMethod m_eFillMethod = FillMethod::Horizontal;
    float m_fFillAmount = 1;
    int m_nFillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
    bool m_bFillClockwise = true;
    bool m_bPreserveAspect = false;
    bool m_bGreyscale = false;

    void SetSprite(SpritePtr s) { m_pSprite = std::move(s); }
    const SpritePtr& GetSprite() const { return m_pSprite; }
    void SetFillAmount(float f);
    // Rect size = the sprite's pixel size.
    void SetNativeSize();
    Vec2 PreferredSize() const override;
    bool Raycast(Vec2 screen) const override;
    void Draw(UIDrawContext& ctx) const override;
};

// A field that changes a text's preferred size must also be hashed by the
// layout pass's HashLayoutLeaf (engine/src/UI.cpp), which decides whether
// layouts must be laid out again.
class Text : public CloneableComponent<Text, Graphic> {
public:
    std::string m_strText;
    int m_nFontSize = 32;
    bool m_bBold = false;
    bool m_bRichText = true;
    TextAnchor m_eAlignment = TextAnchor::UpperLeft;
    bool m_bWrap = true;  // horizontal overflow off: wrap at the rect width
    float m_fLineSpacing = 1;
    // A text too large for its rect is drawn smaller, down to m_nMinFontSize
    // (0: half its size, at least 14). A text that does not wrap, or whose
    // rect holds only one line at its size (a caption), stays on one line;
    // too wide even at the smallest size it ends in "…". Wrapped lines end
    // only where a line may end (never inside a word).
    bool m_bShrinkToFit = true;
    int m_nMinFontSize = 0;

    Text() { m_bRaycastTarget = false; }
    void SetText(std::string t) { m_strText = std::move(t); }
    const std::string& GetText() const { return m_strText; }
    float PreferredWidth() const;
    float PreferredHeight() const;  // wrapped at the current width
    Vec2 PreferredSize() const override;
    TextDrawParams Params(Rect screenRect, float pixelScale) const;
    // The parameters the text is drawn with on the canvas (its screen rect and
    // the canvas scale); false when it draws nothing (no rect, no text).
    bool ScreenParams(TextDrawParams& out) const;
    // Canvas rect of the lines as drawn: the laid-out size placed in the rect
    // by the alignment (wider or taller than the rect when the text spills).
    // Empty (w = h = 0) when nothing is drawn.
    Rect DrawnRect() const;
    // Whether the text as drawn now lies inside its rect, whole (after
    // shrinking): no line past the rect's edges, no word cut, no "…".
    bool FitsRect() const;
    // The size the text is drawn at now, in its own units (m_nFontSize when
    // it fits unshrunk).
    int DrawnFontSize() const;
    void Draw(UIDrawContext& ctx) const override;
};

// Text effects; the effect type name is what Shadow::TypeName answers.
class Shadow : public CloneableComponent<Shadow> {
public:
    Color m_effectColor{0, 0, 0, 0.5f};
    Vec2 m_vEffectDistance{1, -1};
    virtual const char* TypeName() const { return "Shadow"; }
    virtual bool IsOutline() const { return false; }
};
class Outline : public Shadow {
public:
    const char* TypeName() const override { return "Outline"; }
    bool IsOutline() const override { return true; }
    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<Outline>(*this); }
};

// A dimming image material with a circular hole. "_X", "_Y" (hole centre) and
// "_Radius" are in units of the image's side from its lower-left corner.
// Put on an object with an Image: the image's colour dims everything outside
// the circle. Pointer hits inside the hole pass through only when
// m_bRaycastThroughHole is set (by default the mask takes every touch).
class MaskHoleMaterial : public CloneableComponent<MaskHoleMaterial> {
public:
    bool m_bRaycastThroughHole = false;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    bool HasProperty(const std::string& name) const;
    // Hole in canvas pixels for a rect.
    bool HoleOnScreen(const RectTransform& rt, Vec2& centre, float& radius) const;

private:
    std::map<std::string, float> m_dicFloats{{"_X", 0.5f}, {"_Y", 0.5f}, {"_Radius", 1000}};
};

// ---- Pointer events -----------------------------------------------------------

struct PointerEventData {
    Vec2 m_vPosition;
    Vec2 m_vPressPosition;
    Vec2 m_vDelta;
    GameObject* m_pPointerEnter = nullptr;   // top-most hit
    GameObject* m_pPointerPress = nullptr;   // receives up and click
    GameObject* m_pPointerDrag = nullptr;
    GameObject* m_pRawPointerPress = nullptr;
    bool m_bDragging = false;
    bool m_bEligibleForClick = false;
    bool m_bUsed = false;
};

class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };

// Event hub for objects that want pointer events without a class of their own.
class EventTrigger : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                     public IPointerEnterHandler, public IPointerExitHandler, public IBeginDragHandler, public IDragHandler,
                     public IEndDragHandler {
public:
    Event<PointerEventData&> eventOnPointerDown, eventOnPointerUp, eventOnPointerClick, eventOnPointerEnter,
        eventOnPointerExit, eventOnBeginDrag, eventOnDrag, eventOnEndDrag;
    void OnPointerDown(PointerEventData& e) override { eventOnPointerDown(e); }
    void OnPointerUp(PointerEventData& e) override { eventOnPointerUp(e); }
    void OnPointerClick(PointerEventData& e) override { eventOnPointerClick(e); }
    void OnPointerEnter(PointerEventData& e) override { eventOnPointerEnter(e); }
    void OnPointerExit(PointerEventData& e) override { eventOnPointerExit(e); }
    void OnBeginDrag(PointerEventData& e) override { eventOnBeginDrag(e); }
    void OnDrag(PointerEventData& e) override { eventOnDrag(e); }
    void OnEndDrag(PointerEventData& e) override { eventOnEndDrag(e); }
};

struct UIHit {
    GameObject* m_pObject = nullptr;
    Graphic* m_pGraphic = nullptr;
    std::string m_strTag;
};

// A button (or toggle) that a tap at its centre would reach.
struct ButtonSpot {
    GameObject* m_pObject = nullptr;
    std::string m_strPath;  // object path from its root, names joined by '/'
    Vec2 m_vCentre;         // canvas pixels, origin lower left
};

// A text the player can read: a UI text or a world text (TextMesh).
struct TextSpot {
    GameObject* m_pObject = nullptr;
    std::string m_strPath;  // object path from its root, names joined by '/'
    std::string m_strText;  // as read: markup tags removed
    Vec2 m_vCentre;         // centre of the drawn lines, canvas pixels, origin lower left
    bool m_bFits = true;    // the drawn lines stay inside their frame, its parent and the clip, clear of sibling icons
    std::string m_strFault; // why not, when m_bFits is false
};

// Pointer routing over every canvas (runs in an input hook of the frame loop).
class EventSystem {
public:
    // Every active, interactable, visible button and toggle whose centre lies
    // on the screen and is not covered: a press and release there would click
    // it. In draw order of the canvases, then tree order.
    static std::vector<ButtonSpot> ReachableButtons();
    // Every text drawn this frame that a player could read: active and
    // enabled, not blank, not faded out (group and colour alpha), its centre
    // on the screen and inside its masks, and not covered there by an opaque
    // picture or colour drawn after it. World texts come first, then the
    // canvases in draw order, then tree order.
    static std::vector<TextSpot> VisibleTexts();
    // The objects of those texts that hold a rect transform, in the same
    // order, without their paths, strings and fit checks (what may be in
    // the way of something placed on the interface).
    static std::vector<GameObject*> VisibleTextHolders();
    // Every raycast target under the point, top-most first.
    static std::vector<UIHit> RaycastAll(Vec2 screen);
    // RaycastAll at the current pointer, shared by the routing and by callers
    // that ask every frame: tested again only when a pointer event arrived,
    // or while the pointer is held and the interface under it changed (the
    // rule of the routing's own hit test); hits on destroyed objects drop out.
    static const std::vector<UIHit>& HitsAtPointer();
    // Whether any element catches the current pointer position.
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(Vec2 screen);
    // The current pointer state (press target, drag target).
    static const PointerEventData& Pointer();
    static float DragThreshold() { return 10.0f; }
    // Turns routing on or off (e.g. while a scene loads).
    static void SetEnabled(bool on);
    // Installs the routing and layout hooks (done by every canvas).
    static void Ensure();
    static void Process();
    static void Reset();
};

// ---- Controls -----------------------------------------------------------------

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    ObjectRef<Graphic> m_pTargetGraphic;  // empty = the Image on this object
    Color m_normalColor = Color::White();
    Color m_pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color m_disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float m_fPressedScale = 1;  // > 1 grows the control while pressed
    // The sound a tap plays, by name, handed to the click-sound player after
    // the control has acted (so a tap that turns sound off is silent). Empty
    // leaves the choice to the player (a game plays its default click).
    std::string m_strClickSound;
    using ClickSoundPlayer = std::function<void(const Selectable&)>;
    // One player for the whole process; an empty function plays nothing.
    static void SetClickSoundPlayer(ClickSoundPlayer fn);

    bool Interactable() const { return m_bInteractable; }
    void SetInteractable(bool on);
    // Interactable and not in a non-interactable canvas group.
    bool IsInteractable() const;
    bool IsPressed() const { return m_bPressed; }
    SelectionState State() const;
    Graphic* TargetGraphic() const;
    // Tint applied to the target graphic when drawing.
    Color CurrentTint() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnDisable() override;

protected:
    Selectable() = default;
    Selectable(const Selectable& o);
    // A new control of the derived kind with this control's look and
    // interactable state (a clone's start; the kind adds its own settings).
    template <class T>
    static std::unique_ptr<T> CloneSelectable(const T& from) {
        auto to = std::make_unique<T>();
        to->m_normalColor = from.m_normalColor;
        to->m_pressedColor = from.m_pressedColor;
        to->m_disabledColor = from.m_disabledColor;
        to->m_fPressedScale = from.m_fPressedScale;
        to->m_strClickSound = from.m_strClickSound;
        to->m_bInteractable = from.m_bInteractable;
        return to;
    }
    // Hands the tap's sound to the click-sound player.
    void PlayClickSound() const;
    bool m_bInteractable = true;
    bool m_bPressed = false, m_bHover = false;
    Vec3 m_vRestScale{1, 1, 1};
};

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> eventOnClick;
    void OnPointerClick(PointerEventData& e) override;
    // Raises the click as a tap would (tutorials hand taps on).
    void Click();
    std::unique_ptr<Component> CloneComponent() const override;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ObjectRef<Graphic> m_pGraphic;  // shown while on; empty = child "Checkmark"
    ToggleGroup* m_pGroup = nullptr;
    Event<bool> eventOnValueChanged;

    bool IsOn() const { return m_bIsOn; }
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* g);
    void OnPointerClick(PointerEventData& e) override;
    void Start() override;
    void OnDestroy() override;
    Graphic* CheckGraphic() const;
    std::unique_ptr<Component> CloneComponent() const override;

private:
    bool m_bIsOn = false;
    void ApplyGraphic();
};

class ToggleGroup : public Behaviour {
public:
    bool m_bAllowSwitchOff = false;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyOn(Toggle* t);
    bool AnyOn() const;
    Toggle* ActiveToggle() const;
    void SetAllOff();
    const std::vector<Toggle*>& Toggles() const { return m_lstToggles; }
    void OnDestroy() override;

private:
    std::vector<Toggle*> m_lstToggles;
};

// A scroll view: content moves inside the viewport, clamped to its edges.
// Normalized position (0, 0) shows the content's lower-left corner, (0, 1)
// its top (vertical 1 = top).
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IPointerDownHandler {
public:
    ObjectRef<RectTransform> m_pContent;   // empty = "Viewport/Content" or "Content"
    ObjectRef<RectTransform> m_pViewport;  // empty = "Viewport" or this object
    bool m_bHorizontal = false, m_bVertical = true;
    bool m_bInertia = true;
    float m_fDecelerationRate = 0.135f;
    // The mouse wheel over the view scrolls it (the innermost view under the
    // pointer that can move along the wheel takes the turn); off where the
    // wheel means something else (a pager turns pages, a zoomable view zooms).
    bool m_bWheel = true;
    static constexpr float WHEEL_STEP_PER_NOTCH = 160.0f;  // viewport pixels
    Event<Vec2> eventOnValueChanged;

    RectTransform* Content() const;
    RectTransform* Viewport() const;
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 n);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { m_vVelocity = {0, 0}; }
    Vec2 Velocity() const { return m_vVelocity; }
    bool IsDragging() const { return m_bDragging; }
    // Content and viewport bounds in viewport-local coordinates.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    std::unique_ptr<Component> CloneComponent() const override;

    // Whether the content is larger than the view along an axis it scrolls.
    bool CanScrollVertically() const;
    bool CanScrollHorizontally() const;

private:
    void MoveContent(Vec2 deltaViewLocal);
    void Clamp();
    void ScrollByWheel();
    bool m_bDragging = false;
    Vec2 m_vVelocity{0, 0};
    Vec2 m_vLastPointer{0, 0};
};

// ---- Layout -------------------------------------------------------------------

class LayoutElement : public CloneableComponent<LayoutElement> {
public:
    bool m_bIgnoreLayout = false;
    float m_fPreferredWidth = -1, m_fPreferredHeight = -1;
};

struct Padding {
    float m_fLeft = 0, m_fRight = 0, m_fTop = 0, m_fBottom = 0;
};

class LayoutGroup : public Component {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    ~LayoutGroup() override;
    Padding m_padding;
    TextAnchor m_eChildAlignment = TextAnchor::UpperLeft;
    virtual void Apply() = 0;
    virtual Vec2 PreferredSize() const = 0;
    // Active children that take part in the layout.
    std::vector<RectTransform*> LayoutChildren() const;

protected:
    void OnAttach() override;
    void OnDetach() override;
};

// One column (or row, when m_bHorizontal) of children.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float m_fSpacing = 0;
    bool m_bChildControlWidth = false, m_bChildControlHeight = false;
    bool m_bChildForceExpandWidth = true, m_bChildForceExpandHeight = false;
    bool m_bHorizontal = false;
    void Apply() override;
    Vec2 PreferredSize() const override;
    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};
class HorizontalLayoutGroup : public VerticalLayoutGroup {
public:
    HorizontalLayoutGroup() {
        m_bHorizontal = true;
        m_bChildForceExpandWidth = false;
        m_bChildForceExpandHeight = true;
    }
    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<HorizontalLayoutGroup>(*this); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 m_vCellSize{100, 100};
    Vec2 m_vSpacing{0, 0};
    Constraint m_eConstraint = Constraint::Flexible;
    int m_nConstraintCount = 2;
    bool m_bStartAxisVertical = false;  // fill rows first (false) or columns first
    void Apply() override;
    Vec2 PreferredSize() const override;
    // Columns and rows for the current child count and width.
    void GridShape(int count, int& cols, int& rows) const;
    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<GridLayoutGroup>(*this); }
};

// Resizes its rect to the preferred size of its layout group or graphic.
class ContentSizeFitter : public CloneableComponent<ContentSizeFitter> {
public:
    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;
    ~ContentSizeFitter() override;
    bool m_bHorizontalFit = false, m_bVerticalFit = true;
    void Apply();

protected:
    void OnAttach() override;
    void OnDetach() override;
};

class LayoutRebuilder {
public:
    // Lays out the subtree at once (children first, then the groups above).
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
    // Lays out every canvas (run by the frame loop and before drawing). It
    // lays out again only when something a layout reads changed since the
    // last pass (GameObject::LayoutChangeCount, the root canvases, and the
    // layout components' settings and the texts, pictures and layout
    // elements of the objects they lay out) or the last pass itself moved
    // or resized a rect; otherwise every layout is already where a pass
    // would put it.
    static void RebuildAll();
    // The next RebuildAll lays out whatever changed.
    static void MarkAllDirty();
    // How many times RebuildAll laid out (tests and benchmarks).
    static uint64_t PassCount();
    static Vec2 PreferredSize(const RectTransform* rt);
};

// ---- Building helpers ---------------------------------------------------------

class UIFactory {
public:
    static GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0,
                                    RenderMode mode = RenderMode::ScreenSpaceOverlay);
    // An object with a RectTransform under parent: anchored at the anchors,
    // placed at pos (anchoredPosition) with the given size.
    static GameObject* CreateRect(const std::string& name, GameObject* parent, Vec2 pos = {0, 0}, Vec2 size = {100, 100},
                                  Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f});
    static Image* CreateImage(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color color,
                              SpritePtr sprite = nullptr);
    static Text* CreateText(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& text,
                            int fontSize = 36, TextAnchor align = TextAnchor::MiddleCenter, Color color = Color::White());
    // Image + Button + a child "Text" caption.
    static Button* CreateButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color color,
                                const std::string& caption, int fontSize = 40);
    // "name" (ScrollRect + Image) / "Viewport" (RectMask2D) / "Content".
    static ScrollRect* CreateScrollView(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                                        bool vertical = true);
};

}  // namespace engine
