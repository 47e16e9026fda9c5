// The save file: format, round trip, load order, migration and the faults of
// the save and backup handling.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "ModelFixture.h"
#include "core/config/Configures.h"
#include "core/model/PlanetInfo.h"
#include "engine/Crypto.h"

namespace model_test {
namespace {

using core::GameDataController;

std::string ReadBytes(const std::string& path) { return engine::Files::ReadAll(path).value_or(""); }

void WriteBytes(const std::string& path, const std::string& bytes) { ASSERT_TRUE(engine::Files::WriteAllAtomic(path, bytes)); }

// Makes the model as rich as the records allow: every record holds content.
void FillModel(core::UserInfo& user) {
    user.SetCash(1234);
    user.SetCurPlanetId(1);
    user.SetCurTrackId(12);
    core::PlanetInfo* planet = user.GetBigMapWithIndex(1);
    ASSERT_NE(planet, nullptr);
    planet->SetGold(98765.25);
    planet->SetLockState(false);
    core::TrackInfo* track = planet->GetTrackWithId(12);
    ASSERT_NE(track, nullptr);
    track->SetLockState(false);
    track->SetLv(7);
    track->SetRebuild(2);
    track->SetTmpIncome(3.0);
    track->SetLastOnlineTime(core::VyUtils::Timestamp2DateTime(1700000123));
    track->SetAdsEndTime(core::VyUtils::Timestamp2DateTime(5000000000LL));
    track->SetWorkerBuyCount(3);
    auto worker = std::make_shared<core::WorkerInfo>();
    worker->m_nId = 4;
    worker->m_fBuyPrice = 1500.5;
    track->AddWorker(worker);
    for (int i = 0; i < 14; ++i)
        track->AddAutomobile(std::make_shared<core::AutomobileInfo>(1200 + 1 + i % 7, i, core::AutomobileStatus::Running),
                             core::AddAutomobileSrcType::Drop);
    track->SetAutomobileBuyCountWithId(1203, 4);
    auto lock = std::make_shared<core::EnergyLockInfo>();
    lock->SetId(1201);
    lock->SetLv(5);
    lock->SetStatus(core::EnergyLockStatus::unlocking);
    lock->SetUnlockStartTime(core::VyUtils::Timestamp2DateTime(1700000000));
    lock->SetUnlockEndTime(core::VyUtils::Timestamp2DateTime(1700003600));
    lock->SetWatchAdsUseTims(1);
    track->GetEnergyLockInfos().Set(5, lock);
    track->InsertBox(core::AddAutomobileSrcType::Drop, 3, 1);  // a queued box, saved with the track
    auto item = std::make_shared<core::ItemInfo>(1001);
    user.AddItem(item);
    user.GetTask(101);
    user.GetTask(102);
    user.GetUFO().AddCount(3);
    user.GetGuide().SetGuideCount(101, 2);
}

// Loads the shipped default save and fills every record.
void LoadRichModel(core::Models& models) {
    std::optional<engine::Json> def = core::VyUtils::LoadJsonFromFileWithStreamingAssets("Config/config_default.json", false);
    ASSERT_TRUE(def.has_value());
    engine::Json doc = *def;
    doc["user"]["card"] = engine::Json::array({engine::Json::object(), engine::Json::object(), engine::Json::object()});
    doc["user"]["reward"] = engine::Json::object({{"1", 3}, {"2", 5}});
    doc["uid"] = "u-\xE4\xB8\xAD";  // non-ASCII, written escaped
    models.InitWithJson(doc);
    FillModel(*models.GetUserInfo());
}

TEST_F(ModelFixture, FullModelRoundTripsThroughTheSaveFile) {
    LoadRichModel(M());
    M().SetSaveFileId("ID-ROUND");
    engine::Json before = M().GetJsonData();
    ASSERT_TRUE(Ctl().SaveToFile(false));
    EXPECT_FALSE(core::ModelInfoBase::Dirty());

    M().InitWithJson(engine::Json::object());
    ASSERT_TRUE(Ctl().LoadSave());
    EXPECT_EQ(Ctl().GetLoadSource(), GameDataController::eLoadSource::save);
    engine::Json after = M().GetJsonData();
    EXPECT_EQ(engine::json::Dump(WithoutLast(before)), engine::json::Dump(WithoutLast(after)));

    // Spot checks of content and member order.
    const engine::Json& user = after["user"];
    EXPECT_EQ(user["cash"], 1234);
    EXPECT_EQ(user["card"].size(), 3u);
    EXPECT_EQ(engine::json::Dump(user["card"]), "[{},{},{}]");
    EXPECT_EQ(engine::json::Dump(user["reward"]), "{\"1\":3,\"2\":5}");
    EXPECT_EQ(user["task"].size(), 2u);
    std::vector<std::string> keys;
    for (auto it = user.begin(); it != user.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"cash", "plant_id", "track_id", "science", "adventure", "planets", "card",
                                              "item", "reward", "task", "ufo", "guide", "trigger", "mall"}));
    core::TrackInfo* track = M().GetUserInfo()->GetBigMapWithIndex(1)->GetTrackWithId(12);
    EXPECT_EQ(track->GetAutomobiles().size(), 14u);
    ASSERT_EQ(track->GetBoxs().size(), 1u);
    EXPECT_EQ(track->GetBoxs().front()->GetType(), core::AddAutomobileSrcType::Drop);
    EXPECT_EQ(track->GetBoxs().front()->GetId(), 3);
    EXPECT_EQ(track->GetAutomobileBuyCountWithId(1203), 4);
    EXPECT_EQ(track->GetAdsEndTimeStamp(), 5000000000LL);
    std::string plain = engine::json::Dump(after);
    EXPECT_NE(plain.find("\"gold\":98765.25"), std::string::npos);
    EXPECT_NE(plain.find("\"income\":3.0"), std::string::npos);
    EXPECT_NE(plain.find("u-\\u4e2d"), std::string::npos);
}

