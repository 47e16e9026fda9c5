#include "core/model/GameDataController.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/SaveRepair.h"
#include "core/model/UserInfo.h"
#include "core/model/VyUtils.h"
#include "core/services/GameClock.h"
#include "core/services/NotificationCenter.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace core {

namespace {
std::string UpperHex(uint64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llX", (unsigned long long)v);
    return buf;
}

// A save document must be an object holding the player record; anything else
// (an array, a number, an object from another program) counts as unreadable.
bool IsSaveDocument(const engine::Json& doc, const std::string& path) {
    const engine::Json* user = engine::json::Find(doc, ModelsDataKey::USER_INFO);
    if (user && user->is_object()) return true;
    engine::Log::Error("Json Error: " + path);
    engine::Log::Error("Json Error: no player record");
    return false;
}

std::optional<engine::Json> LoadSaveDocument(const std::string& path) {
    // One value that is no finite number must not cost the whole save.
    std::optional<engine::Json> doc = VyUtils::LoadJsonFromFile(path, GameDataController::SAVE_ENCODE, true);
    if (doc && !IsSaveDocument(*doc, path)) return std::nullopt;
    return doc;
}
}  // namespace

GameDataController::GameDataController() { VyUtils::InstallAssetDecoder(); }

GameDataController* GameDataController::GetInstance() {
    static GameDataController* s_instance = new GameDataController();
    return s_instance;
}

const char* GameDataController::LoadSourceName(eLoadSource e) {
    switch (e) {
        case eLoadSource::save: return "save";
        case eLoadSource::backup: return "backup";
        case eLoadSource::default_save: return "default";
        default: return "none";
    }
}

std::string GameDataController::GetSaveFilePath() const { return engine::Files::DataFile(SAVE_FILE_NAME); }

std::string GameDataController::GetBakSaveFilePath() const { return engine::Files::DataFile(SAVE_FILE_NAME_BAK); }

bool GameDataController::LoadSave() {
    WaitForBackgroundSave();  // a write still on its way is read back whole
    m_eLoadSource = eLoadSource::none;
    m_bSaveFileUnreadable = false;
    m_bModelMissing = false;
    m_bSavingStopped = false;
    if (LoadFromFile()) {
        // The save was written at its last stamp: the game's clock never reads
        // earlier, whatever the device clock says now.
        GameClock::RaiseFloorUnixSeconds(Models::GetInstance()->GetLastTimestamp());
        if (GameClock::IsBehind())
            engine::Log::Info("clock: the device clock reads " +
                              std::to_string((GameClock::FloorUnixMs() - engine::WallClock::NowUnixMs()) / 1000) +
                              " s before the save's last moment; the game's clock runs on from that moment");
        // A save that lacks rows the field is built from is mended from the
        // default save (and saved so at the next save).
        if (std::optional<engine::Json> def = Configures::ParseConfigure(DEFAULT_SAVE))
            if (const std::shared_ptr<UserInfo>& user = Models::GetInstance()->GetUserInfo())
                save::RepairFromDefaultSave(*user, *def);
        return true;
    }
    if (LoadFromDefaultConfig()) return true;
    m_bModelMissing = true;
    return false;
}

bool GameDataController::LoadFromFile() {
    UpgradeSaveFile();
    const std::string savePath = GetSaveFilePath();
    const std::string bakPath = GetBakSaveFilePath();
    if (engine::Files::Exists(savePath)) {
        if (std::optional<engine::Json> doc = LoadSaveDocument(savePath)) {
            engine::Log::Info("===>Load Local Save!!!");
            Models::GetInstance()->InitWithJson(*doc);
            CheckSaveUid();
            m_eLoadSource = eLoadSource::save;
            return true;
        }
        // Still in place only when it could not be moved aside: then it must
        // not become the backup either.
        m_bSaveFileUnreadable = !KeepUnreadable(savePath);
    }
    if (engine::Files::Exists(bakPath)) {
        if (std::optional<engine::Json> doc = LoadSaveDocument(bakPath)) {
            engine::Log::Info("===>Load Local Bak Save:");
            Models::GetInstance()->InitWithJson(*doc);
            CheckSaveUid();
            m_eLoadSource = eLoadSource::backup;
            return true;
        }
        KeepUnreadable(bakPath);
    }
    engine::Log::Info("Local Save Not Found");
    return false;
}

