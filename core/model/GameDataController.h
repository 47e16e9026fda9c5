#pragma once
#include <atomic>
#include <memory>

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

    std::string GetSaveFilePath() const;
    std::string GetBakSaveFilePath() const;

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

    eLoadSource m_eLoadSource = eLoadSource::none;
    // The save file was present but unreadable at load: it must not replace
    // the backup before a good save has been written over it.
    bool m_bSaveFileUnreadable = false;
    bool m_bModelMissing = false;
    // Set by the background writer when a write failed, read on the game's
    // thread by the next save.
    std::atomic<bool> m_bBackgroundFailed{false};
    std::unique_ptr<engine::LatestJobWorker> m_pWriter;
};

}  // namespace core
