#pragma once
// The local date and time that every income rule of the map reads: the
// device's wall clock in its time zone (a fake clock in headless runs).
#include "core/services/DateTime.h"

namespace world {

inline core::DateTime GetSystemTime() { return core::DateTime::Now(); }

}  // namespace world