TEST_F(ModelFixture, SaveFileFormatIsBomBase64AesOfCompactJson) {
    LoadRichModel(M());
    ASSERT_TRUE(Ctl().SaveToFile(true));
    std::string bytes = ReadBytes(SavePath());
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    std::string text = bytes.substr(3);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    std::optional<std::string> plain = core::VyUtils::AESDecrypt(text, core::VyUtils::ENCODE_KEY);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->rfind("{\"__last\":1700000000,\"uid\":", 0), 0u) << plain->substr(0, 40);
    for (unsigned char c : *plain) EXPECT_LT(c, 0x80);  // non-ASCII is escaped
    EXPECT_EQ(plain->find(' '), std::string::npos);
}

TEST_F(ModelFixture, SaveFileDecryptsWithStandardOpenssl) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl not on PATH";
    LoadRichModel(M());
    ASSERT_TRUE(Ctl().SaveToFile(true));
    std::string text = ReadBytes(SavePath()).substr(3);
    std::string b64 = m_pDir->File("b64.txt");
    std::string out = m_pDir->File("plain.json");
    WriteBytes(b64, text);
    std::string hex;
    for (unsigned char c : core::VyUtils::ENCODE_KEY) {
        char buf[3];
        std::snprintf(buf, sizeof buf, "%02x", c);
        hex += buf;
    }
    std::string cmd = "openssl enc -d -aes-128-cbc -K " + hex + " -iv " + hex + " -a -A -in '" + b64 + "' -out '" + out + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::optional<engine::Json> doc = engine::json::Parse(ReadBytes(out));
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->begin().key(), "__last");
    EXPECT_EQ(engine::json::Dump(*doc), engine::json::Dump(M().GetJsonData()));
}

