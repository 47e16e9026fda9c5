#pragma once
// Calls from the playfield into features built beside it (daily tasks, the
// tutorials); each is skipped while empty.
#include <functional>

namespace field {

struct FieldHooks {
    // A merge finished (the daily task "merge a vehicle" counts one).
    std::function<void()> OnMerged;

    static FieldHooks& Get() {
        static FieldHooks s;
        return s;
    }
};

}  // namespace field
