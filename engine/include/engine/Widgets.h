#pragma once
// Editing controls of the UI toolkit: a one-line text field, a dropdown and a
// slider. Each is a Selectable on an object with a RectTransform; the
// building helpers at the end make the usual object tree for each (the
// controls find their parts by child name when their references are empty).
#include <string>
#include <vector>

#include "engine/UI.h"

namespace engine {

// ---- Text field -----------------------------------------------------------------

// A one-line text field. A tap gives it the focus: text input (and the
// window's input method) is switched on, typed text is inserted at the caret,
// Backspace, Delete, Left, Right, Home and End edit, Return or a press
// anywhere else ends the edit. While an input method composes (CJK: the
// reading before it turns into characters) the composition is shown at the
// caret, underlined, and the editing keys belong to the input method. Only
// one field has the focus at a time.
//
// Parts (children by name): "Text Area" (clips), "Text Area/Text" (the
// text), "Text Area/Placeholder" (shown while empty), "Text Area/Caret",
// "Text Area/Composition" (the underline).
class InputField : public Selectable, public IPointerClickHandler {
public:
    ObjectRef<Text> m_pTextComponent;  // empty = "Text Area/Text"
    ObjectRef<Text> m_pPlaceholder;    // empty = "Text Area/Placeholder"
    int m_nCharacterLimit = 0;         // in characters (code points); 0 = none
    float m_fCaretBlinkRate = 0.85f;   // blinks per second; 0 = steady
    float m_fCaretWidth = 3;
    Color m_caretColor{0.1f, 0.1f, 0.1f, 1};
    Color m_compositionColor{0.2f, 0.35f, 0.9f, 1};
    // Raised with the new text whenever it changes (typing, deleting, SetText).
    Event<const std::string&> eventOnValueChanged;
    // Raised with the text when Return ends the edit (before eventOnEndEdit).
    Event<const std::string&> eventOnSubmit;
    // Raised with the text when an edit ends (Return, a press elsewhere,
    // the field losing its focus any other way).
    Event<const std::string&> eventOnEndEdit;

    const std::string& GetText() const { return m_strText; }
    // Replaces the text (cut to the character limit, control characters and
    // ill-formed bytes dropped); notifies when it changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool IsFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    // The field that has the focus, or null.
    static InputField* Focused();

    // Caret as a byte offset into GetText() (always on a character boundary)
    // and as a character index.
    size_t CaretPosition() const { return m_nCaret; }
    size_t CaretCharacter() const;
    void SetCaretPosition(size_t byteOffset);
    // The input method's composition shown at the caret ("" when none).
    const std::string& Composition() const { return m_strComposition; }
    // The text as shown: the composition inserted at the caret.
    std::string DisplayText() const;
    Text* TextComponent() const;
    Text* Placeholder() const;

    void OnPointerClick(PointerEventData& e) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::unique_ptr<Component> CloneComponent() const override;

private:
    void Insert(const std::string& typed);
    void ApplyText(std::string text, bool notify);
    void UpdateLabel();
    void PlaceCaret();
    float MeasureWidth(const std::string& s) const;
    GameObject* Part(const char* name) const;

    std::string m_strText;
    std::string m_strComposition;
    int m_nCompositionCursor = 0;
    size_t m_nCaret = 0;
    float m_fScroll = 0;
    double m_dFocusTime = 0;
    Rect m_lastImeRect{};
};

// ---- Dropdown ---------------------------------------------------------------------

// A caption showing the chosen option; a tap opens the option list in front
// of everything on its canvas (with a full-screen blocker behind it: a tap
// outside closes the list), a tap on an option chooses it and closes the
// list. Options are texts; the value is the chosen position (0-based).
//
// Parts: "Label" (the caption). The open list is the object "Dropdown List"
// under the root canvas: "Blocker", then "Panel/Viewport/Content/Item N".
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static constexpr const char* kListName = "Dropdown List";

    ObjectRef<Text> m_pCaptionText;  // empty = child "Label"
    int m_nFontSize = 36;
    float m_fItemHeight = 0;  // 0 = the dropdown's own height
    int m_nMaxVisibleItems = 6;
    Color m_listColor{0.97f, 0.97f, 0.97f, 1};
    Color m_itemColor{1, 1, 1, 1};
    Color m_selectedItemColor{0.78f, 0.86f, 1, 1};
    Color m_textColor{0.1f, 0.1f, 0.1f, 1};
    // Raised with the new position when the choice changes.
    Event<int> eventOnValueChanged;

    const std::vector<std::string>& Options() const { return m_lstOptions; }
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();
    int Value() const { return m_nValue; }
    // Clamped to the options (0 with none); notifies when it changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return m_pList.Get() != nullptr; }
    GameObject* ListObject() const { return m_pList.Get(); }

    void OnPointerClick(PointerEventData& e) override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::unique_ptr<Component> CloneComponent() const override;

private:
    void Choose(int index);
    std::vector<std::string> m_lstOptions;
    int m_nValue = 0;
    ObjectRef<GameObject> m_pList;
};

// ---- Slider -----------------------------------------------------------------------

// A horizontal slider from m_fMinValue (left) to m_fMaxValue (right): a
// press or a drag puts the value under the pointer. With m_bWholeNumbers the
// value is rounded to a whole number.
//
// Parts: "Fill Area/Fill" (stretches from the left to the value), "Handle
// Slide Area/Handle" (sits at the value).
class Slider : public Selectable, public IPointerClickHandler, public IDragHandler {
public:
    ObjectRef<RectTransform> m_pFillRect;    // empty = "Fill Area/Fill"
    ObjectRef<RectTransform> m_pHandleRect;  // empty = "Handle Slide Area/Handle"
    bool m_bWholeNumbers = false;
    // Raised with the new value when it changes.
    Event<float> eventOnValueChanged;

    float MinValue() const { return m_fMinValue; }
    float MaxValue() const { return m_fMaxValue; }
    // Sets the range (swapped when given the wrong way round; a value that no
    // longer fits is clamped, without a notice).
    void SetRange(float minValue, float maxValue);
    float Value() const { return m_fValue; }
    // Clamped to the range and rounded when whole; a value that is no
    // number is ignored. Notifies when the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override {}
    void OnDrag(PointerEventData& e) override;
    void Start() override;
    std::unique_ptr<Component> CloneComponent() const override;

private:
    void Set(float value, bool notify);
    void FromPointer(Vec2 screen);
    void UpdateVisuals();
    RectTransform* Part(const ObjectRef<RectTransform>& ref, const char* path) const;
    float m_fMinValue = 0, m_fMaxValue = 1, m_fValue = 0;
};

// ---- Building helpers ---------------------------------------------------------------

class WidgetFactory {
public:
    static InputField* CreateInputField(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                                        const std::string& placeholder, int fontSize = 34);
    static Dropdown* CreateDropdown(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                                    const std::vector<std::string>& options, int fontSize = 34);
    static Slider* CreateSlider(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, float minValue,
                                float maxValue, float value, bool wholeNumbers);
};

}  // namespace engine