// Which source a start-up loads, for each state of the two files.
TEST_F(ModelFixture, LoadOrderTable) {
    enum class F { absent, good, corrupt };
    struct Case {
        const char* name;
        F save, bak;
        bool legacy;
        GameDataController::eLoadSource expect;
        int cash;  // expected cash: save 10, backup 20, legacy 30, default 20 ("cash" of the default save)
        const char* log;
    };
    const Case cases[] = {
        {"save", F::good, F::good, false, GameDataController::eLoadSource::save, 10, "===>Load Local Save!!!"},
        {"backup", F::corrupt, F::good, false, GameDataController::eLoadSource::backup, 20, "===>Load Local Bak Save:"},
        {"backup-only", F::absent, F::good, false, GameDataController::eLoadSource::backup, 20, "===>Load Local Bak Save:"},
        {"both-bad", F::corrupt, F::corrupt, false, GameDataController::eLoadSource::default_save, -1, "Local Save Not Found"},
        {"none", F::absent, F::absent, false, GameDataController::eLoadSource::default_save, -1, "===>Use Default Save!!!"},
        {"legacy", F::absent, F::absent, true, GameDataController::eLoadSource::save, 30, "===>Load Local Save!!!"},
        {"legacy-ignored", F::good, F::absent, true, GameDataController::eLoadSource::save, 10, "===>Load Local Save!!!"},
    };
    std::optional<engine::Json> def = core::VyUtils::LoadJsonFromFileWithStreamingAssets("Config/config_default.json", false);
    ASSERT_TRUE(def.has_value());
    const int defaultCash = (*def)["user"]["cash"].get<int>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ctl().RemoveSave();
        engine::Files::Delete(Data("/data.json"));
        auto put = [&](const std::string& path, F f, int cash) {
            if (f == F::good) WriteSave(path, DocWithCash(cash));
            if (f == F::corrupt) WriteBytes(path, "\xEF\xBB\xBFnot base64 at all!!");
        };
        put(SavePath(), c.save, 10);
        put(BakPath(), c.bak, 20);
        if (c.legacy) WriteBytes(Data("/data.json"), engine::json::Dump(DocWithCash(30)));
        m_pLog->Clear();
        ASSERT_TRUE(Ctl().LoadSave());
        EXPECT_EQ(Ctl().GetLoadSource(), c.expect);
        EXPECT_EQ(User().GetCash(), c.cash < 0 ? defaultCash : c.cash);
        EXPECT_TRUE(m_pLog->Contains(c.log));
        if (c.legacy) {
            EXPECT_FALSE(engine::Files::Exists(Data("/data.json")));
        }
        if (c.save == F::corrupt) {
            EXPECT_TRUE(m_pLog->Contains("Json Error: " + SavePath()));
        }
        EXPECT_FALSE(M().GetSaveFileId().empty());
    }
}

// Every kind of broken save falls through to the backup without a crash.
TEST_F(ModelFixture, BrokenSavesFallThroughToTheBackup) {
    std::string good = core::VyUtils::AESEncrypt(engine::json::Dump(DocWithCash(10)), core::VyUtils::ENCODE_KEY).value();
    std::string wrongKey = core::VyUtils::AESEncrypt(engine::json::Dump(DocWithCash(10)), "0123456789abcdef").value();
    std::string notObject = core::VyUtils::AESEncrypt("[1,2,3]", core::VyUtils::ENCODE_KEY).value();
    std::string noUser = core::VyUtils::AESEncrypt("{\"uid\":\"x\"}", core::VyUtils::ENCODE_KEY).value();
    std::string badJson = core::VyUtils::AESEncrypt("{\"user\":{", core::VyUtils::ENCODE_KEY).value();
    // A well-formed document whose one value nests 80,000 arrays deep.
    std::string deep = core::VyUtils::AESEncrypt("{\"user\":{\"cash\":" + std::string(80000, '[') +
                                                     std::string(80000, ']') + "}}",
                                                 core::VyUtils::ENCODE_KEY)
                           .value();
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"bom-only", "\xEF\xBB\xBF"},
        {"truncated", "\xEF\xBB\xBF" + good.substr(0, good.size() / 2)},
        {"truncated-block", "\xEF\xBB\xBF" + engine::crypto::Base64Encode(engine::crypto::Base64Decode(good)->substr(0, 16))},
        {"garbage", "\x01\x02\xFF\xFE garbage"},
        {"wrong-key", "\xEF\xBB\xBF" + wrongKey},
        {"not-an-object", "\xEF\xBB\xBF" + notObject},
        {"no-user", "\xEF\xBB\xBF" + noUser},
        {"bad-json", "\xEF\xBB\xBF" + badJson},
        {"deep-nesting", "\xEF\xBB\xBF" + deep},
        {"plain-json", engine::json::Dump(DocWithCash(10))},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Ctl().RemoveSave();
        WriteBytes(SavePath(), bytes);
        WriteSave(BakPath(), DocWithCash(20));
        ASSERT_TRUE(Ctl().LoadSave());
        EXPECT_EQ(Ctl().GetLoadSource(), GameDataController::eLoadSource::backup);
        EXPECT_EQ(User().GetCash(), 20);
    }
}

