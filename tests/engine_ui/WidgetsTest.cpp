// The editing controls: the text field (typing, editing keys, the input
// method's composition, focus), the dropdown and the slider; and the UTF-8
// helpers under the text field.
#include <optional>

#include "UiTestBase.h"
#include "engine/Utf8.h"
#include "engine/Widgets.h"

using namespace engine;

namespace {

class Widgets : public UiTest {
protected:
    GameObject* m_pCanvas = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        m_pCanvas = UIFactory::CreateCanvas("Canvas");
        Frames();
    }
    void TearDown() override {
        Input::SetTextInputHandler(nullptr);
        UiTest::TearDown();
    }
    // Canvas point -> position for the factories (anchored at the centre).
    static Vec2 At(Vec2 canvas) { return {canvas.x - 540, canvas.y - 960}; }
    void Key(engine::Key k) {
        Input::FeedKeyDown(k);
        Frames();
        Input::FeedKeyUp(k);
        Frames();
    }
    void Type(const std::string& s) {
        Input::FeedText(s);
        Frames();
    }
};

// ---- UTF-8 --------------------------------------------------------------------------

TEST(Utf8Test, CharactersAreCountedAndStepped) {
    const std::string s = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";  // a é 中 😀
    EXPECT_EQ(utf8::CodePointCount(s), 4u);
    EXPECT_EQ(utf8::OffsetOfCodePoint(s, 2), 3u);
    EXPECT_EQ(utf8::NextBoundary(s, 3), 6u);
    EXPECT_EQ(utf8::PrevBoundary(s, 10), 6u);
    EXPECT_EQ(utf8::PrevBoundary(s, 0), 0u);
    struct Case {
        std::string in, out;
    };
    const Case bad[] = {{"\xC3", "\xEF\xBF\xBD"},                        // cut short
                        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},        // overlong
                        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
                        {"x\xFFy", "x\xEF\xBF\xBDy"}};
    for (const Case& c : bad) EXPECT_EQ(utf8::Sanitize(c.in), c.out);
}

// ---- Text field ---------------------------------------------------------------------

TEST_F(Widgets, TapFocusesTheFieldAndTypedTextGoesInAtTheCaret) {
    std::vector<std::pair<bool, Rect>> switches;
    Input::SetTextInputHandler([&](bool on, Rect r) { switches.push_back({on, r}); });
    InputField* f = WidgetFactory::CreateInputField("Field", m_pCanvas, At({540, 960}), {400, 80}, "type here");
    std::vector<std::string> changes, ends, submits;
    f->eventOnValueChanged.Subscribe([&](const std::string& s) { changes.push_back(s); });
    f->eventOnEndEdit.Subscribe([&](const std::string& s) { ends.push_back(s); });
    f->eventOnSubmit.Subscribe([&](const std::string& s) { submits.push_back(s); });
    Frames();
    EXPECT_TRUE(f->Placeholder()->Enabled());
    Type("ignored");  // no focus: text goes nowhere
    EXPECT_EQ(f->GetText(), "");

    Tap({540, 960});
    ASSERT_TRUE(f->IsFocused());
    EXPECT_EQ(InputField::Focused(), f);
    EXPECT_TRUE(Input::TextInputActive());
    ASSERT_FALSE(switches.empty());
    EXPECT_TRUE(switches.front().first);
    EXPECT_TRUE(switches.front().second.Contains({540, 960})) << "the input method's window goes by the field";

    Type("12");
    Type("3\xE4\xB8\xAD");  // and a CJK character
    EXPECT_EQ(f->GetText(), "123\xE4\xB8\xAD");
    EXPECT_FALSE(f->Placeholder()->Enabled());
    EXPECT_EQ(f->TextComponent()->GetText(), f->GetText());
    Key(engine::Key::Backspace);  // removes the whole character
    EXPECT_EQ(f->GetText(), "123");
    Key(engine::Key::Left);
    Key(engine::Key::Left);
    Type("x");
    EXPECT_EQ(f->GetText(), "1x23");
    Key(engine::Key::Delete);
    EXPECT_EQ(f->GetText(), "1x3");
    Key(engine::Key::Home);
    Type("<b>");  // shown as typed, not as markup
    EXPECT_EQ(f->GetText(), "<b>1x3");
    EXPECT_FALSE(f->TextComponent()->m_bRichText);
    Key(engine::Key::End);
    Type("\n\t\x07" "9");  // control characters are dropped
    EXPECT_EQ(f->GetText(), "<b>1x39");
    EXPECT_EQ(changes.back(), "<b>1x39");
    EXPECT_TRUE(ends.empty());

    Key(engine::Key::Return);
    EXPECT_FALSE(f->IsFocused());
    EXPECT_FALSE(Input::TextInputActive());
    EXPECT_FALSE(switches.back().first);
    EXPECT_EQ(ends, (std::vector<std::string>{"<b>1x39"}));
    EXPECT_EQ(submits, (std::vector<std::string>{"<b>1x39"}));
    Type("more");
    EXPECT_EQ(f->GetText(), "<b>1x39");
}

