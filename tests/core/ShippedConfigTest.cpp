// The tables and texts shipped in assets/ load cleanly.
#include <gtest/gtest.h>

#include <string>

#include "core/config/Configures.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

TEST(ShippedConfigTest, EveryTableLoadsWithoutErrors) {
    engine::Log::SetConsoleEnabled(false);
    std::string old = engine::Files::AssetPath();
    engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
    core::Configures::SetSettingLanguageProvider(nullptr);
    core::Configures::SetLanguage("English");
    // The capture has to exist before Init runs, or the messages logged while loading would be
    // missed.
    engine::LogCapture log;
    core::Configures::Init();

    // Each logged error becomes its own failure, so one run lists all the broken entries instead
    // of stopping at the first.
    for (const std::string& line : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
    // Every asset read names its path, at debug level.
    EXPECT_FALSE(log.Texts(engine::LogLevel::Debug).empty());
    // rfind with position 0 matches at the start of the line and nowhere else, so it acts as a
    // prefix test. Any other debug message during loading fails here.
    for (const std::string& line : log.Texts(engine::LogLevel::Debug))
        EXPECT_EQ(line.rfind("ReadStreamingAssetsFile: ", 0), 0u) << line;
    EXPECT_EQ(core::Configures::info.size(), 4u);
    EXPECT_FALSE(core::Configures::planet.empty());
    EXPECT_FALSE(core::Configures::track.empty());
    EXPECT_FALSE(core::Configures::automobile.empty());
    EXPECT_FALSE(core::Configures::sys.talentCommon.empty());
    for (const auto& [code, texts] : core::Configures::info) EXPECT_FALSE(texts.languageDesc.empty()) << code;
    // Every planet and track has a name in every language.
    for (const std::string& code : core::Configures::LanguageCodes()) {
        // SetLanguage takes language names, not codes. The last branch catches whatever is not en,
        // ja or ko, so a fifth language code would be checked as Chinese until it is added here.
        core::Configures::SetLanguage(code == "en" ? "English" : code == "ja" ? "Japanese" : code == "ko" ? "Korean" : "Chinese");
        // The tables are loaded again after each switch, so that the names checked below belong to
        // the language just set.
        core::Configures::Init();
        for (const auto& [id, p] : core::Configures::planet) EXPECT_FALSE(p.name.empty()) << code << " planet " << id;
        for (const auto& [id, t] : core::Configures::track) EXPECT_FALSE(t.name.empty()) << code << " track " << id;
    }
    // The asset path and language are process-wide, so they are set back for the tests that
    // follow.
    engine::Files::SetAssetPath(old);
    core::Configures::SetLanguage("English");
}

}  // namespace