// Members of the wrong kind keep their defaults.
TEST_F(ModelFixture, WrongTypedMembersKeepDefaults) {
    engine::Json doc = engine::json::Parse(R"({"__last":"x","uid":5,"__version":[],"__fileId":{},
      "user":{"cash":"100","plant_id":1.5,"track_id":null,"planets":{"a":1},"card":7,"item":"x","task":{},
      "reward":[1],"science":[],"adventure":3,"ufo":"u","guide":null,"trigger":true,"mall":1,
      "extra":{"x":1}}})").value();
    M().InitWithJson(doc);
    EXPECT_EQ(User().GetCash(), 0);
    EXPECT_EQ(User().GetCurPlanetId(), 0);
    EXPECT_EQ(User().GetCurTrackId(), 0);
    EXPECT_TRUE(User().GetBigMaps().empty());
    EXPECT_EQ(M().GetUid(), "1000");
    EXPECT_EQ(M().GetLastTimestamp(), -1);
    EXPECT_TRUE(M().GetIsNew());
    // Writing the result works and reads back.
    engine::Json out = M().GetJsonData();
    EXPECT_EQ(out["user"]["cash"], 0);

    engine::Json rows = engine::json::Parse(R"({"user":{"planets":[{"id":"1","gold":"5","lock":1,"track":[
      {"id":11,"lv":"3","lock":"no","income":"x","online":"now","ads_end":2.5,"worker":{},"automobile":[1,"a",{"id":"x"}],
       "history_worker":[1,"2",3.0],"buy":{"x":1,"1101":"2","1102":3},"energy":{"x":{},"5":7}}]}]}})").value();
    M().InitWithJson(rows);
    core::PlanetInfo* planet = User().GetBigMapWithIndex(1);
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->GetId(), 0);
    EXPECT_EQ(planet->GetGold(), 0.0);
    EXPECT_TRUE(planet->GetLockState());
    core::TrackInfo* track = planet->GetTrackWithId(11);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->GetLv(), 0);
    EXPECT_TRUE(track->GetLockState());
    EXPECT_EQ(track->GetLastOnlineTimestamp(), 0);
    EXPECT_EQ(track->GetAdsEndTimeStamp(), 0);
    EXPECT_EQ(track->GetAutomobiles().size(), 3u);
    EXPECT_EQ(track->GetWorkerHistory(), std::vector<int>{1});
    EXPECT_EQ(track->GetAutomobileBuyCountWithId(1101), 0);
    EXPECT_EQ(track->GetAutomobileBuyCountWithId(1102), 3);
    EXPECT_EQ(track->GetEnergyLockInfos().size(), 1u);
}

