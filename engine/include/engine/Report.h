#pragma once
// The run report: subsystems register contributors that add their state to
// one JSON object, written at exit by the executable's --report option.
#include <functional>
#include <string>

#include "engine/Json.h"

namespace engine {

class Report {
public:
    using Contributor = std::function<void(Json& report)>;
    // Contributors run in registration order; a name registered again
    // replaces the earlier contributor.
    static void Add(const std::string& name, Contributor fn);
    static void Remove(const std::string& name);
    static Json Build();
};

}  // namespace engine