TEST_F(Widgets, CompositionShowsAtTheCaretAndOwnsTheEditingKeys) {
    InputField* f = WidgetFactory::CreateInputField("Field", m_pCanvas, At({540, 960}), {500, 80}, "");
    Frames();
    Tap({540, 960});
    Type("ab");
    Key(engine::Key::Left);  // caret between a and b
    // The input method composes a reading, then commits the characters.
    Input::FeedComposition("ni", 2);
    Frames();
    EXPECT_EQ(f->GetText(), "ab") << "a composition is not text yet";
    EXPECT_EQ(f->Composition(), "ni");
    EXPECT_EQ(f->DisplayText(), "anib");
    GameObject* underline = f->Owner()->Find("Text Area/Composition");
    ASSERT_NE(underline, nullptr);
    EXPECT_TRUE(underline->ActiveSelf());
    Key(engine::Key::Backspace);  // the input method's, not the field's
    EXPECT_EQ(f->GetText(), "ab");
    Input::FeedComposition("\xE4\xBD\xA0", 1);  // 你
    Frames();
    EXPECT_EQ(f->DisplayText(), "a\xE4\xBD\xA0" "b");
    Input::FeedComposition("", 0);
    Input::FeedText("\xE4\xBD\xA0");
    Frames();
    EXPECT_EQ(f->GetText(), "a\xE4\xBD\xA0" "b");
    EXPECT_EQ(f->Composition(), "");
    EXPECT_FALSE(underline->ActiveSelf());
    Key(engine::Key::Backspace);
    EXPECT_EQ(f->GetText(), "ab") << "the committed character is one character";

    // Losing the focus drops a composition in progress.
    Input::FeedComposition("zh", 2);
    Frames();
    f->DeactivateInputField();
    EXPECT_EQ(f->DisplayText(), "ab");
    EXPECT_EQ(Input::CompositionString(), "");
}

TEST_F(Widgets, PressElsewhereEndsTheEditAndOneFieldHasTheFocus) {
    InputField* a = WidgetFactory::CreateInputField("A", m_pCanvas, At({540, 1200}), {400, 80}, "");
    InputField* b = WidgetFactory::CreateInputField("B", m_pCanvas, At({540, 800}), {400, 80}, "");
    Button* button = UIFactory::CreateButton("Go", m_pCanvas, At({540, 400}), {300, 100}, Color::White(), "Go");
    std::string seenByButton;
    button->eventOnClick.Subscribe([&] { seenByButton = a->GetText(); });
    int ends = 0;
    a->eventOnEndEdit.Subscribe([&](const std::string&) { ++ends; });
    Frames();
    Tap({540, 1200});
    Type("42");
    int submits = 0;
    a->eventOnSubmit.Subscribe([&](const std::string&) { ++submits; });
    Tap({540, 800});
    EXPECT_FALSE(a->IsFocused());
    EXPECT_TRUE(b->IsFocused());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(submits, 0) << "a press elsewhere is no submit";
    Type("7");
    EXPECT_EQ(a->GetText(), "42");
    EXPECT_EQ(b->GetText(), "7");
    // A press on a button ends the edit before the button acts.
    Tap({540, 1200});
    Tap({540, 400});
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_EQ(seenByButton, "42");
    // A field switched off or destroyed gives the focus and text input back.
    Tap({540, 800});
    b->Owner()->SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    EXPECT_FALSE(Input::TextInputActive());
}