// Numbers outside their field's range are clamped with one warning naming the
// key, never silently replaced; levels stay within their ladders.
TEST_F(ModelFixture, OutOfRangeSaveValuesAreClampedWithAWarning) {
    core::Configures::Init();
    struct Case {
        const char* name;
        std::string user;  // members of "user"
        int cash;
        int trackLv;       // -1: not checked
        int leafLv;        // -1: not checked
        const char* warnedKey;
    };
    const int kMax = std::numeric_limits<int>::max();
    const std::string track = R"("planets":[{"id":1,"gold":5.0,"track":[{"id":11,"lv":)";
    const Case cases[] = {
        {"cash-1e308", R"("cash":1e308)", kMax, -1, -1, "cash"},
        {"cash-2^63", R"("cash":9223372036854775808)", kMax, -1, -1, "cash"},
        {"cash-2^64", R"("cash":18446744073709551616)", kMax, -1, -1, "cash"},
        {"cash-negative", R"("cash":-5)", 0, -1, -1, "cash"},
        {"cash-NaN-text", R"("cash":"NaN")", 0, -1, -1, "cash"},
        {"track-lv-int-max", R"("cash":7,)" + track + R"(2147483647}]}])", 7, 30, -1, "lv"},
        {"track-lv-negative", R"("cash":7,)" + track + R"(-3}]}])", 7, 0, -1, "lv"},
        {"leaf-lv-huge", R"("cash":7,"science":{"leaf":{"1":[{"id":101,"lv":2000000000}]},"skill":{}})", 7, -1, 10, "lv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ctl().RemoveSave();
        std::optional<engine::Json> doc = engine::json::Parse("{\"__last\":1,\"uid\":\"1000\",\"user\":{" + c.user + "}}");
        ASSERT_TRUE(doc.has_value());
        WriteSave(SavePath(), *doc);
        m_pLog->Clear();
        ASSERT_TRUE(Ctl().LoadSave());
        ASSERT_EQ(Ctl().GetLoadSource(), GameDataController::eLoadSource::save);
        EXPECT_EQ(User().GetCash(), c.cash);
        if (c.trackLv >= 0) EXPECT_EQ(User().GetBigMapWithIndex(1)->GetTrackWithId(11)->GetLv(), c.trackLv);
        if (c.leafLv >= 0) {
            const auto& leafs = User().GetScienceTree().GetLeafs();
            ASSERT_FALSE(leafs.empty());
            EXPECT_EQ(leafs.begin()->second.front().GetLevel(), c.leafLv);
        }
        // The rows these small saves lack are repaired with warnings of their own.
        std::vector<std::string> warnings;
        for (const std::string& w : m_pLog->Texts(engine::LogLevel::Warning))
            if (w.rfind("Save repaired:", 0) != 0) warnings.push_back(w);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(std::string(": ") + c.warnedKey + " = "), std::string::npos) << warnings[0];
        // What is saved next is the clamped value.
        ASSERT_TRUE(Ctl().SaveToFile(true));
        M().InitWithJson(engine::Json::object());
        ASSERT_TRUE(Ctl().LoadSave());
        EXPECT_EQ(User().GetCash(), c.cash);
    }
}

// No readable save and no default save: the empty model is never written, so
// a later start with the table restored loads the default save.
TEST_F(ModelFixture, ModelThatFailedToBuildIsNeverSaved) {
    testing_support::TempDir emptyAssets;
    engine::Files::SetAssetPath(emptyAssets.Path());
    EXPECT_FALSE(Ctl().LoadSave());
    EXPECT_TRUE(Ctl().ModelMissing());
    User().SetCash(5);
    EXPECT_FALSE(Ctl().SaveToFile(true));
    EXPECT_FALSE(Ctl().SaveToFile(false));
    EXPECT_FALSE(engine::Files::Exists(SavePath()));
    EXPECT_FALSE(engine::Files::Exists(BakPath()));
    EXPECT_TRUE(m_pLog->Contains("Save Error: no model was loaded, nothing written"));
    engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
    ASSERT_TRUE(Ctl().LoadSave());
    EXPECT_FALSE(Ctl().ModelMissing());
    EXPECT_EQ(Ctl().GetLoadSource(), GameDataController::eLoadSource::default_save);
}

// An unreadable save must not replace the good backup it was loaded from.
TEST_F(ModelFixture, UnreadableSaveNeverOverwritesTheGoodBackup) {
    WriteBytes(SavePath(), "\xEF\xBB\xBFtruncated");
    WriteSave(BakPath(), DocWithCash(20));
    const std::string goodBackup = ReadBytes(BakPath());
    ASSERT_TRUE(Ctl().LoadSave());
    ASSERT_EQ(Ctl().GetLoadSource(), GameDataController::eLoadSource::backup);

    User().SetCash(21);
    ASSERT_TRUE(Ctl().SaveToFile(false));
    EXPECT_EQ(ReadBytes(BakPath()), goodBackup);
    // The new save is good; from now on it becomes the backup as usual.
    const std::string firstGoodSave = ReadBytes(SavePath());
    User().SetCash(22);
    ASSERT_TRUE(Ctl().SaveToFile(false));
    EXPECT_EQ(ReadBytes(BakPath()), firstGoodSave);
    M().InitWithJson(engine::Json::object());
    ASSERT_TRUE(Ctl().LoadSave());
    EXPECT_EQ(User().GetCash(), 22);
}

