// Fuzzes the input script reader: any text is either refused with a line
// number or read into a bounded list of timed events.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzCommon.h"
#include "game/InputScript.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<game::InputScript> script = game::InputScript::Parse(text, error);
    if (!script) {
        if (error.rfind("line ", 0) != 0) std::abort();  // every refusal names its line
        return 0;
    }
    for (const auto& e : script->Events())
        if (!std::isfinite(e.m_dTime) || e.m_dTime < 0) std::abort();
    return 0;
}