TEST_F(Widgets, CharacterLimitCountsCharactersAndLongTextScrolls) {
    InputField* f = WidgetFactory::CreateInputField("Field", m_pCanvas, At({540, 960}), {200, 80}, "");
    f->m_nCharacterLimit = 5;
    Frames();
    f->SetText("\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD");  // six 中
    EXPECT_EQ(utf8::CodePointCount(f->GetText()), 5u);
    f->SetText("abc");
    Tap({540, 960});
    Type("defgh");
    EXPECT_EQ(f->GetText(), "abcde");
    f->m_nCharacterLimit = 0;
    Type("0123456789012345678901234567890123456789");
    Frames();
    // The caret stays inside the field: the text moved left.
    GameObject* caret = f->Owner()->Find("Text Area/Caret");
    auto* area = f->Owner()->Find("Text Area")->GetComponent<RectTransform>();
    float caretX = caret->GetComponent<RectTransform>()->AnchoredPosition().x;
    EXPECT_GT(caretX, 0);
    EXPECT_LE(caretX, area->Size().x);
    EXPECT_LT(f->TextComponent()->Owner()->GetComponent<RectTransform>()->AnchoredPosition().x, 0);
}

// ---- Dropdown -----------------------------------------------------------------------

TEST_F(Widgets, DropdownOpensInFrontChoosesAndClosesOnATapOutside) {
    Dropdown* d = WidgetFactory::CreateDropdown("Drop", m_pCanvas, At({300, 1200}), {300, 80}, {"one", "two", "three"});
    // A button drawn after the dropdown, where its list opens.
    Button* under = UIFactory::CreateButton("Under", m_pCanvas, At({300, 1080}), {300, 80}, Color::White(), "under");
    int underClicks = 0, changes = 0, last = -1;
    under->eventOnClick.Subscribe([&] { ++underClicks; });
    d->eventOnValueChanged.Subscribe([&](int v) {
        ++changes;
        last = v;
    });
    Frames();
    GameObject* label = d->Owner()->Find("Label");
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "one");
    Tap({300, 1200});
    ASSERT_TRUE(d->IsExpanded());
    GameObject* list = d->ListObject();
    EXPECT_EQ(list->Parent(), m_pCanvas) << "the list lives on the root canvas, in front";
    // The second option lies below the caption, over the button.
    std::optional<Vec2> item;
    for (const ButtonSpot& b : EventSystem::ReachableButtons())
        if (b.m_strPath == "Canvas/Dropdown List/Panel/Viewport/Content/Item 1") item = b.m_vCentre;
    ASSERT_TRUE(item.has_value());
    EXPECT_LT(item->y, 1200);
    Tap(*item);
    Frames();
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->Value(), 1);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "two");
    EXPECT_EQ(underClicks, 0) << "the list took the tap";
    // A tap outside closes the list without a choice.
    Tap({300, 1200});
    ASSERT_TRUE(d->IsExpanded());
    Tap({900, 300});
    Frames();
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(changes, 1);
    // Values are clamped to the options.
    d->SetValue(9);
    EXPECT_EQ(d->Value(), 2);
    d->SetValue(-3);
    EXPECT_EQ(d->Value(), 0);
    d->ClearOptions();
    EXPECT_EQ(d->Value(), 0);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "");
    Tap({300, 1200});
    EXPECT_FALSE(d->IsExpanded()) << "nothing to choose from";
}

// ---- Slider -------------------------------------------------------------------------

TEST_F(Widgets, SliderTakesTheValueUnderThePointer) {
    // 600 wide at x 240..840; the handle area is inset by half the height (40).
    Slider* s = WidgetFactory::CreateSlider("Slider", m_pCanvas, At({540, 960}), {600, 80}, 0, 100, 10, true);
    std::vector<float> values;
    s->eventOnValueChanged.Subscribe([&](float v) { values.push_back(v); });
    Frames();
    EXPECT_EQ(s->Value(), 10);
    Tap({540, 960});  // the middle
    EXPECT_EQ(s->Value(), 50);
    // A drag follows the pointer and stops at the ends.
    Press({540, 960});
    MoveTo({700, 960});
    MoveTo({1000, 960});
    Release({1000, 960});
    EXPECT_EQ(s->Value(), 100);
    EXPECT_EQ(values.back(), 100);
    auto* fill = s->Owner()->Find("Fill Area/Fill")->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1);
    s->SetValue(33.4f);
    EXPECT_EQ(s->Value(), 33) << "whole numbers";
    EXPECT_NEAR(fill->AnchorMax().x, 0.33f, 1e-6);
    s->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(s->Value(), 33);
    const size_t n = values.size();
    s->SetValue(33);
    EXPECT_EQ(values.size(), n) << "no notice without a change";
    s->SetRange(50, 20);  // swapped, and the value clamped into it
    EXPECT_EQ(s->MinValue(), 20);
    EXPECT_EQ(s->MaxValue(), 50);
    EXPECT_EQ(s->Value(), 33);
    s->SetRange(40, 60);
    EXPECT_EQ(s->Value(), 40);
}

}  // namespace
