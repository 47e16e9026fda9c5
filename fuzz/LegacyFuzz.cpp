// Fuzzes the upgrade of the old plain-text save: the input is "data.json" in
// a data folder without a save; start-up converts it to the encrypted save
// and loads whatever it produced, then the model is written back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzCommon.h"
#include "core/model/GameDataController.h"
#include "core/model/Models.h"
#include "engine/Files.h"
#include "engine/Json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::Quiet();
    static const std::string folder = fuzzing::MakeFolder("legacy_fuzz");
    engine::Files::SetPersistentDataPath(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    core::GameDataController* ctl = core::GameDataController::GetInstance();
    ctl->RemoveSave();
    const std::string legacy = engine::Files::DataFile(core::GameDataController::LEGACY_FILE_NAME);
    engine::Files::WriteAllAtomic(legacy, std::string(reinterpret_cast<const char*>(data), size));
    if (ctl->LoadFromFile()) {
        std::string text = engine::json::Dump(core::Models::GetInstance()->GetJsonData());
        if (!engine::json::Parse(text)) std::abort();
    }
    engine::Files::Delete(legacy);
    core::Models::GetInstance()->InitWithJson(engine::Json::object());
    fuzzing::RemoveKeptUnreadableSaves(engine::Files::PersistentDataPath());
    return 0;
}
