// Where wrapped lines end (never inside a word, in English, Japanese, Korean
// and Chinese) and how texts shrink into their frames.
#include <algorithm>
#include <string>
#include <vector>

#include "UiTestBase.h"
#include "engine/LineBreak.h"
#include "engine/TextRender.h"

using namespace engine;

namespace {

struct WrapCase {
    const char* m_szText;
    std::vector<const char*> m_lstWords;  // never cut
};

// Texts of the four languages with the words that must stay whole.
const std::vector<WrapCase>& Cases() {
    static const std::vector<WrapCase> cases = {
        {"ショップ", {"ショップ"}},
        {"マネージャー", {"マネージャー"}},
        {"デイリータスク", {"デイリー", "タスク"}},
        {"マネージャーを売却しました！", {"マネージャー", "売却"}},
        {"リビルドするとこの路線はレベル1に戻り、乗り物・マネージャー・エネルギーロックがリセットされますが、コイン倍率が永久に上がります。",
         {"リビルド", "マネージャー", "エネルギー", "ロック", "リセット", "コイン", "倍率", "永久"}},
        {"タレントポイントが足りません！", {"タレント", "ポイント"}},
        {"キャッシュはすべての惑星で共通です。ブースト、パック、タレントポイントに使えます。",
         {"キャッシュ", "ブースト", "パック", "タレント", "ポイント", "惑星", "共通"}},
        {"에너지 잠금이 초기화되지만 코인 배율이 영구히 올라갑니다.", {"에너지", "잠금이", "초기화되지만", "배율이", "올라갑니다."}},
        {"부스트 없음", {"부스트", "없음"}},
        {"부스트, 패키지, 재능 포인트에 사용하세요.", {"부스트,", "패키지,", "재능", "포인트에", "사용하세요."}},
        {"수익이 2배가 됩니다", {"수익이", "2배가", "됩니다"}},
        {"关卡经理技能使用3次，获得奖励", {"经理", "技能", "使用", "获得", "奖励"}},
        {"每日任务：合并车辆10次", {"每日", "任务", "合并", "车辆", "10次"}},
        {"通过更多关卡来解锁这个关卡包，升级管理员，获得天赋点", {"关卡", "解锁", "关卡包", "管理员", "天赋点", "获得"}},
        {"Use administrator skills 3 times", {"Use", "administrator", "skills", "times"}},
        {"Get more items in the shop: 1,200 Cash", {"items", "shop:", "1,200", "Cash"}},
    };
    return cases;
}

// Byte ranges of every occurrence of the word.
std::vector<std::pair<size_t, size_t>> Occurrences(const std::string& text, const std::string& word) {
    std::vector<std::pair<size_t, size_t>> out;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        out.push_back({at, at + word.size()});
    return out;
}

TEST(LineBreaks, NeverInsideAWordInAnyLanguage) {
    ASSERT_TRUE(LineBreaks::UnicodeRulesAvailable());
    for (const WrapCase& c : Cases()) {
        const std::string text = c.m_szText;
        const std::vector<uint32_t>& breaks = LineBreaks::Of(text);
        for (const char* w : c.m_lstWords)
            for (auto [from, to] : Occurrences(text, w))
                for (uint32_t b : breaks)
                    EXPECT_FALSE(b > from && b < to) << text << ": break inside \"" << w << "\" at " << b;
        // No line starts with a long-vowel mark or closing punctuation.
        for (const std::string& seg : LineBreaks::Segments(text))
            for (const char* bad : {"ー", "、", "。", "！", "，", ")", ","})
                EXPECT_NE(seg.rfind(bad, 0), 0u) << text << ": a line would start with " << bad;
    }
}

TEST(LineBreaks, BreaksWhereTheLanguageAllows) {
    using Segs = std::vector<std::string>;
    // English and Korean at the spaces, Japanese by phrases, Chinese between words.
    EXPECT_EQ(LineBreaks::Segments("Use administrator skills"), (Segs{"Use ", "administrator ", "skills"}));
    EXPECT_EQ(LineBreaks::Segments("수익이 2배가 됩니다"), (Segs{"수익이 ", "2배가 ", "됩니다"}));
    EXPECT_EQ(LineBreaks::Segments("タレントポイントを獲得"), (Segs{"タレントポイントを", "獲得"}));
    Segs zh = LineBreaks::Segments("每日任务");
    EXPECT_EQ(zh, (Segs{"每日", "任务"}));
    // A newline is the layout's; the place after it is a break place.
    EXPECT_EQ(LineBreaks::Segments("a\nb"), (Segs{"a\n", "b"}));
    // Bad bytes and empty text are no trouble.
    EXPECT_EQ(LineBreaks::Segments(""), (Segs{""}));
    EXPECT_FALSE(LineBreaks::Segments(std::string("x \xff\xfe y")).empty());
    // Over-long words are cut between characters, never before a mark.
    EXPECT_EQ(LineBreaks::CharBreaks("e\xCC\x81x"), (std::vector<uint32_t>{3}));
}

class TextFit : public UiTest {
protected:
    GameObject* m_pCanvas = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        m_pCanvas = UIFactory::CreateCanvas("Canvas");
        if (!TextEngine::FontsAvailable()) GTEST_SKIP() << "no fonts on this machine";
    }
    Text* Make(const std::string& s, Vec2 size, int fontSize) {
        return UIFactory::CreateText("T", m_pCanvas, {0, 0}, size, s, fontSize);
    }
    static TextDrawParams Drawn(const Text* t) {
        TextDrawParams p;
        EXPECT_TRUE(t->ScreenParams(p));
        return p;
    }
    // The texts of the laid-out lines.
    static std::vector<std::string> Lines(const TextLayout& l) {
        std::vector<std::string> out;
        for (const TextLine& line : l.m_lstLines) {
            std::string s;
            for (const TextPiece& p : line.m_lstPieces) s += p.m_strText;
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(TextFit, WrappedLinesNeverEndInsideAWordAtAnyWidth) {
    for (const WrapCase& c : Cases()) {
        const std::string text = c.m_szText;
        for (float width = 60; width <= 900; width += 23) {
            TextDrawParams p;
            p.m_strText = text;
            p.m_nFontSize = 36;
            const TextLayout& l = TextEngine::Layout(p, width);
            if (l.m_bWordCut) continue;  // a word wider than the line: the fitting's case below
            EXPECT_LE(l.m_fWidth, width + 0.5f) << text;
            // Where each line ends in the text.
            std::vector<size_t> ends;
            size_t at = 0;
            for (const std::string& line : Lines(l)) {
                size_t pos = text.find(line, at);
                ASSERT_NE(pos, std::string::npos) << text << " / " << line;
                at = pos + line.size();
                ends.push_back(at);
            }
            for (const char* w : c.m_lstWords)
                for (auto [from, to] : Occurrences(text, w))
                    for (size_t e : ends) EXPECT_FALSE(e > from && e < to) << text << " at " << width << ": \"" << w << "\" cut";
        }
    }
}

TEST_F(TextFit, OneLineCaptionsShrinkInsteadOfWrapping) {
    struct Caption {
        const char* m_szText;
        Vec2 m_vFrame;
    };
    // Captions wider than their frames at 40 px: buttons and one-line labels.
    for (const Caption& c : {Caption{"デイリータスク", {150, 70}}, Caption{"マネージャー", {140, 60}},
                             Caption{"ショップ", {110, 110}}, Caption{"부스트 없음", {120, 60}},
                             Caption{"Use administrator skills 3 times", {420, 56}}}) {
        Text* t = Make(c.m_szText, c.m_vFrame, 40);
        TextDrawParams p = Drawn(t);
        const TextLayout& l = TextEngine::LayoutInRect(p);
        EXPECT_EQ(l.m_lstLines.size(), 1u) << c.m_szText;
        EXPECT_EQ(Lines(l)[0], c.m_szText);
        EXPECT_LT(t->DrawnFontSize(), 40) << c.m_szText;
        EXPECT_GE(t->DrawnFontSize(), TextEngine::MinFontSize(p));
        EXPECT_LE(l.m_fWidth, c.m_vFrame.x + 0.5f) << c.m_szText;
        EXPECT_TRUE(t->FitsRect()) << c.m_szText;
    }
    // A caption that fits keeps its size.
    Text* fits = Make("OK", {200, 70}, 40);
    EXPECT_EQ(fits->DrawnFontSize(), 40);
    EXPECT_TRUE(fits->FitsRect());
    // A text that does not wrap stays on one line in a tall frame too.
    Text* tall = Make("Daily Tasks", {120, 300}, 40);
    tall->m_bWrap = false;
    EXPECT_EQ(TextEngine::LayoutInRect(Drawn(tall)).m_lstLines.size(), 1u);
    EXPECT_TRUE(tall->FitsRect());
}

TEST_F(TextFit, TooLongEvenAtTheSmallestSizeEndsInAnEllipsisAndDoesNotFit) {
    Text* t = Make("Use administrator skills 3 times to win", {120, 50}, 40);
    TextDrawParams p = Drawn(t);
    const TextLayout& l = TextEngine::LayoutInRect(p);
    ASSERT_EQ(l.m_lstLines.size(), 1u);
    EXPECT_TRUE(l.m_bEllipsized);
    EXPECT_EQ(l.m_nFontSize, TextEngine::MinFontSize(p));
    EXPECT_LE(l.m_fWidth, 120.5f);
    const std::string line = Lines(l)[0];
    EXPECT_EQ(line.substr(line.size() - 3), "\xE2\x80\xA6");
    EXPECT_EQ(line.rfind("Use", 0), 0u);
    EXPECT_FALSE(t->FitsRect());
    // The smallest size is the text's own when it sets one.
    t->m_nMinFontSize = 30;
    EXPECT_EQ(TextEngine::LayoutInRect(Drawn(t)).m_nFontSize, 30);
}

TEST_F(TextFit, WrappingTextsShrinkUntilTheirLinesFitTheFrame) {
    const std::string ja = "リビルドするとこの路線はレベル1に戻り、乗り物・マネージャー・エネルギーロックがリセットされますが、コイン倍率が永久に上がります。";
    // Room for the text at 36 px: it keeps its size and wraps.
    Text* roomy = Make(ja, {600, 400}, 36);
    const TextLayout& a = TextEngine::LayoutInRect(Drawn(roomy));
    EXPECT_EQ(a.m_nFontSize, 36);
    EXPECT_GT(a.m_lstLines.size(), 2u);
    EXPECT_TRUE(roomy->FitsRect());
    // Too low a frame: smaller, still wrapped, inside the frame.
    Text* low = Make(ja, {600, 150}, 36);
    const TextLayout& b = TextEngine::LayoutInRect(Drawn(low));
    EXPECT_LT(b.m_nFontSize, 36);
    EXPECT_GT(b.m_lstLines.size(), 1u);
    EXPECT_LE(b.m_fHeight, 151.0f);
    EXPECT_TRUE(low->FitsRect());
    // A word wider than the frame shrinks the text rather than being cut.
    Text* word = Make("administrator", {200, 200}, 48);
    const TextLayout& c = TextEngine::LayoutInRect(Drawn(word));
    EXPECT_FALSE(c.m_bWordCut);
    EXPECT_EQ(Lines(c), (std::vector<std::string>{"administrator"}));
    EXPECT_LE(c.m_fWidth, 200.5f);
    // Without fitting the text overflows and says it does not fit.
    low->m_bShrinkToFit = false;
    EXPECT_EQ(TextEngine::LayoutInRect(Drawn(low)).m_nFontSize, 36);
    EXPECT_FALSE(low->FitsRect());
}

TEST_F(TextFit, KoreanWrapsBetweenSpacedWordsOnly) {
    TextDrawParams p;
    p.m_strText = "에너지 잠금이 부스트 2배가 됩니다";
    p.m_nFontSize = 36;
    // Room for "에너지 잠" but not for "에너지 잠금이".
    float upToJam = TextEngine::Measure([&] { TextDrawParams q = p; q.m_strText = "에너지 잠"; return q; }()).x;
    const TextLayout& l = TextEngine::Layout(p, upToJam + 2);
    EXPECT_FALSE(l.m_bWordCut);
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"에너지", "잠금이", "부스트", "2배가", "됩니다"}));
}

TEST_F(TextFit, ALayoutHandedOutStaysValidWhileManyOthersAreMade) {
    TextDrawParams p;
    p.m_strText = "Daily Tasks";
    p.m_nFontSize = 36;
    const TextLayout& held = TextEngine::Layout(p, 0);
    const std::vector<std::string> before = Lines(held);
    const float width = held.m_fWidth;
    // More new texts than the cache keeps in one generation (every frame of
    // a long run meets new numbers): the reference must not dangle.
    TextDrawParams q = p;
    for (int i = 0; i < 6000; ++i) {
        q.m_strText = std::to_string(i);
        TextEngine::Layout(q, 0);
    }
    EXPECT_EQ(Lines(held), before);
    EXPECT_EQ(held.m_fWidth, width);
    // A layout asked for again is the same one, carried into the newer generation.
    EXPECT_EQ(&TextEngine::Layout(p, 0), &held);
}

}  // namespace
