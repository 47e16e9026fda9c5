/*
 * Turns pack text into a Pack and back, and proves that a pack's levels can be played. ParsePack
 * looks only at the outer JSON shape and keeps each level's two texts as plain strings;
 * ValidateLevel is where they are parsed, placed, played through and compared with a solver's
 * result. ValidatePack repeats that level by level. No state outlives a call: a failure comes back
 * as false with a reason, or as a reason string that is empty on success.
 */
#include "puzzle/rules/Packs.h"

#include <nlohmann/json.hpp>

namespace puzzle {

namespace {
using Json = nlohmann::ordered_json;
}

bool ParsePack(const std::string& text, Pack& out, std::string& error) {
    // Members the text leaves out keep the Pack defaults, so a missing starRequest reads as 1.
    // After a failure out may be partly filled.
    out = Pack{};
    // The last argument turns exceptions off: malformed text yields a discarded value, tested
    // next.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // A missing optional member counts as success and leaves v as it was; a present one must still
    // pass the checks.
    auto intMember = [&](const char* key, int& v, bool required) {
        auto it = doc.find(key);
        if (it == doc.end()) {
            if (required) error = std::string("no \"") + key + "\"";
            return !required;
        }
        // The range test runs on 64 bits before the cast to int, so a huge number cannot wrap into
        // range. 5.0 is refused too, being stored as a float.
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 1000000) {
            error = std::string("\"") + key + "\" is not a whole number from 0 to 1000000";
            return false;
        }
        v = (int)it->get<int64_t>();
        return true;
    };
    auto textMember = [&](const Json& o, const char* key, std::string& v) {
        auto it = o.find(key);
        if (it == o.end() || !it->is_string()) {
            error = std::string("\"") + key + "\" is not a text";
            return false;
        }
        v = it->get<std::string>();
        return true;
    };
    if (!intMember("id", out.id, true) || !intMember("starRequest", out.starRequest, false)) return false;
    if (!textMember(doc, "name", out.name)) return false;
    if (doc.contains("banner") && !textMember(doc, "banner", out.banner)) return false;
    auto levels = doc.find("levels");
    if (levels == doc.end() || !levels->is_array()) {
        error = "no \"levels\" array";
        return false;
    }
    for (size_t i = 0; i < levels->size(); ++i) {
        const Json& l = (*levels)[i];
        PackLevel level;
        if (!l.is_object() || !textMember(l, "blocks", level.blocks) || !textMember(l, "hints", level.hints)) {
            // textMember has already put its reason in error, so the level number goes in front:
            // level 1: "blocks" is not a text.
            error = "level " + std::to_string(i + 1) + ": " + (l.is_object() ? error : "not an object");
            return false;
        }
        out.levels.push_back(std::move(level));
    }
    return true;
}

// The ordered JSON type keeps insertion order, so the members come out as added here. Dumping the
// level texts as strings escapes their inner quotes.
std::string WritePack(const Pack& pack) {
    Json doc = Json::object();
    doc["id"] = pack.id;
    doc["name"] = pack.name;
    doc["starRequest"] = pack.starRequest;
    doc["banner"] = pack.banner;
    Json levels = Json::array();
    for (const PackLevel& l : pack.levels) levels.push_back({{"blocks", l.blocks}, {"hints", l.hints}});
    doc["levels"] = std::move(levels);
    // One level a line: a pack file reads and diffs level by level.
    std::string out = "{\n";
    bool first = true;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() == "levels") continue;
        out += std::string(first ? "" : ",\n") + "  " + Json(it.key()).dump() + ": " + it.value().dump();
        first = false;
    }
    // The leading comma relies on the loop above having written at least one member.
    out += ",\n  \"levels\": [";
    for (size_t i = 0; i < doc["levels"].size(); ++i) out += std::string(i ? ",\n" : "\n") + "    " + doc["levels"][i].dump();
    out += doc["levels"].empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

// The checks run from cheap to costly, and each relies on the ones before it; the search comes
// last.
std::string ValidateLevel(const PackLevel& level, LevelGrade* grade) {
    std::vector<BlockInfor> records;
    std::vector<HintInfor> hints;
    std::string error;
    if (!ParseBlocks(level.blocks, records, error)) return "blocks text: " + error;
    if (!ParseHints(level.hints, hints, error)) return "hints text: " + error;
    if (std::string why = CheckLevel(records, hints); !why.empty()) return why;
    const std::vector<BoardBlock> blocks = PlacedBlocks(records);
    if (std::string why = CheckHintScript(blocks, hints); !why.empty()) return why;
    const SolveResult best = Solve(blocks);
    // Tested before solved, because a search cut short does not prove that there is no solution.
    if (best.truncated) return "the search for the shortest solution stopped at its state limit";
    if (!best.solved) return "no solution";
    if (best.hints.size() < 2) return "solved in " + std::to_string(best.hints.size()) + " move(s): no puzzle";
    // The script is already known to solve the level, so a different count can only mean a longer
    // one.
    if (hints.size() != best.hints.size())
        return "the hint script has " + std::to_string(hints.size()) + " steps, the shortest solution " +
               std::to_string(best.hints.size());
    if (grade) *grade = {(int)best.hints.size(), best.states};
    return "";
}

// On a failure grades holds the entries of the levels before the bad one.
std::string ValidatePack(const Pack& pack, std::vector<LevelGrade>* grades) {
    if (pack.levels.empty()) return "no level";
    if (grades) grades->clear();
    for (size_t i = 0; i < pack.levels.size(); ++i) {
        LevelGrade g;
        if (std::string why = ValidateLevel(pack.levels[i], &g); !why.empty())
            return "level " + std::to_string(i + 1) + ": " + why;
        if (grades) grades->push_back(g);
    }
    return "";
}

}  // namespace puzzle
