// A returning player's walk through every window the HUD, the top bar, the
// bottom bar and the big map open, in each of the four languages: every text
// on screen fits its frame (the run report's "fits": not cut, not spilling out
// of its frame or the frame's parent, clear of the icons beside it).
//
// Set LOOPLINE_WALK_SHOTS to a folder to keep a screenshot of every window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/model/VyUtils.h"
#include "core/ui/UIManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "engine/Report.h"
#include "engine/UI.h"
#include "harness/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::TempDir;

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// A returning player well into the first planet: the HUD's features open, the
// largest balances, two managers, a second track with gain waiting on the big
// map and a third for sale.
engine::Json WalkSave() {
    auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
    engine::Json doc = engine::json::Parse(*text).value();
    engine::Json& user = doc["user"];
    // The longest balances the counters' money texts give: "999,999" cash,
    // "999,999aa" coins.
    user["cash"] = 999999;
    engine::Json& planet = user["planets"][0];
    planet["gold"] = 999999.0e15;
    engine::Json& first = planet["track"][0];
    first["lv"] = 15;
    engine::Json cars = engine::Json::array();
    for (int lot = 0; lot < 4; ++lot) {
        engine::Json v = engine::Json::object();
        v["id"] = 1110 + lot;
        v["index"] = lot;
        v["status"] = 2;
        cars.push_back(v);
    }
    first["automobile"] = cars;
    // Two hired managers: one at work on the track whose skill cools down
    // for most of an hour (the longest timer text), one waiting to be
    // assigned, so the panel shows both kinds of card with their buttons.
    const int64_t now = HarnessOptions{}.m_nStartUnixMs / 1000;
    first["worker"] = engine::Json::array(
        {{{"id", 101}, {"state", 3}, {"start", now - 10}, {"end", now + 56 * 60 + 56}, {"price", 2000.0}, {"use", true}},
         {{"id", 102}, {"state", 1}, {"start", 0}, {"end", 0}, {"price", 4000.0}, {"use", false}}});
    engine::Json& second = planet["track"][1];
    second["lock"] = false;
    second["lv"] = 6;
    second["income"] = 24.0e6;
    testing_support::MarkTutorialsDone(doc);
    return doc;
}

class WindowWalk : public ::testing::Test {
protected:
    void Boot(const std::string& language) {
        m_strLanguage = language;
        ASSERT_TRUE(core::VyUtils::SaveJsonToFile(WalkSave(), engine::Files::Join(m_dir.Path(), "vy.d0"), true));
        HarnessOptions opt;
        opt.m_strDataDir = m_dir.Path();
        opt.m_bOffscreen = !ShotDir().empty();
        m_pHarness = std::make_unique<Harness>(opt);
        engine::Preferences::SetString("set_language", language);
        ASSERT_TRUE(m_pHarness->Boot("MainScene"));
        m_pHarness->StepSeconds(2);
        ASSERT_EQ(engine::Report::Build()["language"], language);
    }
    void TearDown() override {
        m_pHarness.reset();
        engine::Preferences::DeleteKey("set_language");
    }

    static std::string ShotDir() {
        const char* d = std::getenv("LOOPLINE_WALK_SHOTS");
        return d ? d : "";
    }

    // Every text on screen that does not fit, named with where the walk was.
    void Check(const std::string& where) {
        m_pHarness->Step(2);
        if (!ShotDir().empty()) {
            std::string name = where;
            for (char& c : name)
                if (c == '/' || c == ' ' || c == '>') c = '_';
            std::filesystem::create_directories(ShotDir());
            engine::Engine::Get().SaveScreenshot(ShotDir() + "/" + m_strLanguage + "_" + name + ".png");
        }
        // Each text once, named with the first window it was seen on.
        for (const engine::TextSpot& t : engine::EventSystem::VisibleTexts())
            if (!t.m_bFits && m_setSeen.insert(t.m_strPath + "|" + t.m_strText).second)
                m_lstFaults.push_back(m_strLanguage + " | " + where + " | " + t.m_strPath + " \"" + t.m_strText + "\": " + t.m_strFault);
        ++m_nScreens;
    }

