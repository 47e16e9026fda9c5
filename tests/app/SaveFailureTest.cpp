// Saves that cannot be written (a full disk, a folder in the save's place):
// the cause is logged once per cause, the once-a-second save keeps trying,
// the player sees one toast per spell of failures, and a good save ends the
// spell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "core/config/Configures.h"
#include "core/model/GameDataController.h"
#include "core/model/VyUtils.h"
#include "core/services/NotificationCenter.h"
#include "core/ui/UIMsgBox.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/UI.h"
#include "harness/Harness.h"
#include "harness/Screenshot.h"
#include "world/MapManager.h"
#include "world/Planet.h"
#include "world/WorldFixtures.h"

namespace {

constexpr int64_t kT = 1767225600;

size_t CountContaining(const std::vector<std::string>& lines, const std::string& part) {
    size_t n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

}  // namespace

TEST(SaveFailureTest, AFailingSaveIsNamedOnceShownOnceRetriedAndRecovers) {
    world_test::LoadTables();
    testing_support::TempDir dir;
    ASSERT_TRUE(world_test::WriteSave(dir.Path(), world_test::FixtureSave(100.0, kT)));
    testing_support::Harness h(world_test::PlayOn(dir.Path(), kT, true));
    ASSERT_TRUE(h.Boot("MainScene"));
    h.StepSeconds(2);
    auto* nc = core::NotificationCenter::GetInstance();
    ASSERT_NE(nc, nullptr);
    std::vector<std::string> toasts;
    nc->eventOnMsgBox.Subscribe([&](const std::string& s, auto, float) { toasts.push_back(s); }, &toasts);
    auto* gdc = core::GameDataController::GetInstance();
    world::Planet* planet = *world::MapManager::GetInstance()->GetPlanetDic().Find(1);

    // The save's place taken by a folder: every write fails with the same cause.
    const std::string save = engine::Files::Join(dir.Path(), "vy.d0");
    gdc->WaitForBackgroundSave();  // no write on its way while the folder is put there
    ASSERT_TRUE(engine::Files::Delete(save));
    ASSERT_EQ(::mkdir(save.c_str(), 0700), 0);
    h.Logs().Clear();
    for (int i = 0; i < 4; ++i) {
        planet->SetCoin(planet->GetCoin() + 1);
        h.StepSeconds(1.1);
        gdc->WaitForBackgroundSave();
    }
    EXPECT_TRUE(gdc->LastSaveFailed());
    EXPECT_NE(gdc->LastSaveError().find("Is a directory"), std::string::npos) << gdc->LastSaveError();
    const auto errors = h.Logs().Texts(engine::LogLevel::Error);
    EXPECT_EQ(CountContaining(errors, "Save Error: " + save + ": "), 1u) << "one line per cause, not one a second";
    EXPECT_EQ(CountContaining(errors, "Is a directory"), 1u);
    const std::string text = core::Configures::GetInfo(core::GameDataController::kTextSaveFailed);
    EXPECT_EQ(toasts, std::vector<std::string>{text}) << "one toast for the spell";
    auto* box = core::UIMsgBox::GetInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->_txtMsgOnlyOk->GetText(), text);
    // A look at the toast as the player sees it.
    const char* env = std::getenv("LOOPLINE_SHOT_DIR");
    const std::string shots = env ? env : dir.Path();
    std::filesystem::create_directories(shots);
    const std::string file = shots + "/save_failed_toast.png";
    ASSERT_TRUE(engine::Engine::Get().SaveScreenshot(file));
    testing_support::Screenshot shot(file);
    ASSERT_TRUE(shot.Ok());
    engine::Rect area = box->_txtMsgOnlyOk->Owner()->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_GE(shot.Colours(area), 2) << "the toast's text is drawn";

    // The folder gone: the next once-a-second save writes, and says so.
    const double changed = planet->GetCoin();  // what the failed saves could not write
    ASSERT_EQ(::rmdir(save.c_str()), 0);
    h.StepSeconds(1.1);
    EXPECT_FALSE(gdc->LastSaveFailed());  // waits for the write
    EXPECT_TRUE(h.Logs().ContainsSubstring("Save written again after"));
    std::optional<engine::Json> written = core::VyUtils::LoadJsonFromFile(save, true);
    ASSERT_TRUE(written.has_value());
    EXPECT_GE((*written)["user"]["planets"][0]["gold"].get<double>(), changed) << "(laps may have paid since)";

    // A new spell of failures is shown again.
    gdc->WaitForBackgroundSave();
    ASSERT_TRUE(engine::Files::Delete(save));
    ASSERT_EQ(::mkdir(save.c_str(), 0700), 0);
    planet->SetCoin(planet->GetCoin() + 1);
    h.StepSeconds(1.1);
    gdc->WaitForBackgroundSave();  // the write lands (headless frames outrun the disk), its failure is noticed
    EXPECT_EQ(toasts.size(), 2u);
    ::rmdir(save.c_str());
    nc->eventOnMsgBox.UnsubscribeOwner(&toasts);
}
