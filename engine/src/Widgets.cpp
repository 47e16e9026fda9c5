/*
 * Implements three UI controls (text field, drop-down, slider) and the factory code that builds
 * their object trees. Each control keeps a plain value as its state, passes changes through one
 * clamping or cleaning step, then redraws its children and raises its change event. Children are
 * found by fixed paths, so the names the factory gives them and the paths used in the controls
 * must agree. One static reference holds the focused field; it ties keyboard and input method data
 * to a single field at a time. An open drop-down list lives under the root canvas, apart from its
 * control, which must therefore remove it itself.
 */
#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/TextRender.h"
#include "engine/Time.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

// The field that has the focus (empty when none, or when it is gone).
ObjectRef<InputField>& FocusRef() {
    static ObjectRef<InputField> s_ref;
    return s_ref;
}

// Typed or pasted text as a one-line field takes it: well-formed UTF-8
// without control characters (line breaks and tabs included).
std::string Printable(std::string_view s) {
    // The loop has no step of its own: Decode moves i past each character. Dropped are the codes
    // below 0x20, 0x7F, and 0x80 to 0x9F, so "a\tb\n" comes out as "ab".
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const uint32_t cp = utf8::Decode(s, i);
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) continue;
        utf8::Append(out, cp);
    }
    return out;
}

// The root counts as inside itself. A null on either side gives false, which is why a press that
// hit no object counts as outside the field in Update.
bool IsInside(const GameObject* go, const GameObject* root) {
    return go && root && (go == root || go->IsChildOf(root));
}

}  // namespace

// ---- InputField ---------------------------------------------------------------------

GameObject* InputField::Part(const char* path) const { return Owner() ? Owner()->Find(path) : nullptr; }

// An assigned reference wins; otherwise the child is looked up by path on each call. Null is a
// normal result that callers must check.
Text* InputField::TextComponent() const {
    if (Text* t = m_pTextComponent.Get()) return t;
    GameObject* go = Part("Text Area/Text");
    return go ? go->GetComponent<Text>() : nullptr;
}

Text* InputField::Placeholder() const {
    if (Text* t = m_pPlaceholder.Get()) return t;
    GameObject* go = Part("Text Area/Placeholder");
    return go ? go->GetComponent<Text>() : nullptr;
}

InputField* InputField::Focused() { return FocusRef().Get(); }
bool InputField::IsFocused() const { return FocusRef().Get() == this; }

size_t InputField::CaretCharacter() const { return utf8::CodePointCount(std::string_view(m_strText).substr(0, m_nCaret)); }

namespace {
// The start of the character that holds byte offset i.
size_t SnapToBoundary(std::string_view s, size_t i) {
    // Walks from the start one character at a time, with offsets past the end cut to the size. For
    // "aé" (a is byte 0, é bytes 1 and 2), offset 2 gives 1, because the next boundary, 3, would
    // pass it.
    i = std::min(i, s.size());
    size_t at = 0;
    while (at < i) {
        const size_t next = utf8::NextBoundary(s, at);
        if (next > i) break;
        at = next;
    }
    return at;
}
}  // namespace

// m_nCaret is a byte offset that must lie on a character boundary, since substr, insert and erase
// cut the text there. CaretCharacter turns it into a character count.
void InputField::SetCaretPosition(size_t byteOffset) {
    m_nCaret = SnapToBoundary(m_strText, byteOffset);
    UpdateLabel();
}

// The composition is only shown at the caret. It does not enter m_strText until the input method
// commits it and it arrives through Input::InputString.
std::string InputField::DisplayText() const {
    if (m_strComposition.empty()) return m_strText;
    return m_strText.substr(0, m_nCaret) + m_strComposition + m_strText.substr(m_nCaret);
}