    static std::vector<engine::ButtonSpot> Buttons(const std::vector<std::string>& under) {
        std::vector<engine::ButtonSpot> out;
        for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons())
            for (const std::string& u : under)
                if (Contains(b.m_strPath, u)) {
                    out.push_back(b);
                    break;
                }
        return out;
    }
    bool TapPath(const std::string& path) {
        for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons())
            if (b.m_strPath == path) {
                m_pHarness->Tap(b.m_vCentre);
                m_pHarness->StepSeconds(1);
                return true;
            }
        return false;
    }
    void CloseAll() {
        if (auto* ui = core::UIManager::GetInstance()) ui->CloseAllPopupWindows(nullptr);
        m_pHarness->StepSeconds(0.5);
    }
    static std::string Leaf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

    // The HUD, then every window its bars open, and every window the big map
    // opens in turn.
    void Walk() {
        Check("hud");
        const std::vector<std::string> hud = {"/UI_Top/", "/UI_Bottom/", "/UI_GeneralMoney/", "/UI_CPos_Buttons_Container/",
                                              "/UI_Buff"};
        std::set<std::string> skip = {"BtnPuzzle", "BtnRecommendBuy", "BtnCheat", "BtnDevPanel"};
        std::vector<engine::ButtonSpot> entries = Buttons(hud);
        ASSERT_GE(entries.size(), 6u) << "the HUD's buttons";
        for (const engine::ButtonSpot& b : entries) {
            if (skip.count(Leaf(b.m_strPath))) continue;
            CloseAll();
            if (!TapPath(b.m_strPath)) continue;
            Check(Leaf(b.m_strPath));
            if (Leaf(b.m_strPath) == "BtnBigMap") WalkBigMap();
            // The market's first offer opens its pack window.
            if (Leaf(b.m_strPath) == "BtnShop")
                for (const engine::ButtonSpot& buy : Buttons({"/UI_ShoppinMall_Main/"}))
                    if (Leaf(buy.m_strPath) == "BtnBuy") {
                        if (TapPath(buy.m_strPath)) Check("BtnShop > " + buy.m_strPath.substr(buy.m_strPath.rfind("/Item_") + 1));
                        break;
                    }
        }
        CloseAll();
    }
    void WalkBigMap() {
        std::vector<engine::ButtonSpot> inner = Buttons({"/UI_BigMap"});
        ASSERT_FALSE(inner.empty()) << "the big map is open";
        // The windows first; the advert offers last (their messages stand a
        // while over the map's lower buttons).
        std::stable_partition(inner.begin(), inner.end(),
                              [](const engine::ButtonSpot& b) { return !Contains(b.m_strPath, "/BtnBat"); });
        std::set<std::string> done;
        for (const engine::ButtonSpot& b : inner) {
            std::string leaf = Leaf(b.m_strPath);
            if (Contains(leaf, "Close") || Contains(leaf, "Enter") || done.count(b.m_strPath)) continue;
            done.insert(b.m_strPath);
            CloseAll();
            if (!TapPath(BigMapButton())) continue;
            EXPECT_TRUE(TapPath(b.m_strPath)) << "the big map's " << leaf;
            Check("BtnBigMap > " + leaf);
        }
    }
    std::string BigMapButton() {
        for (const engine::ButtonSpot& b : engine::EventSystem::ReachableButtons())
            if (Leaf(b.m_strPath) == "BtnBigMap") return b.m_strPath;
        return "";
    }

    TempDir m_dir;
    std::unique_ptr<Harness> m_pHarness;
    std::string m_strLanguage;
    std::vector<std::string> m_lstFaults;
    std::set<std::string> m_setSeen;
    int m_nScreens = 0;
};

class WindowWalkInLanguage : public WindowWalk, public ::testing::WithParamInterface<const char*> {};

TEST_P(WindowWalkInLanguage, EveryTextOfEveryWindowFitsItsFrame) {
    Boot(GetParam());
    Walk();
    EXPECT_GE(m_nScreens, 10);
    std::string all;
    for (const std::string& f : m_lstFaults) all += f + "\n";
    EXPECT_TRUE(m_lstFaults.empty()) << m_lstFaults.size() << " texts do not fit:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowWalkInLanguage, ::testing::Values("en", "ja", "ko", "zh_cn"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
