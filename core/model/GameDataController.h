#pragma once
#include <atomic>
#include <memory>
#include <mutex>

#include "engine/Worker.h"
// The save file and its backup: load order (save, backup, default save),
// migration of the old plain-JSON files, the file id, and the save itself.
#include <string>

namespace core {

class GameDataController {
public:
    static constexpr bool SAVE_ENCODE = true;
    static constexpr const char* SAVE_FILE_NAME = "/vy.d0";
    static constexpr const char* SAVE_FILE_NAME_BAK = "/vy.d1";
    static constexpr const char* LEGACY_FILE_NAME = "/data.json";
    static constexpr const char* LEGACY_FILE_NAME_BAK = "/data_bak.json";
    static constexpr const char* DEFAULT_SAVE = "config_default.json";

    // Where the model of this run came from.
    enum class eLoadSource { none = 0, save = 1, backup = 2, default_save = 3 };

    static GameDataController* GetInstance();

    // Save, else backup, else the default save; true when a model was loaded.
    bool LoadSave();
    // Writes the model when it changed (or always with `force`); true only
    // when the file was written. A failed write keeps the dirty flag.
    bool SaveToFile(bool force);
    // The once-a-second save: when the model changed, its text is taken now
    // and encrypted and written on a background thread, so the frame never
    // waits for the disk. A newer save replaces one that has not started; a
    // failed write marks the model changed again, so the next one retries.
    // SaveToFile waits for the background write before it writes. True when
    // a save was handed over.
    bool SaveInBackground();
    // Waits until the background write, if any, is on disk (or failed).
    void WaitForBackgroundSave();
    // Deletes the save file and its backup.
    void RemoveSave();
    // From now until the next load, the model is never written (the
    // developer panel's clearing of the save: the quit that follows must not
    // write the old progress back).
    void StopSaving() { m_bSavingStopped = true; }
    bool SavingStopped() const { return m_bSavingStopped; }

    std::string GetSaveFilePath() const;
    std::string GetBakSaveFilePath() const;

    // True when the newest save attempt failed (waits for a background write
    // first); LastSaveError() tells the file and the cause. A run that ends
    // so has lost what changed since the last good save.
    bool LastSaveFailed();
    std::string LastSaveError() const;
    // The toast shown to the player once per spell of failed saves.
    static constexpr int kTextSaveFailed = 12010;
    // An unreadable save file is moved beside the others under this suffix
    // and the time ("vy.d0.unreadable-20260101-120000") before anything
    // could write over it.
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable-";

    eLoadSource GetLoadSource() const { return m_eLoadSource; }
    // True after a LoadSave that found no readable save, backup nor default
    // save. Such a model is never written: SaveToFile refuses.
    bool ModelMissing() const { return m_bModelMissing; }
    static const char* LoadSourceName(eLoadSource e);

    // Steps of LoadSave, public for tools and tests.
    bool LoadFromFile();
    bool LoadFromDefaultConfig();
    void UpgradeSaveFile();
    void CheckSaveUid();

private:
    GameDataController();
    // Moves an unreadable save file aside (see UNREADABLE_SUFFIX); false when
    // it is still at `path`.
    bool KeepUnreadable(const std::string& path);
    // The outcome of one write, from either thread: a failure is logged with
    // its cause (once per cause while failures go on), a success after
    // failures is logged once.
    void NoteWrite(bool ok, const std::string& path, const std::string& cause);
    // On the game's thread: the toast for a new spell of failures.
    void ShowFailureToast();

    eLoadSource m_eLoadSource = eLoadSource::none;
    // The save file was present but unreadable at load: it must not replace
    // the backup before a good save has been written over it.
    bool m_bSaveFileUnreadable = false;
    bool m_bModelMissing = false;
    bool m_bSavingStopped = false;
    // Set by the background writer when a write failed, read on the game's
    // thread by the next save.
    std::atomic<bool> m_bBackgroundFailed{false};
    std::unique_ptr<engine::LatestJobWorker> m_pWriter;
    mutable std::mutex m_failureMutex;
    bool m_bLastWriteFailed = false;   // guarded by m_failureMutex
    std::string m_strLastError;        // "PATH: CAUSE" of the last failure
    std::string m_strLoggedCause;      // the failure logged last in this spell
    int m_nFailedWrites = 0;           // failures in this spell
    bool m_bToastShown = false;        // this spell's toast is up
};

}  // namespace core
