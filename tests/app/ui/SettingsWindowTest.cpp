// The settings window in the main scene: switches kept in the preferences,
// the language list and a language change that saves and reloads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/boot/Controllers.h"
#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/services/SettingsController.h"
#include "core/ui/UICommonConfirm.h"
#include "core/ui/UIManager.h"
#include "core/ui/UISettingsMain.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "engine/Report.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "engine/Seam.h"
#include "monetization/Seams.h"
#include "harness/Harness.h"
#include "harness/Screenshot.h"

using core::UIManager;
using core::UISettingsMain;

namespace {

engine::Vec2 Centre(engine::GameObject* go) {
    engine::Rect r = go->GetComponent<engine::RectTransform>()->ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

class SettingsFixture : public ::testing::Test {
protected:
    void Start(bool offscreen = false) {
        testing_support::HarnessOptions opt;
        opt.m_bOffscreen = offscreen;
        m_pHarness = std::make_unique<testing_support::Harness>(opt);
        core::Controllers::settings().SetLanguage("en");
        ASSERT_TRUE(m_pHarness->Boot("MainScene"));
        m_pHarness->Step(5);
    }
    void TearDown() override {
        core::Controllers::settings().SetLanguage("en");
        core::Controllers::settings().SetMusic(true);
        core::Controllers::settings().SetSound(true);
        m_pHarness.reset();
    }
    UISettingsMain* Window() { return UIManager::GetInstance()->GetUI<UISettingsMain>(core::eUIId::settings_main); }
    UISettingsMain* OpenSettings() {
        UISettingsMain* w = Window();
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        UIManager::GetInstance()->CloseAllPopupWindows(nullptr);
        w->OpenMain();
        m_pHarness->Step(2);
        return w;
    }
    // The language changes the log reports (one per choice).
    std::vector<std::string> LanguageSwitches() {
        std::vector<std::string> out;
        for (const std::string& line : m_pHarness->Logs().AllTexts())
            if (line.rfind("UISettingsMain: language", 0) == 0) out.push_back(line);
        return out;
    }
    std::unique_ptr<testing_support::Harness> m_pHarness;
};

}  // namespace

TEST_F(SettingsFixture, SwitchesWriteThePreferencesAndSurviveANewController) {
    Start();
    UISettingsMain* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsVisible());
    EXPECT_EQ(w->_txtTitle->GetText(), "Settings");
    EXPECT_EQ(w->_txtButtonText->GetText(), "English");
    ASSERT_TRUE(w->_toggleMusic->IsOn());
    m_pHarness->Tap(Centre(w->_toggleMusic->gameObject()));
    m_pHarness->Tap(Centre(w->_toggleSound->gameObject()));
    EXPECT_FALSE(w->_toggleMusic->IsOn());
    EXPECT_EQ(engine::Preferences::GetInt("set_music", -1), 0);
    EXPECT_EQ(engine::Preferences::GetInt("set_sound", -1), 0);
    // A restart reads them back.
    core::SettingsController fresh;
    EXPECT_FALSE(fresh.IsPlayMusic());
    EXPECT_FALSE(fresh.IsPlaySound());
    // Opening again shows the stored state without writing anything.
    w->CloseMain();
    EXPECT_FALSE(w->IsVisible());
    w->OpenMain();
    EXPECT_FALSE(w->_toggleMusic->IsOn());
    EXPECT_FALSE(w->_toggleSound->IsOn());
}