// A save that cannot be read is never written over: at load it is moved
// beside the others under a name that says so, with the time (the log says
// where), so its bytes outlive every later save. So is an unreadable backup.
TEST_F(ModelFixture, UnreadableSavesAreKeptAsideBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        bool badSave, badBak;
        GameDataController::eLoadSource source;
    };
    const Case cases[] = {
        {"bad save, good backup", true, false, GameDataController::eLoadSource::backup},
        {"both bad", true, true, GameDataController::eLoadSource::default_save},
        {"bad backup only", false, true, GameDataController::eLoadSource::save},
    };
    const std::string stamp = ".unreadable-20231114-221320";  // the fixture's clock
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir dir;
        engine::Files::SetPersistentDataPath(dir.Path());
        const std::string badSave = "\xEF\xBB\xBFtruncated", badBak = "\xEF\xBB\xBFnot base64 !!";
        if (c.badSave) WriteBytes(SavePath(), badSave);
        else WriteSave(SavePath(), DocWithCash(10));
        if (c.badBak) WriteBytes(BakPath(), badBak);
        else WriteSave(BakPath(), DocWithCash(20));
        m_pLog->Clear();
        ASSERT_TRUE(Ctl().LoadSave());
        EXPECT_EQ(Ctl().GetLoadSource(), c.source);
        if (c.source == GameDataController::eLoadSource::save) {
            // A good save is read first: the backup is never tried, and the
            // next save replaces it with the good one.
            EXPECT_FALSE(engine::Files::Exists(BakPath() + stamp));
        } else {
            EXPECT_FALSE(engine::Files::Exists(SavePath())) << "moved, not copied";
            EXPECT_EQ(ReadBytes(SavePath() + stamp), badSave);
            EXPECT_TRUE(m_pLog->Contains("Unreadable save kept as " + SavePath() + stamp));
        }
        if (c.badBak && c.badSave) EXPECT_EQ(ReadBytes(BakPath() + stamp), badBak);
        // Saves go on as usual and leave the kept files alone.
        for (int cash = 30; cash < 33; ++cash) {
            User().SetCash(cash);
            ASSERT_TRUE(Ctl().SaveToFile(false));
        }
        if (c.badSave) EXPECT_EQ(ReadBytes(SavePath() + stamp), badSave);
        M().InitWithJson(engine::Json::object());
        ASSERT_TRUE(Ctl().LoadSave());
        EXPECT_EQ(User().GetCash(), 32);
        // A second unreadable file in the same second gets a name of its own.
        if (c.badSave && !c.badBak) {
            WriteBytes(SavePath(), badSave + "2");
            WriteBytes(BakPath(), badBak);
            ASSERT_TRUE(Ctl().LoadSave());
            EXPECT_EQ(ReadBytes(SavePath() + stamp + "-2"), badSave + "2");
            EXPECT_EQ(ReadBytes(SavePath() + stamp), badSave);
        }
        engine::Files::SetPersistentDataPath(m_pDir->Path());
    }
}

// The next save keeps the previous one as the backup; no backup before the second save.
TEST_F(ModelFixture, BackupHoldsThePreviousSave) {
    ASSERT_TRUE(Ctl().LoadSave());
    ASSERT_EQ(Ctl().GetLoadSource(), GameDataController::eLoadSource::default_save);
    EXPECT_FALSE(engine::Files::Exists(SavePath()));  // nothing written at load
    EXPECT_FALSE(Ctl().SaveToFile(false));             // nothing changed yet
    User().SetCash(50);
    ASSERT_TRUE(Ctl().SaveToFile(false));
    EXPECT_FALSE(engine::Files::Exists(BakPath()));
    const std::string first = ReadBytes(SavePath());
    User().SetCash(60);
    ASSERT_TRUE(Ctl().SaveToFile(false));
    EXPECT_EQ(ReadBytes(BakPath()), first);
    // The file id given at the first load is kept by every later load.
    const std::string id = M().GetSaveFileId();
    ASSERT_TRUE(Ctl().LoadSave());
    EXPECT_EQ(M().GetSaveFileId(), id);
}