// Cleaning and cutting come before the comparison, so the event depends on what is really stored:
// setting "ab\n" on a field that holds "ab" raises nothing.
void InputField::ApplyText(std::string text, bool notify) {
    text = Printable(text);
    // The limit counts characters while resize takes bytes, so the cut is made at the offset of a
    // character and never through one. A limit of zero or less means no limit.
    if (m_nCharacterLimit > 0 && utf8::CodePointCount(text) > (size_t)m_nCharacterLimit)
        text.resize(utf8::OffsetOfCodePoint(text, (size_t)m_nCharacterLimit));
    const bool changed = text != m_strText;
    // The text must be replaced before the caret is worked out, because the old offset may lie
    // past the new end or inside a character.
    m_strText = std::move(text);
    // A field being edited keeps its caret where it can; another one has it at the end.
    m_nCaret = IsFocused() ? SnapToBoundary(m_strText, m_nCaret) : m_strText.size();
    UpdateLabel();
    if (changed && notify) eventOnValueChanged(m_strText);
}

void InputField::SetText(const std::string& text) { ApplyText(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { ApplyText(text, false); }

// Adds at the caret and cuts only the new text to the limit. With a limit of 10 and 8 characters
// present, a paste of 5 keeps its first 2. Input that adds nothing raises no event.
void InputField::Insert(const std::string& typed) {
    std::string add = Printable(typed);
    if (add.empty()) return;
    if (m_nCharacterLimit > 0) {
        const size_t have = utf8::CodePointCount(m_strText);
        if (have >= (size_t)m_nCharacterLimit) return;
        const size_t room = (size_t)m_nCharacterLimit - have;
        if (utf8::CodePointCount(add) > room) add.resize(utf8::OffsetOfCodePoint(add, room));
    }
    m_strText.insert(m_nCaret, add);
    // The caret moves by bytes, not characters, and so stands right behind the inserted text.
    m_nCaret += add.size();
    UpdateLabel();
    eventOnValueChanged(m_strText);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    if (IsFocused()) return;
    // The old field is closed while it still holds the focus, since DeactivateInputField returns
    // at once for a field without it. Its end-edit event thus runs before this field takes over.
    if (InputField* other = Focused()) other->DeactivateInputField();
    FocusRef() = ObjectRef<InputField>(this);
    m_nCaret = m_strText.size();
    m_strComposition.clear();
    m_nCompositionCursor = 0;
    // The blink is timed from here, so the caret starts in its visible half.
    m_dFocusTime = Time::RealtimeSinceStartup();
    // Clearing the last rectangle makes PlaceCaret compare against a fresh start and report the
    // caret's place for this edit, even if it equals that of the previous one.
    m_lastImeRect = {};
    auto* rt = Owner()->GetComponent<RectTransform>();
    // The whole field serves as the first input area. PlaceCaret, reached through UpdateLabel,
    // then narrows it to the caret; if the text or its area is missing, this rectangle stays in
    // force.
    Input::SetTextInputActive(true, rt ? rt->ScreenRect() : Rect{});
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    // Focus goes first: the label is then drawn without a caret, and a second call made from the
    // end-edit handler returns at the check above. The event comes last, when the field's state is
    // settled.
    FocusRef() = ObjectRef<InputField>();
    // A composition not yet committed is dropped with the focus.
    m_strComposition.clear();
    m_nCompositionCursor = 0;
    Input::SetTextInputActive(false);
    m_fScroll = 0;
    UpdateLabel();
    eventOnEndEdit(m_strText);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    ActivateInputField();
}

void InputField::Start() { UpdateLabel(); }

// Runs the edit for the focused field once per frame: outside press, composition, typed text, then
// editing keys. The closing UpdateLabel is needed even without input, because the caret's blink is
// drawn through it.
void InputField::Update() {
    if (!IsFocused()) return;
    // A press anywhere else ends the edit.
    if (Input::GetMouseButtonDown(0) && !IsInside(EventSystem::Pointer().m_pRawPointerPress, Owner())) {
        DeactivateInputField();
        return;
    }
    const std::string& comp = Input::CompositionString();
    // Remembered before the overwrite. In the frame where a composition ends, its string is
    // already empty, yet the key that ended it belongs to the input method; without this flag, a
    // Return that confirms a word would also submit the field.
    const bool wasComposing = !m_strComposition.empty();
    m_strComposition = comp;
    m_nCompositionCursor = Input::CompositionCursor();
    if (!Input::InputString().empty()) Insert(Input::InputString());
    // While the input method composes, the editing keys are its own.
    if (m_strComposition.empty() && !wasComposing) {
        if (Input::GetKeyDownOrRepeat(Key::Backspace) && m_nCaret > 0) {
            // Erases a whole character: behind "é" the caret steps back two bytes, not one.
            const size_t from = utf8::PrevBoundary(m_strText, m_nCaret);
            m_strText.erase(from, m_nCaret - from);
            m_nCaret = from;
            eventOnValueChanged(m_strText);
        }
        if (Input::GetKeyDownOrRepeat(Key::Delete) && m_nCaret < m_strText.size()) {
            const size_t to = utf8::NextBoundary(m_strText, m_nCaret);
            m_strText.erase(m_nCaret, to - m_nCaret);
            eventOnValueChanged(m_strText);
        }
        if (Input::GetKeyDownOrRepeat(Key::Left)) m_nCaret = utf8::PrevBoundary(m_strText, m_nCaret);
        if (Input::GetKeyDownOrRepeat(Key::Right)) m_nCaret = utf8::NextBoundary(m_strText, m_nCaret);
        if (Input::GetKeyDown(Key::Home)) m_nCaret = 0;
        if (Input::GetKeyDown(Key::End)) m_nCaret = m_strText.size();
        if (Input::GetKeyDown(Key::Return)) {
            // Submit is raised before end-edit, which DeactivateInputField raises. The return
            // skips the final UpdateLabel, as deactivating has already refreshed the label.
            eventOnSubmit(m_strText);
            DeactivateInputField();
            return;
        }
    }
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling ends the edit like any other loss of focus, end-edit event included.
    DeactivateInputField();
}

// Only the shared focus and the text input are released here. Unlike DeactivateInputField, this
// touches no children and raises no event.
void InputField::OnDestroy() {
    if (IsFocused()) {
        FocusRef() = ObjectRef<InputField>();
        Input::SetTextInputActive(false);
    }
}

// Measures with the label's own font size and weight, without markup or wrapping as UpdateLabel
// sets it, so that caret positions match the drawn text. Without a text component the width is 0.
float InputField::MeasureWidth(const std::string& s) const {
    Text* t = TextComponent();
    if (!t || s.empty()) return 0;
    TextDrawParams p;
    p.m_strText = s;
    p.m_bRichText = false;
    p.m_nFontSize = t->m_nFontSize;
    p.m_bBold = t->m_bBold;
    p.m_bWrap = false;
    return TextEngine::Measure(p).x;
}

// Brings the children in line with the field's state; code that changes the text, caret,
// composition or focus has to end here. The caret is placed last, since it depends on all of them.
void InputField::UpdateLabel() {
    Text* t = TextComponent();
    if (t) {
        // Typed text is shown as typed: no markup.
        t->m_bRichText = false;
        t->m_bWrap = false;
        t->m_eAlignment = TextAnchor::MiddleLeft;
        t->SetText(DisplayText());
    }
    // The placeholder also gives way to a composition, while m_strText itself may still be empty.
    if (Text* ph = Placeholder()) ph->SetEnabled(m_strText.empty() && m_strComposition.empty());
    PlaceCaret();
}

// Works out x positions from the area's left edge by measuring the text before the caret, then
// subtracts the scroll for whatever is drawn. Text and area are required; caret and underline may
// be missing.
void InputField::PlaceCaret() {
    Text* t = TextComponent();
    GameObject* area = Part("Text Area");
    GameObject* caret = Part("Text Area/Caret");
    GameObject* underline = Part("Text Area/Composition");
    auto* areaRt = area ? area->GetComponent<RectTransform>() : nullptr;
    if (!t || !areaRt) return;
    const float width = areaRt->Size().x;
    const std::string before = m_strText.substr(0, m_nCaret);
    const float compStart = MeasureWidth(before);
    // The composition cursor counts characters, so it is turned into a byte offset for substr. A
    // negative cursor is taken as 0.
    const size_t compCursorBytes = utf8::OffsetOfCodePoint(m_strComposition, (size_t)std::max(0, m_nCompositionCursor));
    const float caretX = compStart + MeasureWidth(m_strComposition.substr(0, compCursorBytes));
    const float compEnd = compStart + MeasureWidth(m_strComposition);
    // Scroll so that the caret stays inside the area.
    if (!IsFocused()) m_fScroll = 0;
    else if (caretX - m_fScroll > width - m_fCaretWidth) m_fScroll = caretX - width + m_fCaretWidth;
    else if (caretX < m_fScroll) m_fScroll = caretX;
    // The text keeps the size of the area and is shifted left by the scroll.
    if (auto* trt = t->Owner()->GetComponent<RectTransform>()) {
        trt->SetAnchors({0, 0}, {1, 1});
        trt->SetPivot({0, 0.5f});
        trt->SetSizeDelta({0, 0});
        trt->SetAnchoredPosition({-m_fScroll, 0});
    }
    const float height = areaRt->Size().y;
    if (caret) {
        // The fraction of elapsed time times rate decides: at rate 2, 0.3 s gives 0.6, hidden, and
        // 0.5 s gives 0.0, shown. A rate of zero or less keeps the caret steady.
        const bool blinkOn = m_fCaretBlinkRate <= 0 ||
                             std::fmod((Time::RealtimeSinceStartup() - m_dFocusTime) * m_fCaretBlinkRate, 1.0) < 0.5;
        const bool show = IsFocused() && blinkOn;
        if (caret->ActiveSelf() != show) caret->SetActive(show);
        if (auto* crt = caret->GetComponent<RectTransform>()) {
            crt->SetAnchors({0, 0.5f}, {0, 0.5f});
            crt->SetPivot({0, 0.5f});
            crt->SetSizeDelta({m_fCaretWidth, height * 0.75f});
            crt->SetAnchoredPosition({caretX - m_fScroll, 0});
        }
        if (auto* img = caret->GetComponent<Image>()) img->m_color = m_caretColor;
    }
    if (underline) {
        const bool show = IsFocused() && !m_strComposition.empty();
        if (underline->ActiveSelf() != show) underline->SetActive(show);
        if (auto* urt = underline->GetComponent<RectTransform>()) {
            urt->SetAnchors({0, 0.5f}, {0, 0.5f});
            urt->SetPivot({0, 0.5f});
            // Spans the composition's measured width, but at least 1.
            urt->SetSizeDelta({std::max(1.0f, compEnd - compStart), 3});
            urt->SetAnchoredPosition({compStart - m_fScroll, -height * 0.33f});
        }
        if (auto* img = underline->GetComponent<Image>()) img->m_color = m_compositionColor;
    }
    // The input method's candidate list follows the caret.
    if (IsFocused()) {
        Rect r = areaRt->ScreenRect();
        Rect ime{r.x + caretX - m_fScroll, r.y, std::max(1.0f, compEnd - compStart), r.h};
        // This runs every frame while focused, so the rectangle is passed on only when it differs
        // from the last one sent.
        if (ime.x != m_lastImeRect.x || ime.y != m_lastImeRect.y || ime.w != m_lastImeRect.w || ime.h != m_lastImeRect.h) {
            m_lastImeRect = ime;
            Input::SetTextInputActive(true, ime);
        }
    }
}

// The text and placeholder references are not set here; while they are empty, the clone finds its
// own children by path. The text was cleaned when first stored and is copied as it is, with the
// caret at its end.
std::unique_ptr<Component> InputField::CloneComponent() const {
    auto f = CloneSelectable(*this);
    f->m_nCharacterLimit = m_nCharacterLimit;
    f->m_fCaretBlinkRate = m_fCaretBlinkRate;
    f->m_fCaretWidth = m_fCaretWidth;
    f->m_caretColor = m_caretColor;
    f->m_compositionColor = m_compositionColor;
    f->m_strText = m_strText;
    f->m_nCaret = m_strText.size();
    return f;
}

// ---- Dropdown -------------------------------------------------------------------------

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    m_lstOptions.insert(m_lstOptions.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    // The list goes first, because its buttons carry indices into the options about to be removed.
    Hide();
    m_lstOptions.clear();
    m_nValue = 0;
    RefreshShownValue();
}

// Compares after clamping: with three options and value 2, SetValue(9) ends at 2 again and raises
// no event.
void Dropdown::SetValue(int value) {
    const int before = m_nValue;
    SetValueWithoutNotify(value);
    if (m_nValue != before) eventOnValueChanged(m_nValue);
}

void Dropdown::SetValueWithoutNotify(int value) {
    const int n = (int)m_lstOptions.size();
    // The empty case is split off because clamp must not be given an upper bound of -1.
    m_nValue = n == 0 ? 0 : std::clamp(value, 0, n - 1);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = m_pCaptionText.Get();
    if (!caption && Owner())
        if (GameObject* go = Owner()->Find("Label")) caption = go->GetComponent<Text>();
    if (!caption) return;
    // With no options the value is 0 and not below the size, so the caption becomes empty.
    caption->SetText(m_nValue < (int)m_lstOptions.size() ? m_lstOptions[(size_t)m_nValue] : std::string());
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    if (IsExpanded()) Hide();
    else Show();
}

// Builds the list anew on each opening, from the current options. All conditions are checked
// before the first object is created, so an early return leaves nothing behind.
void Dropdown::Show() {
    if (IsExpanded() || m_lstOptions.empty() || !Owner()) return;
    auto* rt = Owner()->GetComponent<RectTransform>();
    Canvas* root = rt ? rt->RootCanvas() : nullptr;
    if (!root) return;
    GameObject* rootGo = root->Owner();
    auto* rootRt = rootGo->GetComponent<RectTransform>();
    if (!rootRt) return;

    // One stretched object under the root canvas holds both blocker and panel, so destroying it
    // removes everything. As last sibling it is drawn over the rest of the canvas.
    GameObject* list = UIFactory::CreateRect(kListName, rootGo);
    list->GetComponent<RectTransform>()->Stretch();
    list->SetAsLastSibling();
    m_pList = ObjectRef<GameObject>(list);

    // Behind the list: a tap anywhere else closes it.
    Image* blockImg = UIFactory::CreateImage("Blocker", list, {0, 0}, {0, 0}, Color{0, 0, 0, 0});
    blockImg->Owner()->GetComponent<RectTransform>()->Stretch();
    auto* blocker = blockImg->Owner()->AddComponent<Button>();
    // The callbacks hold a reference instead of a bare pointer, so a click does nothing once the
    // drop-down is gone.
    ObjectRef<Dropdown> self(this);
    blocker->eventOnClick.Subscribe([self] {
        if (Dropdown* d = self.Get()) d->Hide();
    });

    // Sizes in the root canvas's units.
    const float scale = root->ScaleFactor() > 0 ? root->ScaleFactor() : 1.0f;
    const Rect mine = rt->ScreenRect();
    const float itemH = m_fItemHeight > 0 ? m_fItemHeight : rt->Size().y;
    const float width = mine.w / scale;
    const int n = (int)m_lstOptions.size();
    const float fullH = itemH * (float)n;
    // Ten options of height 40 with six visible give a full height of 400 and a panel of 240. At
    // least one row is shown.
    float panelH = itemH * (float)std::min(n, std::max(1, m_nMaxVisibleItems));
    const float below = mine.y / scale, above = ((float)Screen::Height() - (mine.y + mine.h)) / scale;
    // Opens downwards if the panel fits there or if there is no more room above. A panel of 240
    // with 100 below and 500 above opens upwards; with 150 below and 100 above it opens downwards,
    // cut to 150 by the next line, though never under one row.
    const bool down = below >= panelH || below >= above;
    panelH = std::min(panelH, std::max(itemH, down ? below : above));

    ScrollRect* sr = UIFactory::CreateScrollView("Panel", list, {0, 0}, {width, panelH}, true);
    GameObject* panel = sr->Owner();
    if (auto* img = panel->GetComponent<Image>()) img->m_color = m_listColor;
    auto* prt = panel->GetComponent<RectTransform>();
    // The pivot is the edge that touches the control: the panel's top when it opens down, its
    // bottom when it opens up. It then grows away from the corner set below.
    prt->SetPivot({0, down ? 1.0f : 0.0f});
    const Vec2 corner{mine.x, down ? mine.y : mine.y + mine.h};
    prt->GetTransform().SetPosition(rootRt->ScreenToWorld(corner));
    RectTransform* content = sr->Content();
    // The content keeps the full height even if the panel was cut, and scrolling reaches the rest.
    content->SetSizeDelta({0, fullH});
    for (int i = 0; i < n; ++i) {
        Button* item = UIFactory::CreateButton("Item " + std::to_string(i), content->Owner(), {0, 0}, {0, itemH},
                                               i == m_nValue ? m_selectedItemColor : m_itemColor,
                                               m_lstOptions[(size_t)i], m_nFontSize);
        auto* irt = item->Owner()->GetComponent<RectTransform>();
        irt->SetAnchors({0, 1}, {1, 1});
        irt->SetPivot({0.5f, 1});
        // Each button is 2 units shorter than its row and starts 1 lower, which leaves a gap
        // between rows. At row height 40, item 2 is 38 high and starts at -81.
        irt->SetSizeDelta({0, itemH - 2});
        irt->SetAnchoredPosition({0, -itemH * (float)i - 1});
        if (GameObject* label = item->Owner()->Find("Text"))
            if (auto* t = label->GetComponent<Text>()) t->m_color = m_textColor;
        // The index is captured by value, so each button keeps its own.
        item->eventOnClick.Subscribe([self, i] {
            if (Dropdown* d = self.Get()) d->Choose(i);
        });
    }
    // The chosen option in view.
    if (fullH > panelH && n > 1) sr->SetVerticalNormalizedPosition(1.0f - (float)m_nValue / (float)(n - 1));
}

// The list is closed before the value changes, so change handlers find the control collapsed and
// may open it again.
void Dropdown::Choose(int index) {
    Hide();
    SetValue(index);
}

// May be called with no list open; clearing the reference lets a later Show build a new one.
void Dropdown::Hide() {
    if (GameObject* list = m_pList.Get()) GameObject::Destroy(list);
    m_pList = ObjectRef<GameObject>();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list is no child of this control, so it would stay on screen if it were not removed
    // here. OnDestroy does the same.
    Hide();
}

void Dropdown::OnDestroy() { Hide(); }

// The reference to an open list is not copied here, as that list belongs to the source.
std::unique_ptr<Component> Dropdown::CloneComponent() const {
    auto d = CloneSelectable(*this);
    d->m_nFontSize = m_nFontSize;
    d->m_fItemHeight = m_fItemHeight;
    d->m_nMaxVisibleItems = m_nMaxVisibleItems;
    d->m_listColor = m_listColor;
    d->m_itemColor = m_itemColor;
    d->m_selectedItemColor = m_selectedItemColor;
    d->m_textColor = m_textColor;
    d->m_lstOptions = m_lstOptions;
    d->m_nValue = m_nValue;
    return d;
}

// ---- Slider -------------------------------------------------------------------------

RectTransform* Slider::Part(const ObjectRef<RectTransform>& ref, const char* path) const {
    if (RectTransform* rt = ref.Get()) return rt;
    GameObject* go = Owner() ? Owner()->Find(path) : nullptr;
    return go ? go->GetComponent<RectTransform>() : nullptr;
}

void Slider::SetRange(float minValue, float maxValue) {
    if (!std::isfinite(minValue) || !std::isfinite(maxValue)) return;
    if (minValue > maxValue) std::swap(minValue, maxValue);
    m_fMinValue = minValue;
    m_fMaxValue = maxValue;
    // The old value is fitted into the new range without an event: 80 in a new range of 0 to 50
    // silently becomes 50.
    Set(m_fValue, false);
}

// All changes of the value by callers or the pointer end here. NaN and infinity are ignored, which
// keeps them out of the anchors.
void Slider::Set(float value, bool notify) {
    if (!std::isfinite(value)) return;
    value = std::clamp(value, m_fMinValue, m_fMaxValue);
    // Rounding can leave the range again, hence the second clamp: in a range of 0.2 to 3.8, the
    // value 3.8 rounds to 4 and is brought back to 3.
    if (m_bWholeNumbers) value = std::clamp(std::round(value), std::ceil(m_fMinValue), std::floor(m_fMaxValue));
    const bool changed = value != m_fValue;
    m_fValue = value;
    // Redrawn even if the value is the same, since SetRange may have changed its place within the
    // range.
    UpdateVisuals();
    if (changed && notify) eventOnValueChanged(m_fValue);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    // An empty range would divide by zero; it counts as position 0.
    if (m_fMaxValue <= m_fMinValue) return 0;
    return (m_fValue - m_fMinValue) / (m_fMaxValue - m_fMinValue);
}

void Slider::SetNormalizedValue(float t) {
    if (!std::isfinite(t)) return;
    // A quarter of the range 10 to 50 gives 20. The clamp lets a drag run past the ends of the
    // track and stay at the limit.
    SetValue(m_fMinValue + std::clamp(t, 0.0f, 1.0f) * (m_fMaxValue - m_fMinValue));
}

// Measures against the handle's parent, the same area in which UpdateVisuals moves the handle, so
// the handle ends up under the pointer. The slider's own rectangle is the fallback. With the area
// at x 100 and 200 wide, a pointer at 150 gives 0.25.
void Slider::FromPointer(Vec2 screen) {
    RectTransform* area = nullptr;
    if (RectTransform* handle = Part(m_pHandleRect, "Handle Slide Area/Handle"))
        if (GameObject* p = handle->Owner()->Parent()) area = p->GetComponent<RectTransform>();
    if (!area && Owner()) area = Owner()->GetComponent<RectTransform>();
    if (!area) return;
    const Rect r = area->ScreenRect();
    if (r.w <= 0) return;
    SetNormalizedValue((screen.x - r.x) / r.w);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    // A press already moves the value, without waiting for a drag.
    FromPointer(e.m_vPosition);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    FromPointer(e.m_vPosition);
}

void Slider::Start() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (RectTransform* fill = Part(m_pFillRect, "Fill Area/Fill")) {
        // Anchors carry the value: the fill spans from 0 to t of its area and, with no size of its
        // own, follows any resize.
        fill->SetAnchors({0, 0}, {t, 1});
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (RectTransform* handle = Part(m_pHandleRect, "Handle Slide Area/Handle")) {
        // Both horizontal anchors sit at t, so the x size is the handle's real width and must be
        // kept; vertically it stretches with its area.
        Vec2 size = handle->SizeDelta();
        handle->SetAnchors({t, 0}, {t, 1});
        handle->SetSizeDelta({size.x, 0});
        handle->SetAnchoredPosition({0, 0});
    }
}

// Fields are copied directly, without Set, so no event is raised; Start draws the copied value.
std::unique_ptr<Component> Slider::CloneComponent() const {
    auto s = CloneSelectable(*this);
    s->m_bWholeNumbers = m_bWholeNumbers;
    s->m_fMinValue = m_fMinValue;
    s->m_fMaxValue = m_fMaxValue;
    s->m_fValue = m_fValue;
    return s;
}

// ---- Building helpers ---------------------------------------------------------------

InputField* WidgetFactory::CreateInputField(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                                            const std::string& placeholder, int fontSize) {
    Image* bg = UIFactory::CreateImage(name, parent, pos, size, Color::White());
    auto* field = bg->Owner()->AddComponent<InputField>();
    // "Text Area" and the child names below are the paths that InputField searches; renaming one
    // cuts the field off from that child.
    GameObject* area = UIFactory::CreateRect("Text Area", bg->Owner());
    area->GetComponent<RectTransform>()->Stretch(12, 4, 12, 4);
    // The mask clips the text that PlaceCaret scrolls out of the area.
    area->AddComponent<RectMask2D>();
    Text* ph = UIFactory::CreateText("Placeholder", area, {0, 0}, {0, 0}, placeholder, fontSize, TextAnchor::MiddleLeft,
                                     Color{0.45f, 0.45f, 0.45f, 1});
    ph->Owner()->GetComponent<RectTransform>()->Stretch();
    ph->m_bWrap = false;
    ph->m_bRichText = false;
    Text* t = UIFactory::CreateText("Text", area, {0, 0}, {0, 0}, "", fontSize, TextAnchor::MiddleLeft,
                                    Color{0.1f, 0.1f, 0.1f, 1});
    t->Owner()->GetComponent<RectTransform>()->Stretch();
    Image* caret = UIFactory::CreateImage("Caret", area, {0, 0}, {3, size.y * 0.75f}, field->m_caretColor);
    // Caret and underline do not take pointer hits. Both start inactive and are switched on by
    // PlaceCaret.
    caret->m_bRaycastTarget = false;
    caret->Owner()->SetActive(false);
    Image* line = UIFactory::CreateImage("Composition", area, {0, 0}, {1, 3}, field->m_compositionColor);
    line->m_bRaycastTarget = false;
    line->Owner()->SetActive(false);
    return field;
}

Dropdown* WidgetFactory::CreateDropdown(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                                        const std::vector<std::string>& options, int fontSize) {
    Image* bg = UIFactory::CreateImage(name, parent, pos, size, Color::White());
    auto* dd = bg->Owner()->AddComponent<Dropdown>();
    dd->m_nFontSize = fontSize;
    // RefreshShownValue finds the caption by the name "Label", so it has to exist before
    // AddOptions fills it in.
    Text* label = UIFactory::CreateText("Label", bg->Owner(), {0, 0}, {0, 0}, "", fontSize, TextAnchor::MiddleLeft,
                                        dd->m_textColor);
    label->Owner()->GetComponent<RectTransform>()->Stretch(14, 2, 56, 2);
    label->m_bWrap = false;
    Text* arrow = UIFactory::CreateText("Arrow", bg->Owner(), {-28, 0}, {44, size.y}, "\xE2\x96\xBC", fontSize * 2 / 3,
                                        TextAnchor::MiddleCenter, dd->m_textColor);
    auto* art = arrow->Owner()->GetComponent<RectTransform>();
    art->SetAnchors({1, 0.5f}, {1, 0.5f});
    art->SetAnchoredPosition({-28, 0});
    dd->AddOptions(options);
    return dd;
}

Slider* WidgetFactory::CreateSlider(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, float minValue,
                                    float maxValue, float value, bool wholeNumbers) {
    GameObject* go = UIFactory::CreateRect(name, parent, pos, size);
    Image* track = UIFactory::CreateImage("Background", go, {0, 0}, {0, 0}, Color{0.75f, 0.75f, 0.75f, 1});
    track->Owner()->GetComponent<RectTransform>()->Stretch(0, size.y * 0.35f, 0, size.y * 0.35f);
    GameObject* fillArea = UIFactory::CreateRect("Fill Area", go);
    fillArea->GetComponent<RectTransform>()->Stretch(0, size.y * 0.35f, 0, size.y * 0.35f);
    Image* fill = UIFactory::CreateImage("Fill", fillArea, {0, 0}, {0, 0}, Color{0.25f, 0.55f, 0.95f, 1});
    fill->m_bRaycastTarget = false;
    GameObject* handleArea = UIFactory::CreateRect("Handle Slide Area", go);
    // The inset of half the height at both ends exceeds half the handle's width (0.225 of the
    // height), so the handle stays within the slider at either limit.
    handleArea->GetComponent<RectTransform>()->Stretch(size.y * 0.5f, 0, size.y * 0.5f, 0);
    UIFactory::CreateImage("Handle", handleArea, {0, 0}, {size.y * 0.45f, 0}, Color{0.93f, 0.95f, 1, 1});
    // Added after the children, because SetRange already draws and looks them up. Whole numbers
    // and range are set before the value, which is rounded and clamped by them.
    auto* s = go->AddComponent<Slider>();
    s->m_pTargetGraphic = ObjectRef<Graphic>(track);
    s->m_bWholeNumbers = wholeNumbers;
    s->SetRange(minValue, maxValue);
    s->SetValueWithoutNotify(value);
    return s;
}

}  // namespace engine