TEST_F(SettingsFixture, LanguagePageListsLoadedLanguagesAndCloseReturnsToSettings) {
    Start();
    UISettingsMain* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    m_pHarness->Tap(Centre(w->_btnLanguage->gameObject()));
    EXPECT_TRUE(w->_isShowLanguagePanel);
    EXPECT_EQ(w->_txtTitle->GetText(), "Language");
    std::vector<std::string> codes;
    for (auto& ref : w->LanguageRows()) codes.push_back(ref->GetLanguage());
    std::vector<std::string> loaded;
    for (const std::string& c : core::Configures::LanguageCodes())
        if (core::Configures::info.Find(c)) loaded.push_back(c);
    EXPECT_EQ(codes, loaded);
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(w->LanguageRows()[1]->_txtLanguage->GetText(), "日本語");
    EXPECT_TRUE(w->LanguageRows()[0]->_toggle->IsOn());  // the current language
    EXPECT_FALSE(w->LanguageRows()[1]->_toggle->IsOn());
    // Close: back to the settings page, then hidden.
    m_pHarness->Tap(Centre(w->_btnClose->gameObject()));
    EXPECT_FALSE(w->_isShowLanguagePanel);
    EXPECT_TRUE(w->IsVisible());
    EXPECT_EQ(w->_txtTitle->GetText(), "Settings");
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "MainScene");  // no choice was made
    m_pHarness->Tap(Centre(w->_btnClose->gameObject()));
    EXPECT_FALSE(w->IsVisible());
}

TEST_F(SettingsFixture, ChoosingALanguageSavesAndReloadsWithTheModelReadFromTheSave) {
    Start();
    auto user = core::Models::GetInstance()->GetUserInfo();
    ASSERT_NE(user, nullptr);
    int cash = user->GetCash() + 321;
    user->SetCash(cash);
    UISettingsMain* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    w->OnClickLanguage();
    m_pHarness->Step(1);
    engine::GameObject* jaRow = w->LanguageRows()[1]->gameObject();
    m_pHarness->Logs().Clear();
    m_pHarness->Tap(Centre(jaRow));
    // One tap, one switch: the group turning the English row off is no choice.
    EXPECT_EQ(LanguageSwitches(), (std::vector<std::string>{"UISettingsMain: language ja, reloading SceneManager"}));
    EXPECT_EQ(core::Controllers::settings().GetSettingLanguage(), "ja");
    EXPECT_EQ(engine::Preferences::GetString("set_language"), "ja");
    EXPECT_TRUE(engine::Files::Exists(m_pHarness->DataFile("vy.d0")));
    // The boot scene loads, then the main scene again.
    ASSERT_TRUE(m_pHarness->StepUntil(
        [] { return engine::SceneManager::ActiveScene()->Name() == "SceneManager"; }, 30));
    ASSERT_TRUE(m_pHarness->StepUntil(
        [] { return engine::SceneManager::ActiveScene()->Name() == "MainScene" && UIManager::GetInstance(); }, 1200));
    m_pHarness->Step(5);
    EXPECT_EQ(core::Models::GetInstance()->GetUserInfo()->GetCash(), cash);
    UISettingsMain* again = Window();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, w);
    again->OpenMain();
    EXPECT_EQ(again->_txtTitle->GetText(), "設定");
    EXPECT_EQ(again->_txtButtonText->GetText(), "日本語");
    EXPECT_EQ(engine::Report::Build()["language"], "ja");
}

TEST_F(SettingsFixture, ChoosingTheCurrentLanguageStillReloads) {
    Start();
    UISettingsMain* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    w->OnClickLanguage();
    m_pHarness->Step(1);
    m_pHarness->Logs().Clear();
    m_pHarness->Tap(Centre(w->LanguageRows()[0]->gameObject()));
    EXPECT_TRUE(w->LanguageRows()[0]->_toggle->IsOn());
    EXPECT_EQ(LanguageSwitches(), (std::vector<std::string>{"UISettingsMain: language en, reloading SceneManager"}));
    EXPECT_TRUE(m_pHarness->StepUntil(
        [] { return engine::SceneManager::ActiveScene()->Name() == "SceneManager"; }, 30));
}

