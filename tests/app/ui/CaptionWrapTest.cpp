// The game's own texts in Japanese and Korean as drawn: one-line captions
// stay on one line and whole (the field's shop button, the administrator
// button), and the prestige window's description wraps only between words
// (Japanese by phrases, Korean at its spaces).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/boot/Controllers.h"
#include "core/config/Configures.h"
#include "core/services/SettingsController.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIIds.h"
#include "core/ui/UIManager.h"
#include "engine/TextRender.h"
#include "engine/UI.h"
#include "harness/Harness.h"

namespace {

// The lines of a text as drawn.
std::vector<std::string> DrawnLines(const engine::Text& t) {
    engine::TextDrawParams p;
    std::vector<std::string> out;
    if (!t.ScreenParams(p)) return out;
    for (const engine::TextLine& line : engine::TextEngine::LayoutInRect(p).m_lstLines) {
        std::string s;
        for (const engine::TextPiece& piece : line.m_lstPieces) s += piece.m_strText;
        out.push_back(s);
    }
    return out;
}

const engine::Text* VisibleText(const std::string& text) {
    for (const engine::TextSpot& s : engine::EventSystem::VisibleTexts())
        if (s.m_strText == text)
            if (auto* t = s.m_pObject->GetComponent<engine::Text>()) return t;
    return nullptr;
}

class CaptionWrap : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override {
        core::Controllers::settings().SetLanguage("en");
        m_pHarness.reset();
    }
    std::unique_ptr<testing_support::Harness> m_pHarness;
};

TEST_P(CaptionWrap, CaptionsStayWholeOnOneLineAndTheDescriptionWrapsBetweenWords) {
    const std::string lang = GetParam();
    testing_support::HarnessOptions opt;
    opt.m_bReturningPlayer = true;
    m_pHarness = std::make_unique<testing_support::Harness>(opt);
    core::Controllers::settings().SetLanguage(lang);
    ASSERT_TRUE(m_pHarness->Boot("MainScene"));
    m_pHarness->Step(10);
    if (!engine::TextEngine::FontsAvailable()) GTEST_SKIP() << "no fonts on this machine";

    // The field's shop button (text 10038) is narrower than its caption at
    // its size: it shrinks on one line rather than breaking ショッ/プ.
    const std::string shop = core::Configures::GetInfo(10038);
    const engine::Text* caption = VisibleText(shop);
    ASSERT_NE(caption, nullptr) << shop;
    EXPECT_EQ(DrawnLines(*caption), (std::vector<std::string>{shop}));
    EXPECT_TRUE(caption->FitsRect());

    // The prestige window's description: every line break falls where the
    // text has a space (Korean) or between the words below (Japanese).
    auto* prestige = core::UIManager::GetInstance()->GetUI<core::UIBase>(core::eUIId::prestige_panel);
    ASSERT_NE(prestige, nullptr);
    prestige->Open();
    m_pHarness->Step(3);
    const std::string desc = core::Configures::GetInfo(11022);
    const engine::Text* text = VisibleText(desc);
    ASSERT_NE(text, nullptr) << desc;
    std::vector<std::string> lines = DrawnLines(*text);
    ASSERT_GT(lines.size(), 1u) << desc;
    EXPECT_TRUE(text->FitsRect());
    const std::vector<std::string> words =
        lang == "ja" ? std::vector<std::string>{"リビルド", "マネージャー", "エネルギー", "ロック", "リセット", "コイン", "倍率", "永久"}
                     : std::vector<std::string>{"재건하면", "노선이", "돌아가고", "매니저,", "에너지", "잠금이", "초기화되지만", "배율이", "올라갑니다."};
    size_t at = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        size_t pos = desc.find(lines[i], at);
        ASSERT_NE(pos, std::string::npos) << lines[i];
        at = pos + lines[i].size();
        if (i + 1 == lines.size()) break;
        if (lang == "ko") EXPECT_EQ(desc[at], ' ') << "line " << i << " ends inside a word: " << lines[i];
        for (const std::string& w : words)
            for (size_t p = desc.find(w); p != std::string::npos; p = desc.find(w, p + 1))
                EXPECT_FALSE(at > p && at < p + w.size()) << "\"" << w << "\" cut after line " << i << ": " << lines[i];
        EXPECT_NE(lines[i + 1].rfind("ー", 0), 0u) << "line " << i + 1 << " starts with ー";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionWrap, ::testing::Values("ja", "ko"));

}  // namespace
