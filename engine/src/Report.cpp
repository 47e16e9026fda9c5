/*
 * Builds one JSON object by handing it to each named contributor in turn, in the order the names
 * were first added.
 */
#include "engine/Report.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::pair<std::string, Report::Contributor>>& List() {
    static std::vector<std::pair<std::string, Report::Contributor>> s;
    return s;
}
}  // namespace

void Report::Add(const std::string& name, Contributor fn) {
    for (auto& [n, f] : List())
        if (n == name) {
            // Replacing in place keeps the name's position and keeps names unique, which lets
            // Remove stop at its first match.
            f = std::move(fn);
            return;
        }
    List().push_back({name, std::move(fn)});
}

void Report::Remove(const std::string& name) {
    auto& v = List();
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->first == name) {
            v.erase(it);
            return;
        }
}

Json Report::Build() {
    Json j = Json::object();
    for (auto& [n, f] : List())
        if (f) f(j);
    return j;
}

}  // namespace engine