bool GameDataController::KeepUnreadable(const std::string& path) {
    const int64_t now = engine::WallClock::NowUnixMs() / 1000;
    std::time_t t = (std::time_t)now;
    std::tm tm{};
    char stamp[32] = "0";
    if (gmtime_r(&t, &tm)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string kept = path + UNREADABLE_SUFFIX + stamp;
    for (int n = 2; engine::Files::Exists(kept) && n < 1000; ++n)
        kept = path + UNREADABLE_SUFFIX + stamp + "-" + std::to_string(n);
    if (::rename(path.c_str(), kept.c_str()) == 0) {
        engine::Log::Warning("Unreadable save kept as " + kept);
        return true;
    }
    const std::string cause = std::strerror(errno);
    // Where it cannot move, a copy keeps its bytes; it stays in place too.
    if (engine::Files::Copy(path, kept))
        engine::Log::Warning("Unreadable save copied to " + kept);
    else
        engine::Log::Error("Unreadable save could not be kept: " + path + ": " + cause);
    return false;
}

bool GameDataController::LoadFromDefaultConfig() {
    std::optional<engine::Json> doc = Configures::ParseConfigure(DEFAULT_SAVE);
    engine::Log::Info("===>Use Default Save!!!");
    if (!doc) {
        engine::Log::Error("Default Save Error");
        return false;
    }
    Models::GetInstance()->InitWithJson(*doc);
    CheckSaveUid();
    m_eLoadSource = eLoadSource::default_save;
    return true;
}

void GameDataController::UpgradeSaveFile() {
    const std::string savePath = GetSaveFilePath();
    const std::string bakPath = GetBakSaveFilePath();
    const std::string legacy = engine::Files::DataFile(LEGACY_FILE_NAME);
    const std::string legacyBak = engine::Files::DataFile(LEGACY_FILE_NAME_BAK);
    const bool haveLegacy = engine::Files::Exists(legacy);
    const bool haveLegacyBak = engine::Files::Exists(legacyBak);
    if (!haveLegacy && !haveLegacyBak) return;

    // An old file is dropped only once its content is safe: either a newer
    // save already exists, or its encrypted copy was written.
    bool legacyDone = false, legacyBakDone = false;
    if (!engine::Files::Exists(savePath) && !engine::Files::Exists(bakPath)) {
        if (haveLegacy) {
            if (std::optional<engine::Json> doc = VyUtils::LoadJsonFromFile(legacy, false))
                legacyDone = VyUtils::SaveJsonToFile(*doc, savePath, SAVE_ENCODE);
        }
        if (haveLegacyBak) {
            if (std::optional<engine::Json> doc = VyUtils::LoadJsonFromFile(legacyBak, false))
                legacyBakDone = VyUtils::SaveJsonToFile(*doc, bakPath, SAVE_ENCODE);
        }
    } else {
        legacyDone = legacyBakDone = true;
    }
    if (haveLegacy && legacyDone) engine::Files::Delete(legacy);
    if (haveLegacyBak && legacyBakDone) engine::Files::Delete(legacyBak);
}

void GameDataController::CheckSaveUid() {
    Models* models = Models::GetInstance();
    if (!models->GetSaveFileId().empty()) return;
    int64_t ms = engine::WallClock::NowUnixMs();
    if (ms < 0) ms = 0;
    int draw = VyUtils::Random(10000000, 99999999);
    models->SetSaveFileId(UpperHex((uint64_t)ms) + "-" + UpperHex((uint64_t)draw));
}

bool GameDataController::SaveToFile(bool force) {
    if (m_bSavingStopped) return false;
    if (m_bModelMissing) {
        // An empty model would load as a valid save for good.
        engine::Log::Error("Save Error: no model was loaded, nothing written");
        return false;
    }
    // Background writes land first: the files change in the order the saves
    // were taken, and this one is the newest. One that failed counts as a
    // change not yet saved.
    WaitForBackgroundSave();
    if (!force && !ModelInfoBase::Dirty()) return false;
    const std::string savePath = GetSaveFilePath();
    const std::string bakPath = GetBakSaveFilePath();

    // The previous save becomes the backup: it is renamed to the backup's
    // name once the new save is on disk, so a failed write changes neither
    // file. A save file that could not be read at start-up would only replace
    // a good backup with a bad one, so it is overwritten instead.
    std::string bakError, cause;
    const bool written = VyUtils::SaveTextToFile(Models::GetInstance()->GetJsonText(), savePath, SAVE_ENCODE,
                                                 m_bSaveFileUnreadable ? std::string() : bakPath, &bakError, &cause);
    if (!bakError.empty()) engine::Log::Info("Save Bak Error:" + bakError);
    NoteWrite(written, savePath, cause);
    if (!written) {
        ShowFailureToast();
        return false;
    }
    m_bSaveFileUnreadable = false;
    ModelInfoBase::ClearDirty();
    return true;
}

bool GameDataController::SaveInBackground() {
    if (m_bSavingStopped) return false;
    if (m_bModelMissing) return SaveToFile(false);  // refuses, with its message
    if (m_bBackgroundFailed.exchange(false)) {
        ModelInfoBase::SetDirty();
        ShowFailureToast();
    }
    // Until a good save replaced an unreadable one, the backup rule needs the
    // result of each write: those saves stay on this thread.
    if (m_bSaveFileUnreadable) return SaveToFile(false);
    if (!ModelInfoBase::Dirty()) return false;
    std::string text = Models::GetInstance()->GetJsonText();
    if (text.empty()) return false;
    ModelInfoBase::ClearDirty();
    if (!m_pWriter) {
        m_pWriter = std::make_unique<engine::LatestJobWorker>();
        // An engine shutting down (a test, a scene reset) leaves no write behind.
        engine::Engine::AddShutdownHook([this] { WaitForBackgroundSave(); });
    }
    m_pWriter->Post([this, text = std::move(text), savePath = GetSaveFilePath(), bakPath = GetBakSaveFilePath()]() mutable {
        std::string bakError, cause;
        const bool written =
            VyUtils::SaveTextToFile(std::move(text), savePath, SAVE_ENCODE, bakPath, &bakError, &cause);
        if (!bakError.empty()) engine::Log::Info("Save Bak Error:" + bakError);
        NoteWrite(written, savePath, cause);
        if (!written) m_bBackgroundFailed = true;
    });
    return true;
}

void GameDataController::WaitForBackgroundSave() {
    if (m_pWriter) m_pWriter->Wait();
    if (m_bBackgroundFailed.exchange(false)) {
        ModelInfoBase::SetDirty();
        ShowFailureToast();
    }
}

void GameDataController::NoteWrite(bool ok, const std::string& path, const std::string& cause) {
    std::lock_guard<std::mutex> lock(m_failureMutex);
    if (ok) {
        if (m_nFailedWrites > 0)
            engine::Log::Info("Save written again after " + std::to_string(m_nFailedWrites) + " failed attempt(s): " +
                              path);
        m_bLastWriteFailed = false;
        m_bToastShown = false;
        m_nFailedWrites = 0;
        m_strLoggedCause.clear();
        return;
    }
    m_bLastWriteFailed = true;
    m_strLastError = path + ": " + (cause.empty() ? std::string("unknown cause") : cause);
    ++m_nFailedWrites;
    // The once-a-second retries of a full disk log the cause once, not every second.
    if (m_strLoggedCause != cause) {
        engine::Log::Error("Save Error: " + m_strLastError);
        m_strLoggedCause = cause;
    }
}

void GameDataController::ShowFailureToast() {
    NotificationCenter* nc = NotificationCenter::GetInstance();
    if (!nc) return;  // no interface yet: the next failure tries again
    {
        std::lock_guard<std::mutex> lock(m_failureMutex);
        if (!m_bLastWriteFailed || m_bToastShown) return;
        m_bToastShown = true;
    }
    nc->ShowMsgBox(Configures::GetInfo(kTextSaveFailed), NotificationCenter::eCallBackEventType::none, 3.0f);
}

bool GameDataController::LastSaveFailed() {
    WaitForBackgroundSave();
    std::lock_guard<std::mutex> lock(m_failureMutex);
    return m_bLastWriteFailed;
}

std::string GameDataController::LastSaveError() const {
    std::lock_guard<std::mutex> lock(m_failureMutex);
    return m_bLastWriteFailed ? m_strLastError : std::string();
}

void GameDataController::RemoveSave() {
    if (m_pWriter) m_pWriter->Cancel();  // a waiting write would bring the file back
    const std::string savePath = GetSaveFilePath();
    const std::string bakPath = GetBakSaveFilePath();
    if (engine::Files::Exists(savePath)) {
        engine::Files::Delete(savePath);
        engine::Log::Info("===>Remove Save:" + savePath);
    }
    if (engine::Files::Exists(bakPath)) {
        engine::Files::Delete(bakPath);
        engine::Log::Info("===>Remove Bak Save:" + bakPath);
    }
    m_bSaveFileUnreadable = false;
}

}  // namespace core
