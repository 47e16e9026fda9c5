// Fuzzes the whole save load path: the file bytes are written as the save
// file, then decrypted, parsed and read into the model, and the model is
// written back. Nothing may crash, whatever the bytes, and the save's text
// written straight from the records must equal the dump of its document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "FuzzCommon.h"
#include "core/model/GameDataController.h"
#include "core/model/Models.h"
#include "core/model/VyUtils.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    static const std::string folder = fuzzing::MakeFolder("fuzz");
    engine::Files::SetPersistentDataPath(folder);
    // A clock that stands still ("__last" is the same in the text and the
    // document), in a zone off UTC so saved date-times are converted.
    engine::WallClock::Set(std::make_shared<engine::FakeWallClock>(1767225600000LL, 5 * 3600 + 1800));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    core::GameDataController* ctl = core::GameDataController::GetInstance();
    const std::string path = ctl->GetSaveFilePath();

    // Half of the inputs are taken as plaintext and encrypted first, so the
    // parser and the records see JSON, not only cipher noise.
    if (size > 0 && (data[0] & 1)) {
        std::optional<std::string> cipher = core::VyUtils::AESEncrypt(bytes.substr(1), core::VyUtils::ENCODE_KEY);
        if (cipher) bytes = "\xEF\xBB\xBF" + *cipher;
    }
    engine::Files::WriteAllAtomic(path, bytes);
    engine::Files::Delete(ctl->GetBakSaveFilePath());

    if (ctl->LoadFromFile()) {
        engine::Json doc = core::Models::GetInstance()->GetJsonData();
        std::string text = engine::json::Dump(doc);
        if (core::Models::GetInstance()->GetJsonText() != text) std::abort();
        // What was written must read back.
        std::optional<engine::Json> again = engine::json::Parse(text);
        if (!again) std::abort();
        core::Models::GetInstance()->InitWithJson(*again);
        if (core::Models::GetInstance()->GetJsonText() != engine::json::Dump(core::Models::GetInstance()->GetJsonData()))
            std::abort();
    }
    core::Models::GetInstance()->InitWithJson(engine::Json::object());
    fuzzing::RemoveKeptUnreadableSaves(engine::Files::PersistentDataPath());
    return 0;
}