TEST_F(SettingsFixture, RectangleAdFollowsTheWindowAndEveryCloseRequestsTheInterstitial) {
    Start();
    // The game's ad seam, recording the rectangle ad and the interstitials.
    struct Ads : monetization::AdsForCore {
        std::vector<bool> mrec;
        std::vector<int> interstitials;
        void ShowMRec(bool show) override { mrec.push_back(show); }
        void PlayInsertScreenAds(int id) override { interstitials.push_back(id); }
    } ads;
    engine::ScopedSeam<core::AdsSeam> install(&ads);
    std::vector<bool>& mrec = ads.mrec;
    std::vector<int>& interstitials = ads.interstitials;
    UISettingsMain* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(mrec, (std::vector<bool>{true}));
    EXPECT_TRUE(interstitials.empty());
    // From the language page: back to the settings page, banner back, one request.
    w->OnClickLanguage();
    m_pHarness->Tap(Centre(w->_btnClose->gameObject()));
    EXPECT_TRUE(w->IsVisible());
    EXPECT_EQ(mrec, (std::vector<bool>{true, false}));
    EXPECT_EQ(interstitials, (std::vector<int>{203}));
    // From the settings page: hidden, and asked again.
    m_pHarness->Tap(Centre(w->_btnClose->gameObject()));
    EXPECT_FALSE(w->IsVisible());
    EXPECT_EQ(mrec, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(interstitials, (std::vector<int>{203, 203}));
}

// The switches and the language rows are drawn pictures in the style of the
// shop's rows and buttons, not flat colour rectangles: every visible image of
// either page shows a picture (bar the rows' clear hit areas), and a switch
// shows its lit track exactly while it is on.
TEST_F(SettingsFixture, SwitchesAndLanguageRowsAreDrawnAsPictures) {
    Start();
    UISettingsMain* w = OpenSettings();
    ASSERT_NE(w, nullptr);
    auto flatImages = [](engine::GameObject* root) {
        std::vector<std::string> flat;
        std::vector<engine::GameObject*> stack = {root};
        while (!stack.empty()) {
            engine::GameObject* g = stack.back();
            stack.pop_back();
            if (!g->ActiveSelf()) continue;
            for (const auto& c : g->Children()) stack.push_back(c.get());
            if (auto* img = g->GetComponent<engine::Image>(); img && img->Enabled() && img->m_color.a > 0.01f &&
                                                               (!img->GetSprite() || img->GetSprite()->IsPlaceholder()))
                flat.push_back(g->Path());
        }
        return flat;
    };
    EXPECT_EQ(flatImages(w->_groupSettings.Get()), std::vector<std::string>{});
    engine::Toggle* music = w->_toggleMusic.Get();
    ASSERT_NE(music, nullptr);
    for (bool on : {false, true}) {
        music->SetIsOn(on);
        EXPECT_EQ(music->CheckGraphic()->gameObject()->ActiveSelf() && music->CheckGraphic()->Enabled(), on);
    }
    w->OnClickLanguage();
    m_pHarness->Step(2);
    EXPECT_EQ(flatImages(w->_groupLanguage.Get()), std::vector<std::string>{});
}

TEST_F(SettingsFixture, ScreenshotsInEnglishAndJapanese) {
    Start(true);
    // Kept for a look by eye only when LOOPLINE_SHOT_DIR names a folder;
    // otherwise written into the test's own folder, removed with it.
    const char* env = std::getenv("LOOPLINE_SHOT_DIR");
    testing_support::TempDir own;
    const std::string dir = env && *env ? std::string(env) : own.Path();
    std::filesystem::create_directories(dir);
    for (const char* lang : {"en", "ja"}) {
        core::Controllers::settings().SetLanguage(lang);
        UISettingsMain* w = OpenSettings();
        ASSERT_NE(w, nullptr);
        m_pHarness->Step(2);
        // Each screen shows its title: the title's area holds glyphs, not only its background.
        auto titleShows = [&](const std::string& file) {
            EXPECT_TRUE(engine::Engine::Get().SaveScreenshot(file));
            testing_support::Screenshot shot(file);
            ASSERT_TRUE(shot.Ok()) << file;
            engine::Text* title = w->_txtTitle.Get();
            ASSERT_NE(title, nullptr);
            ASSERT_FALSE(title->GetText().empty());
            engine::Rect area = title->Owner()->GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_GE(shot.Colours(area), 2) << file;
        };
        titleShows(dir + "/settings_" + lang + ".png");
        w->OnClickLanguage();
        m_pHarness->Step(2);
        titleShows(dir + "/settings_language_" + lang + ".png");
        w->CloseMain();
        w->CloseMain();
    }
}
