/*
 * Hands out one function-local static, whose construction C++ guards against concurrent first
 * calls.
 */
#include "core/boot/Controllers.h"

#include "core/services/SettingsController.h"

namespace core {

SettingsController& Controllers::settings() {
    static SettingsController s_settings;
    return s_settings;
}

}  // namespace core