// A backup that cannot be replaced is logged and the save still goes on.
TEST_F(ModelFixture, BackupThatCannotBeReplacedIsLoggedAndTheSaveGoesOn) {
    ASSERT_TRUE(Ctl().LoadSave());
    User().SetCash(80);
    ASSERT_TRUE(Ctl().SaveToFile(false));
    // A non-empty folder where the backup should go.
    ASSERT_EQ(::mkdir(BakPath().c_str(), 0700), 0);
    WriteBytes(BakPath() + "/keep", "x");
    User().SetCash(81);
    EXPECT_TRUE(Ctl().SaveToFile(false));
    EXPECT_FALSE(core::ModelInfoBase::Dirty());
    bool logged = false;
    for (const std::string& t : m_pLog->Texts(engine::LogLevel::Info)) logged |= t.rfind("Save Bak Error:", 0) == 0;
    EXPECT_TRUE(logged);
    engine::Files::Delete(BakPath() + "/keep");
    ::rmdir(BakPath().c_str());
    M().InitWithJson(engine::Json::object());
    ASSERT_TRUE(Ctl().LoadSave());
    EXPECT_EQ(User().GetCash(), 81);
}

// A failed write reports failure, logs an error and keeps the dirty flag.
TEST_F(ModelFixture, FailedWriteKeepsDirtyAndLogs) {
    ASSERT_TRUE(Ctl().LoadSave());
    User().SetCash(70);
    // A folder where the save file should be: the write cannot replace it.
    ASSERT_EQ(::mkdir(SavePath().c_str(), 0700), 0);
    EXPECT_FALSE(Ctl().SaveToFile(false));
    EXPECT_TRUE(core::ModelInfoBase::Dirty());
    EXPECT_FALSE(m_pLog->Texts(engine::LogLevel::Error).empty());
    ::rmdir(SavePath().c_str());
    EXPECT_TRUE(Ctl().SaveToFile(false));
    EXPECT_FALSE(core::ModelInfoBase::Dirty());
}

// The once-a-second save writes on a background thread: what it took is on
// disk once waited for, a later forced save lands after it (the newest wins),
// and a failed background write marks the model changed so the next retries.
TEST_F(ModelFixture, BackgroundSavesLandInOrderAndAFailedOneIsRetried) {
    ASSERT_TRUE(Ctl().LoadSave());
    EXPECT_FALSE(Ctl().SaveInBackground());  // nothing changed yet
    User().SetCash(90);
    ASSERT_TRUE(Ctl().SaveInBackground());
    EXPECT_FALSE(core::ModelInfoBase::Dirty());
    User().SetCash(91);
    ASSERT_TRUE(Ctl().SaveToFile(true));  // waits for the background write, then writes
    M().InitWithJson(engine::Json::object());
    ASSERT_TRUE(Ctl().LoadSave());
    EXPECT_EQ(User().GetCash(), 91);
    EXPECT_EQ(Ctl().GetLoadSource(), GameDataController::eLoadSource::save);

    for (int cash = 100; cash < 140; ++cash) {  // saves faster than the disk
        User().SetCash(cash);
        ASSERT_TRUE(Ctl().SaveInBackground());
    }
    Ctl().WaitForBackgroundSave();
    M().InitWithJson(engine::Json::object());
    ASSERT_TRUE(Ctl().LoadSave());
    EXPECT_EQ(User().GetCash(), 139) << "the newest save is the one on disk";

    ::unlink(SavePath().c_str());
    ASSERT_EQ(::mkdir(SavePath().c_str(), 0700), 0);  // the write cannot replace a folder
    User().SetCash(150);
    ASSERT_TRUE(Ctl().SaveInBackground());
    Ctl().WaitForBackgroundSave();
    EXPECT_TRUE(core::ModelInfoBase::Dirty()) << "a failed background write is saved again";
    // The cause is logged with the file.
    EXPECT_TRUE(m_pLog->ContainsSubstring("Save Error: " + SavePath() + ": rename over " + SavePath() +
                                          " failed: Is a directory"));
    ::rmdir(SavePath().c_str());
    ASSERT_TRUE(Ctl().SaveInBackground());
    Ctl().WaitForBackgroundSave();
    EXPECT_FALSE(core::ModelInfoBase::Dirty());
    M().InitWithJson(engine::Json::object());
    ASSERT_TRUE(Ctl().LoadSave());
    EXPECT_EQ(User().GetCash(), 150);
}

