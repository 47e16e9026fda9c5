// The game's JSON parser gives exactly what the JSON library's strict parser
// gives (values, kinds of number, member order, duplicate keys) and refuses
// exactly what it refuses: on every table, text and corpus file shipped, on
// a table of hard cases and on random damage to real files.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"

namespace {

using engine::Json;
namespace fs = std::filesystem;

// The same value and the same kind (signed, unsigned, real) everywhere.
::testing::AssertionResult Same(const Json& a, const Json& b, const std::string& at = "$") {
    // Signed, unsigned and real numbers are distinct types here, so 5 against 5.0 fails on this
    // line. The plain comparison further down would call them equal, since it compares numbers of
    // different kinds by value.
    if (a.type() != b.type()) return ::testing::AssertionFailure() << at << ": " << a.type_name() << " vs " << b.type_name();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
        // Both objects are walked in step, so the order of members counts as well as their
        // content. The size check above keeps j from running past its end.
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            if (i.key() != j.key()) return ::testing::AssertionFailure() << at << ": key " << i.key() << " vs " << j.key();
            if (auto r = Same(i.value(), j.value(), at + "." + i.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
        for (size_t i = 0; i < a.size(); ++i)
            if (auto r = Same(a[i], b[i], at + "[" + std::to_string(i) + "]"); !r) return r;
        return ::testing::AssertionSuccess();
    }
    // Reals are compared by their bytes because == treats 0.0 and -0.0 as equal, and a lost minus
    // sign has to show up as a difference.
    if (a.is_number_float()) {
        if (std::memcmp(&a.get_ref<const double&>(), &b.get_ref<const double&>(), sizeof(double)) == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
    }
    // What is left is null, booleans, strings and whole numbers of the same kind, for which plain
    // equality is exact.
    if (a == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
}

::testing::AssertionResult AgreesWithLibrary(const std::string& text) {
    std::optional<Json> ours = engine::json::Parse(text), lib = engine::json::ParseWithLibrary(text);
    // Only one parser accepted the text. The message quotes its first 200 bytes, so that a large
    // file does not flood the output.
    if (ours.has_value() != lib.has_value())
        return ::testing::AssertionFailure() << (ours ? "accepted" : "refused") << " what the library "
                                             << (lib ? "accepts" : "refuses") << ": " << text.substr(0, 200);
    // Both refused, which counts as agreement and leaves no values to compare.
    if (!ours) return ::testing::AssertionSuccess();
    return Same(*ours, *lib);
}

std::vector<std::string> ShippedFiles() {
    std::vector<std::string> out;
    // With an error code passed in, a folder that cannot be opened gives an empty walk instead of
    // an exception. The callers therefore check that enough files were found.
    std::error_code ec;
    for (const char* dir : {"/assets/Config", "/assets/info", "/fuzz/corpus"})
        for (const auto& e : fs::recursive_directory_iterator(std::string(LOOPLINE_SOURCE_DIR) + dir, ec))
            if (e.is_regular_file()) out.push_back(e.path().string());
    return out;
}

TEST(JsonParse, EveryShippedFileParsesAsTheLibraryParsesIt) {
    std::vector<std::string> files = ShippedFiles();
    // Without this floor a wrong source folder would give an empty list, and the loop would pass
    // having tested nothing.
    ASSERT_GT(files.size(), 30u);
    int parsed = 0;
    for (const std::string& f : files) {
        std::optional<std::string> text = engine::Files::ReadAll(f);
        ASSERT_TRUE(text) << f;
        EXPECT_TRUE(AgreesWithLibrary(*text)) << f;
        // A file that both parsers refuse also counts as agreement, so the accepted ones are
        // counted apart. Otherwise a parser pair that refused everything would pass.
        parsed += engine::json::Parse(*text).has_value();
    }
    EXPECT_GT(parsed, 25);  // the tables and texts themselves
}

TEST(JsonParse, HardCasesMatchTheLibrary) {
    // Writes all the openers, then all the closers: nested(2, "[", "]") gives "[[]]".
    auto nested = [](int n, const char* open, const char* close) {
        std::string s;
        for (int i = 0; i < n; ++i) s += open;
        for (int i = 0; i < n; ++i) s += close;
        return s;
    };
    // Writes k0 to k39, then k3 and k39 again and a new k40: 43 members written, 41 distinct keys.
    // This tests duplicate lookup in an object with many members, both for an early key and for
    // the latest one.
    std::string wide = "{";
    for (int i = 0; i < 40; ++i) wide += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    wide += "\"k3\":\"again\",\"k39\":[],\"k40\":1}";
    // The depth cases stand on both sides of the limit, and an object around the arrays uses up
    // one level itself. The last four strings give their length because construction from a bare
    // literal would stop at the first zero byte, dropping the part under test.
    const std::vector<std::string> cases = {
        "", " ", "{}", "[]", " \t\r\n[1]\t", "[1,]", "{,}", "{\"a\":1,}", "[1] x", "{\"a\" 1}", "[true false]",
        "true", "tru", "nullx", "null", "false ", "01", "-0", "-", "1.", ".5", "+1", "1e5", "1E+5", "1e-5", "-0.0",
        "0.1", "1.7976931348623157e308", "1e-400", "1e400", "-1e400", "4.9e-324", "123456789012345678901234567890",
        "18446744073709551615", "18446744073709551616", "9223372036854775807", "-9223372036854775808",
        "-9223372036854775809", "[1.5e,2]", "[0x10]", "\"plain\"", "\"\\u0000\"", "\"\\ud83d\\ude00\"",
        "\"\\ud83d\"", "\"\\ude00\"", "\"\\uD83D\\u0041\"", "\"\\u00e9\\u4e2d\"", "\"\\uzzzz\"", "\"\\x\"",
        "\"\\/\\b\\f\\n\\r\\t\\\"\\\\\"", "\"a\nb\"", "\"\x7f\"", "\"\xc3\xa9\"", "\"\xc3\"", "\"\xc0\xaf\"",
        "\"\xe0\x80\x80\"", "\"\xe0\xa0\x80\"", "\"\xed\xa0\x80\"", "\"\xed\x9f\xbf\"", "\"\xf0\x90\x80\x80\"",
        "\"\xf4\x8f\xbf\xbf\"", "\"\xf4\x90\x80\x80\"", "\"\xf5\x80\x80\x80\"", "\"\xff\"", "\"unterminated",
        "{\"a\":1,\"a\":2,\"b\":3}", "{\"a\":1,\"b\":2,\"a\":3}", "{\"a\":{\"x\":1},\"a\":[2]}", wide,
        "\xEF\xBB\xBF{\"bom\":1}", "\xEF\xBB\xBF\xEF\xBB\xBF{}", "\xEF\xBB{}", "\xEF", "{\"\":0,\"\":1}",
        nested(engine::json::kMaxDepth, "[", "]"), nested(engine::json::kMaxDepth + 1, "[", "]"),
        "{\"a\":" + nested(engine::json::kMaxDepth - 1, "[", "]") + "}",
        "{\"a\":" + nested(engine::json::kMaxDepth, "[", "]") + "}", std::string("[\"a\0b\"]", 7),
        std::string("[1,\0]", 5), std::string("0\0garbage", 9), std::string("true \0{", 7)};
    for (const std::string& c : cases) EXPECT_TRUE(AgreesWithLibrary(c)) << c;
    // A few answers spelled out, beyond agreeing.
    EXPECT_TRUE(engine::json::Parse("5")->is_number_unsigned());
    EXPECT_TRUE(engine::json::Parse("-5")->is_number_integer());
    // One more than the largest unsigned 64-bit value, so it no longer fits a whole number and
    // becomes a real.
    EXPECT_TRUE(engine::json::Parse("18446744073709551616")->is_number_float());
    // A repeated key keeps its first place but takes its last value: a, b, a with 1, 2, 3 comes
    // out as a:3, b:2.
    Json dup = *engine::json::Parse("{\"a\":1,\"b\":2,\"a\":3}");
    EXPECT_EQ(engine::json::Dump(dup), "{\"a\":3,\"b\":2}");
    EXPECT_EQ(engine::json::Parse(wide)->at("k3"), "again");
}

// Random damage to real files (bytes changed, dropped, doubled, swapped for
// JSON's own characters) is accepted or refused alike, with the same values.
TEST(JsonParse, DamagedFilesMatchTheLibrary) {
    // The fixed seed repeats the same draws on every run. Which file a draw picks also depends on
    // the order in which the folders are listed.
    std::mt19937 rng(20261230);
    const std::string alphabet = "{}[],:\"\\0123456789eE.-+ tfnu\x80\xc3\xed\xf4\n";
    // Files of 20000 bytes or more are left out, as every round parses its text twice.
    std::vector<std::string> seeds;
    for (const std::string& f : ShippedFiles())
        if (auto t = engine::Files::ReadAll(f); t && t->size() < 20000) seeds.push_back(*t);
    ASSERT_FALSE(seeds.empty());
    for (int round = 0; round < 20000; ++round) {
        std::string t = seeds[rng() % seeds.size()];
        if (t.empty()) continue;
        for (int k = 1 + (int)(rng() % 3); k > 0; --k) {
            // The text is not empty here, so the position is always below its size and every edit
            // below starts inside the text.
            size_t at = rng() % t.size();
            switch (rng() % 4) {
                case 0: t[at] = alphabet[rng() % alphabet.size()]; break;
                case 1: t.erase(at, 1 + rng() % 3); break;
                case 2: t.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
                // Doubles up to eight bytes in place, fewer near the end: "abc" at 1 with length 2
                // becomes "abcbc". substr makes a copy first, so the text is not read while it is
                // being changed.
                default: t.insert(at, t.substr(at, 1 + rng() % 8)); break;
            }
            // An erase can remove the last byte, and the next edit would then take a remainder by
            // zero.
            if (t.empty()) break;
        }
        // Stops at the first disagreement, as later rounds would mostly repeat the same cause.
        ASSERT_TRUE(AgreesWithLibrary(t)) << "round " << round;
    }
}

}  // namespace
