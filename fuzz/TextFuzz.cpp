// Fuzzes the language files and the text formatting: the input is a language
// document; each of its texts is then formatted with a few arguments, and a
// raw slice of the input is formatted as a text of its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCommon.h"
#include "core/config/InfoCfg.h"
#include "core/config/TextFormat.h"
#include "engine/Json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const std::vector<std::string> args = {"1", "{0}", "", "\xE6\x97\xA5", "}{"};
    std::string out;
    core::TryFormatComposite(text, args, out);
    core::FormatComposite(text, {});
    if (std::optional<engine::Json> doc = engine::json::Parse(text)) {
        core::InfoCfg info;
        if (info.InitWithJson(*doc)) {
            for (const auto& [id, value] : info.tipInfos) {
                core::FormatComposite(value, args);
                info.Find(id);
            }
        }
    }
    return 0;
}
