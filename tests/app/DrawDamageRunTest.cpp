// The offscreen canvas redraws only what changed since its previous frame.
// Played on a full field (vehicles running round the loop, a window opening
// and closing, a toast), every frame it draws must be pixel for pixel what a
// whole repaint of the same frame draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "core/model/VyUtils.h"
#include "core/services/NotificationCenter.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIManager.h"
#include "core/ui/UISettingsMain.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Render.h"
#include "field/FieldScene.h"
#include "harness/Harness.h"

namespace {

// The default save with the first track raised for 14 lots, a vehicle on
// each and 12 of them sent round the loop.
engine::Json FullFieldSave() {
    auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
    engine::Json doc = engine::json::Parse(text.value_or("{}")).value_or(engine::Json::object());
    auto& track = doc["user"]["planets"][0]["track"][0];
    track["lv"] = 30;
    engine::Json cars = engine::Json::array();
    for (int lot = 0; lot < 14; ++lot) cars.push_back({{"id", 1101 + lot % 5}, {"index", lot}, {"status", lot < 12 ? 2 : 1}});
    track["automobile"] = cars;
    track["online"] = 1767225600;
    return doc;
}

// How many pixels of two canvases differ and the rect that holds them.
std::string Difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size()) return "sizes differ";
    size_t n = 0;
    int x0 = 1080, y0 = 1920, x1 = -1, y1 = -1;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            ++n;
            int x = (int)(i % 1080), y = (int)(i / 1080);
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (n == 0) return "";
    return std::to_string(n) + " pixels differ within x " + std::to_string(x0) + ".." + std::to_string(x1) +
           ", y " + std::to_string(y0) + ".." + std::to_string(y1) + " (rows from the top)";
}

TEST(DrawDamageRun, EveryFrameOfAFullFieldMatchesAWholeRepaint) {
    testing_support::TempDir dir;
    engine::Files::SetPersistentDataPath(dir.Path());
    ASSERT_TRUE(core::VyUtils::SaveJsonToFile(FullFieldSave(), dir.File("vy.d0"), true));
    testing_support::HarnessOptions opt;
    opt.m_bOffscreen = true;
    opt.m_strDataDir = dir.Path();
    testing_support::Harness h(opt);
    ASSERT_TRUE(h.Boot());
    ASSERT_TRUE(h.StepUntil([] {
        auto* mc = core::MainController::GetInstance();
        return mc && !mc->IsTickGated();
    }));
    h.StepSeconds(3);
    engine::Json field = field::FieldReport();
    ASSERT_EQ(field["belt"].value("running", 0), 12);

    engine::IRenderBackend* tracked = engine::Engine::Get().Backend();
    ASSERT_NE(tracked, nullptr);
    auto whole = engine::CreateOffscreenBackend();
    ASSERT_FALSE(whole->IsNull());
    engine::Renderer::RenderFrame(*tracked);
    EXPECT_TRUE(tracked->LastDrawStats().m_bFull);  // a first frame is drawn whole

    auto* ui = core::UIManager::GetInstance();
    ASSERT_NE(ui, nullptr);
    auto* settings = ui->GetUI<core::UISettingsMain>(core::eUIId::settings_main);
    ASSERT_NE(settings, nullptr);

    std::vector<uint32_t> a, b;
    int partial = 0;
    int64_t pixels = 0;
    const int frames = 150;
    for (int f = 0; f < frames; ++f) {
        if (f == 20) settings->OpenMain();
        if (f == 60) settings->CloseMain();
        if (f == 80)
            core::NotificationCenter::GetInstance()->ShowMsgBox(core::Configures::GetInfo(10033),
                                                                core::NotificationCenter::eCallBackEventType::none, 1);
        h.Step();
        engine::Renderer::RenderFrame(*tracked);
        engine::DrawStats s = tracked->LastDrawStats();
        if (!s.m_bFull) ++partial;
        pixels += s.m_nPixels;
        whole->InvalidateAll();
        engine::Renderer::RenderFrame(*whole);
        ASSERT_TRUE(whole->LastDrawStats().m_bFull);
        ASSERT_TRUE(tracked->ReadPixels(a));
        ASSERT_TRUE(whole->ReadPixels(b));
        ASSERT_EQ(Difference(a, b), "") << "frame " << f << " (" << s.m_nRects << " rects, full " << s.m_bFull << ")";
    }
    // Most frames redraw a part: the vehicles and what moves on the HUD.
    EXPECT_GT(partial, frames * 3 / 4);
    EXPECT_LT(pixels, (int64_t)frames * 1080 * 1920 / 2);

    // The same frame drawn again changes nothing and draws nothing.
    engine::Renderer::RenderFrame(*tracked);
    EXPECT_EQ(tracked->LastDrawStats().m_nPixels, 0);
    EXPECT_FALSE(tracked->LastDrawStats().m_bFull);
    // Asked for, the next frame is drawn whole.
    tracked->InvalidateAll();
    engine::Renderer::RenderFrame(*tracked);
    EXPECT_TRUE(tracked->LastDrawStats().m_bFull);
}

}  // namespace