// Legacy files are deleted only after their encrypted copies were written.
TEST_F(ModelFixture, LegacyFilesSurviveAFailedMigration) {
    WriteBytes(Data("/data.json"), engine::json::Dump(DocWithCash(30)));
    WriteBytes(Data("/data_bak.json"), engine::json::Dump(DocWithCash(31)));
    // Non-empty folders where the encrypted copies should go: they cannot be written.
    ASSERT_EQ(::mkdir(SavePath().c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(BakPath().c_str(), 0700), 0);
    WriteBytes(SavePath() + "/keep", "x");
    WriteBytes(BakPath() + "/keep", "x");
    Ctl().UpgradeSaveFile();
    engine::Files::Delete(SavePath() + "/keep");
    engine::Files::Delete(BakPath() + "/keep");
    ::rmdir(SavePath().c_str());
    ::rmdir(BakPath().c_str());
    EXPECT_TRUE(engine::Files::Exists(Data("/data.json")));
    EXPECT_TRUE(engine::Files::Exists(Data("/data_bak.json")));
    // Once writing works, the migration completes and removes them.
    Ctl().UpgradeSaveFile();
    EXPECT_FALSE(engine::Files::Exists(Data("/data.json")));
    EXPECT_FALSE(engine::Files::Exists(Data("/data_bak.json")));
    EXPECT_TRUE(engine::Files::Exists(SavePath()));
    EXPECT_TRUE(engine::Files::Exists(BakPath()));
    ASSERT_TRUE(Ctl().LoadSave());
    EXPECT_EQ(User().GetCash(), 30);
}

TEST_F(ModelFixture, LegacyFileIsDroppedUnreadWhenASaveExists) {
    WriteSave(SavePath(), DocWithCash(10));
    WriteBytes(Data("/data.json"), "{broken");
    ASSERT_TRUE(Ctl().LoadSave());
    EXPECT_FALSE(engine::Files::Exists(Data("/data.json")));
    EXPECT_EQ(User().GetCash(), 10);
    EXPECT_FALSE(m_pLog->Contains("Json Error: " + Data("/data.json")));
}

TEST_F(ModelFixture, MissingFileLogsItsPath) {
    EXPECT_FALSE(core::VyUtils::LoadJsonFromFile(Data("/nothing"), true).has_value());
    EXPECT_TRUE(m_pLog->Contains("Json File Not found!!  Path: " + Data("/nothing")));
    EXPECT_FALSE(core::VyUtils::SaveJsonToFile(engine::Json(), Data("/x"), true));
    EXPECT_FALSE(engine::Files::Exists(Data("/x")));
}

TEST_F(ModelFixture, RemoveSaveDeletesBothFiles) {
    WriteSave(SavePath(), DocWithCash(1));
    WriteSave(BakPath(), DocWithCash(2));
    Ctl().RemoveSave();
    EXPECT_FALSE(engine::Files::Exists(SavePath()));
    EXPECT_FALSE(engine::Files::Exists(BakPath()));
    EXPECT_TRUE(m_pLog->Contains("===>Remove Save:" + SavePath()));
    EXPECT_TRUE(m_pLog->Contains("===>Remove Bak Save:" + BakPath()));
}

TEST_F(ModelFixture, FileIdFromClockAndDraw) {
    m_pClock->SetNowMs(1700000000000LL);
    M().SetSaveFileId("");
    core::ModelInfoBase::ClearDirty();
    Ctl().CheckSaveUid();
    const std::string id = M().GetSaveFileId();
    EXPECT_EQ(id.rfind("18BCFE56800-", 0), 0u) << id;
    unsigned long draw = std::stoul(id.substr(12), nullptr, 16);
    EXPECT_GE(draw, 10000000ul);
    EXPECT_LT(draw, 99999999ul);
    EXPECT_FALSE(core::ModelInfoBase::Dirty());
    Ctl().CheckSaveUid();
    EXPECT_EQ(M().GetSaveFileId(), id);
}

}  // namespace
}  // namespace model_test
