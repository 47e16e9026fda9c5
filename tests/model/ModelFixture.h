/*
 * Gives each model test the same starting point. Models, GameDataController, the clock and the
 * dirty flag are shared by the whole process, so SetUp resets them before the test body runs and
 * TearDown puts the clock back. M, User and Ctl reach the shared objects, while DocWithCash and
 * WriteSave build the documents and files that a test loads. The log capture starts last, so
 * messages logged during setup stay out of it.
 */
#pragma once
// A fresh data folder, the shipped assets, a fake clock and an empty model
// for each test of the player model and its save files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/GameDataController.h"
#include "core/model/Models.h"
#include "core/model/VyUtils.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "harness/Harness.h"

namespace model_test {

class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        m_pDir = std::make_unique<testing_support::TempDir>();
        engine::Files::SetPersistentDataPath(m_pDir->Path());
        engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
        engine::Preferences::Reload();
        m_pClock = std::make_shared<engine::FakeWallClock>(1700000000000LL, 0);
        engine::WallClock::Set(m_pClock);
        core::Models::GetInstance()->InitWithJson(engine::Json::object());
        // Loading an empty document keeps the old file id, so it is cleared separately.
        core::Models::GetInstance()->SetSaveFileId("");
        core::GameDataController::GetInstance()->RemoveSave();
        // Loading does not clear the dirty flag, so this has to follow the model reset.
        core::ModelInfoBase::ClearDirty();
        m_pLog = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        m_pLog.reset();
        engine::WallClock::Set(nullptr);
        m_pDir.reset();
    }

    core::Models& M() { return *core::Models::GetInstance(); }
    // Fetched anew on each call, because a load replaces the UserInfo and a kept reference would
    // still mean the old one.
    core::UserInfo& User() { return *core::Models::GetInstance()->GetUserInfo(); }
    core::GameDataController& Ctl() { return *core::GameDataController::GetInstance(); }
    std::string Data(const std::string& rel) const { return engine::Files::DataFile(rel); }
    std::string SavePath() const { return Data("/vy.d0"); }
    std::string BakPath() const { return Data("/vy.d1"); }

    // Writes a model document as an encrypted save file.
    static void WriteSave(const std::string& path, const engine::Json& doc) {
        // A failed ASSERT here leaves this helper only; the calling test goes on.
        ASSERT_TRUE(core::VyUtils::SaveJsonToFile(doc, path, true));
    }
    static engine::Json DocWithCash(int cash) {
        engine::Json doc = engine::Json::object();
        doc["__last"] = 1700000000;
        doc["uid"] = "1000";
        doc["user"] = engine::Json::object();
        doc["user"]["cash"] = cash;
        doc["__version"] = "0";
        doc["__fileId"] = "ID-" + std::to_string(cash);
        return doc;
    }
    static engine::Json WithoutLast(engine::Json doc) {
        doc.erase("__last");
        return doc;
    }

    std::unique_ptr<testing_support::TempDir> m_pDir;
    std::shared_ptr<engine::FakeWallClock> m_pClock;
    std::unique_ptr<engine::LogCapture> m_pLog;
};

}  // namespace model_test
