/*
 * Parses, queries, rewrites and prints JSON. Parse runs the hand-written FastParser, while
 * ParseWithLibrary drives the library's event parser into DocumentBuilder; both limit nesting to
 * kMaxDepth and give an empty optional on failure. ReplaceNonFiniteNumbers works on the text
 * before parsing, since one NaN or overflowing number makes Parse refuse the whole document. On
 * parsed values the As functions test type and range, the Read functions look up a member and
 * leave the output alone on failure, and the Get functions rely on that to return a default.
 */
#include "engine/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::json {

namespace {

// Builds the document from parser events in linear time. The library's own
// builder inserts every member through a lookup in the ordered object (linear
// in the members so far, so a table of a few hundred rows parses in quadratic
// time) and copies whole subtrees when an object's storage grows. Here each
// object's members are gathered first (a key seen again keeps its first place
// and takes the later value, as the library does) and moved into storage of
// the exact size at the end. Nesting deeper than `maxDepth` stops the parse.
class DocumentBuilder {
public:
    explicit DocumentBuilder(int maxDepth) : m_nMaxDepth(maxDepth) {}

    // Each value event ends in Put, which decides where the value goes. Returning true tells the
    // library to go on, false stops it.
    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool v) { return Put(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Put(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(Json(v)); }
    // The library passes its buffer by reference, so the text can be moved out instead of copied.
    bool string(Json::string_t& v) { return Put(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return Put(Json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    // Picks the slot that the next value fills. It stays in this frame while a nested object or
    // array is built on frames above, so the finished container still finds its place.
    bool key(Json::string_t& k) {
        Frame& f = m_lstStack.back();
        f.m_nSlot = f.Slot(k);
        return true;
    }
    bool end_object() {
        // The frame comes off the stack before Put runs, so that Put sees the parent, or an empty
        // stack for the outermost object.
        Frame f = std::move(m_lstStack.back());
        m_lstStack.pop_back();
        Json obj(Json::value_t::object);
        auto& members = obj.get_ref<Json::object_t&>();
        members.reserve(f.m_lstMembers.size());
        // Appending straight to the storage skips the lookup by key. That is correct only because
        // Slot has already merged repeated keys.
        for (auto& [k, v] : f.m_lstMembers) members.emplace_back(std::move(k), std::move(v));
        return Put(std::move(obj));
    }
    bool end_array() {
        Frame f = std::move(m_lstStack.back());
        m_lstStack.pop_back();
        Json arr(Json::value_t::array);
        arr.get_ref<Json::array_t&>() = std::move(f.m_lstElements);
        return Put(std::move(arr));
    }
    template <class E>
    bool parse_error(std::size_t, const std::string&, const E&) {
        // Ends the parse without an exception; sax_parse then returns false.
        return false;
    }

    // Set when the outermost value is complete; until then it is null.
    Json& Result() { return m_root; }

private:
    struct Frame {
        bool m_bObject = false;
        std::vector<std::pair<std::string, Json>> m_lstMembers;
        std::vector<Json> m_lstElements;
        size_t m_nSlot = 0;  // member the next value goes to
        // Key -> member index, built once an object grows past a few members.
        std::unordered_map<std::string, size_t> m_dicIndex;

        // Returns the index of the member with this key, adding a null member if the key is new.
        // For {"a":1,"b":2,"a":3} the slots are 0, 1, 0, which gives a:3, b:2.
        size_t Slot(Json::string_t& k) {
            constexpr size_t kIndexFrom = 16;
            // Up to 16 members are compared one by one. From then on the index answers, filled
            // once from the members gathered so far.
            if (m_lstMembers.size() < kIndexFrom) {
                for (size_t i = 0; i < m_lstMembers.size(); ++i)
                    if (m_lstMembers[i].first == k) return i;
            } else {
                if (m_dicIndex.empty())
                    for (size_t i = 0; i < m_lstMembers.size(); ++i) m_dicIndex.emplace(m_lstMembers[i].first, i);
                if (auto it = m_dicIndex.find(k); it != m_dicIndex.end()) return it->second;
                // The index must take its copy of the key here, before the key is moved into the
                // member list.
                m_dicIndex.emplace(k, m_lstMembers.size());
            }
            m_lstMembers.emplace_back(std::move(k), Json());
            return m_lstMembers.size() - 1;
        }
    };

    bool Open(bool object) {
        // The stack size is the number of containers still open. With a limit of 2, [[1]] passes
        // and the third bracket of [[[1]]] ends the parse.
        if ((int)m_lstStack.size() >= m_nMaxDepth) return false;
        m_lstStack.emplace_back();
        m_lstStack.back().m_bObject = object;
        return true;
    }
    bool Put(Json v) {
        // With no container open, the value is the document itself.
        if (m_lstStack.empty()) {
            m_root = std::move(v);
            return true;
        }
        Frame& f = m_lstStack.back();
        if (f.m_bObject)
            f.m_lstMembers[f.m_nSlot].second = std::move(v);
        else
            f.m_lstElements.push_back(std::move(v));
        return true;
    }

    int m_nMaxDepth;
    std::vector<Frame> m_lstStack;
    Json m_root;
};

}  // namespace

// Measures bracket depth in one scan without building anything. It is no syntax check: both
// bracket kinds count alike, and a closer need not match its opener. With maxDepth 2, [{}] passes
// and [[[ does not.
bool NestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside strings are text and must not count, so strings are followed up to their
        // closing quote.
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > maxDepth) return false;
                break;
            case ']':
            case '}':
                // A surplus closer is ignored, so the depth cannot go negative and let later
                // openers go deeper than the limit.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return true;
}

namespace {

// The game's own JSON parser: the grammar and the values of the library's
// strict parser (RFC 8259; strings checked as UTF-8 the way the library
// checks them; integers without sign as unsigned, with a sign as signed, a
// whole number too large for either as a real; a key seen again keeps its
// first place and takes the later value), in one pass over the text with no
// tokens copied. Each object's members are gathered on a scratch list kept
// per nesting level and moved once into storage of the exact size; a key is
// looked for among the earlier ones by its hash first.
class FastParser {
public:
    // The text is only borrowed and must stay alive while parsing; strings in the finished
    // document are copies.
    FastParser(const char* p, const char* end) : m_p(p), m_end(end) {}

    // Accepts one value with optional whitespace around it. For "1 2" the parser is not at the end
    // after the 1, so the text is refused; empty text fails in Value.
    bool Document(Json& out) {
        // The library skips one more byte-order mark, and refuses a broken one.
        if (m_end - m_p >= 1 && (unsigned char)*m_p == 0xEF) {
            if (m_end - m_p < 3 || (unsigned char)m_p[1] != 0xBB || (unsigned char)m_p[2] != 0xBF) return false;
            m_p += 3;
        }
        SkipSpace();
        // Depth 0 means outside any container; the outermost object or array gets depth 1.
        if (!Value(out, 0)) return false;
        SkipSpace();
        // The library reads a NUL byte where a token may start as the end of the text.
        return m_p == m_end || *m_p == '\0';
    }

private:
    // Scratch lists for the object being read at one depth. Only one object per depth is open at a
    // time, so siblings can share them. m_lstHashes runs parallel to m_lstMembers.
    struct Level {
        std::vector<std::pair<std::string, Json>> m_lstMembers;
        std::vector<uint64_t> m_lstHashes;
        std::unordered_map<uint64_t, size_t> m_dicIndex;  // hash -> member, past kIndexFrom members
    };
    static constexpr size_t kIndexFrom = 32;

    const char* m_p;
    const char* m_end;
    std::vector<Level> m_lstLevels;

    void SkipSpace() {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t')) ++m_p;
    }
    bool Literal(const char* word, size_t n) {
        // The length is compared first so that memcmp stays inside the text. What follows the word
        // is not looked at here: "truex" matches, and the caller then refuses the x.
        if ((size_t)(m_end - m_p) < n || std::memcmp(m_p, word, n) != 0) return false;
        m_p += n;
        return true;
    }

    bool Value(Json& out, int depth) {
        if (m_p >= m_end) return false;
        switch (*m_p) {
            case '{': return Object(out, depth + 1);
            case '[': return Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!String(text, nullptr)) return false;
                out = Json(std::move(text));
                return true;
            }
            case 't':
                if (!Literal("true", 4)) return false;
                out = Json(true);
                return true;
            case 'f':
                if (!Literal("false", 5)) return false;
                out = Json(false);
                return true;
            case 'n':
                if (!Literal("null", 4)) return false;
                out = Json(nullptr);
                return true;
            // Everything else has to be a number. Number refuses a character that cannot start
            // one, such as the closing bracket in [1,].
            default: return Number(out);
        }
    }

    bool Object(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++m_p;  // '{'
        // Arrays use up depth without adding a level, so the list may grow by several at once: the
        // object in [[{}]] has depth 3 and makes three levels.
        if ((int)m_lstLevels.size() < depth) m_lstLevels.resize((size_t)depth);
        // The scratch of this level; deeper levels may grow the list, so it
        // is looked up again after every value.
        auto level = [&]() -> Level& { return m_lstLevels[(size_t)depth - 1]; };
        // The hashes and index of the last object at this depth are still here and would give
        // false matches. Clearing keeps the vectors' capacity for reuse by the next object.
        level().m_lstMembers.clear();
        level().m_lstHashes.clear();
        level().m_dicIndex.clear();
        SkipSpace();
        if (m_p < m_end && *m_p == '}') {
            ++m_p;
            out = Json(Json::value_t::object);
            return true;
        }
        for (;;) {
            SkipSpace();
            // This also refuses a trailing comma, since a quote must follow the comma in {"a":1,}.
            if (m_p >= m_end || *m_p != '"') return false;
            uint64_t hash = 0;
            std::string key;
            if (!String(key, &hash)) return false;
            SkipSpace();
            if (m_p >= m_end || *m_p != ':') return false;
            ++m_p;
            SkipSpace();
            Json value;
            if (!Value(value, depth)) return false;
            Level& l = level();
            size_t slot = Find(l, key, hash);
            if (slot == SIZE_MAX) {
                // Adding the 33rd distinct key starts the index: the 32 stored hashes go in first,
                // then the new one. If two keys share a hash, emplace keeps the earlier member,
                // and Find deals with the other.
                if (l.m_lstMembers.size() >= kIndexFrom) {
                    if (l.m_dicIndex.empty())
                        for (size_t i = 0; i < l.m_lstHashes.size(); ++i) l.m_dicIndex.emplace(l.m_lstHashes[i], i);
                    l.m_dicIndex.emplace(hash, l.m_lstMembers.size());
                }
                l.m_lstMembers.emplace_back(std::move(key), std::move(value));
                l.m_lstHashes.push_back(hash);
            } else {
                l.m_lstMembers[slot].second = std::move(value);
            }
            SkipSpace();
            if (m_p >= m_end) return false;
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p != '}') return false;
            ++m_p;
            break;
        }
        Level& l = level();
        Json obj(Json::value_t::object);
        auto& members = obj.get_ref<Json::object_t&>();
        members.reserve(l.m_lstMembers.size());
        // Find has kept the keys unique, so members can be appended without the library's lookup.
        for (auto& [k, v] : l.m_lstMembers) members.emplace_back(std::move(k), std::move(v));
        l.m_lstMembers.clear();
        out = std::move(obj);
        return true;
    }

    // The earlier member with this key, or SIZE_MAX.
    static size_t Find(const Level& l, const std::string& key, uint64_t hash) {
        // Once filled, the index knows the hash of each member, so a missing hash proves the key
        // is new without a scan.
        if (!l.m_dicIndex.empty()) {
            auto it = l.m_dicIndex.find(hash);
            if (it == l.m_dicIndex.end()) return SIZE_MAX;
            if (l.m_lstMembers[it->second].first == key) return it->second;
            // Two keys with one hash: look at every member.
        }
        // The hash is only a quick filter; the key itself decides, so colliding hashes cannot
        // merge two members.
        for (size_t i = 0; i < l.m_lstHashes.size(); ++i)
            if (l.m_lstHashes[i] == hash && l.m_lstMembers[i].first == key) return i;
        return SIZE_MAX;
    }

    bool Array(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++m_p;  // '['
        Json arr(Json::value_t::array);
        auto& items = arr.get_ref<Json::array_t&>();
        SkipSpace();
        if (m_p < m_end && *m_p == ']') {
            ++m_p;
            out = std::move(arr);
            return true;
        }
        for (;;) {
            SkipSpace();
            // The element is parsed straight into its final place. The reference holds during the
            // recursion because nested arrays fill vectors of their own.
            items.emplace_back();
            if (!Value(items.back(), depth)) return false;
            SkipSpace();
            if (m_p >= m_end) return false;
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p != ']') return false;
            ++m_p;
            break;
        }
        out = std::move(arr);
        return true;
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    bool Hex4(unsigned& out) {
        if (m_end - m_p < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            int h = Hex(m_p[i]);
            if (h < 0) return false;
            out = (out << 4) | (unsigned)h;
        }
        m_p += 4;
        return true;
    }
    // Spreads a code point over one to four bytes, six bits in each byte after the lead. U+00E9
    // gives 0xC0 | 3 and 0x80 | 0x29, that is C3 A9.
    static void PutUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out.push_back((char)cp);
        } else if (cp < 0x800) {
            out.push_back((char)(0xC0 | (cp >> 6)));
            out.push_back((char)(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back((char)(0xE0 | (cp >> 12)));
            out.push_back((char)(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back((char)(0x80 | (cp & 0x3F)));
        } else {
            out.push_back((char)(0xF0 | (cp >> 18)));
            out.push_back((char)(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back((char)(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back((char)(0x80 | (cp & 0x3F)));
        }
    }
    // Bytes 1.. of a UTF-8 sequence starting with `lead` at m_p[-1], checked
    // with the library's ranges; false on an ill-formed sequence.
    bool Utf8Tail(unsigned char lead) {
        // Tests the bound before reading, so a sequence cut off by the end of the text is refused
        // without reading past it.
        auto in = [&](int i, unsigned char lo, unsigned char hi) {
            return m_p + i < m_end && (unsigned char)m_p[i] >= lo && (unsigned char)m_p[i] <= hi;
        };
        int n;
        bool ok;
        // C0 and C1 could only start overlong forms. They end in the last branch, together with
        // stray tail bytes and leads from F5 up.
        if (lead >= 0xC2 && lead <= 0xDF) {
            n = 1;
            ok = in(0, 0x80, 0xBF);
        } else if (lead == 0xE0) {
            n = 2;
            // A second byte below A0 would be an overlong form of a shorter sequence.
            ok = in(0, 0xA0, 0xBF) && in(1, 0x80, 0xBF);
        } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
            n = 2;
            ok = in(0, 0x80, 0xBF) && in(1, 0x80, 0xBF);
        } else if (lead == 0xED) {
            n = 2;
            // A second byte above 9F would encode a surrogate, U+D800 to U+DFFF.
            ok = in(0, 0x80, 0x9F) && in(1, 0x80, 0xBF);
        } else if (lead == 0xF0) {
            n = 3;
            // A second byte below 90 would again be overlong.
            ok = in(0, 0x90, 0xBF) && in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF);
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            n = 3;
            ok = in(0, 0x80, 0xBF) && in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF);
        } else if (lead == 0xF4) {
            n = 3;
            // A second byte above 8F would go past U+10FFFF, the last code point.
            ok = in(0, 0x80, 0x8F) && in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF);
        } else {
            return false;
        }
        if (!ok) return false;
        m_p += n;
        return true;
    }

    // A string at m_p (on its opening quote) appended to `out`; with `hash`,
    // also the hash of its bytes.
    bool String(std::string& out, uint64_t* hash) {
        ++m_p;  // '"'
        for (;;) {
            // A run of plain characters is copied at once.
            const char* run = m_p;
            while (m_p < m_end) {
                unsigned char c = (unsigned char)*m_p;
                if (c == '"' || c == '\\' || c < 0x20) break;
                if (c >= 0x80) {
                    ++m_p;
                    // Moves past the rest of the character, so the run continues over it and is
                    // still copied in one piece.
                    if (!Utf8Tail(c)) return false;
                    continue;
                }
                ++m_p;
            }
            out.append(run, (size_t)(m_p - run));
            // The text ended before the closing quote.
            if (m_p >= m_end) return false;
            const char c = *m_p;
            if (c == '"') {
                ++m_p;
                break;
            }
            if (c != '\\') return false;  // a control character
            ++m_p;
            if (m_p >= m_end) return false;
            const char e = *m_p++;
            switch (e) {
                case '"': out.push_back('"'); break;
                case '\\': out.push_back('\\'); break;
                case '/': out.push_back('/'); break;
                case 'b': out.push_back('\b'); break;
                case 'f': out.push_back('\f'); break;
                case 'n': out.push_back('\n'); break;
                case 'r': out.push_back('\r'); break;
                case 't': out.push_back('\t'); break;
                case 'u': {
                    unsigned cp = 0;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        unsigned low = 0;
                        if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u') return false;
                        m_p += 2;
                        if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return false;
                    }
                    PutUtf8(out, cp);
                    break;
                }
                default: return false;
            }
        }
        if (hash) {
            uint64_t h = 1469598103934665603ull;  // FNV-1a
            for (unsigned char b : out) h = (h ^ b) * 1099511628211ull;
            *hash = h;
        }
        return true;
    }

    // Checks the grammar by hand before converting, because from_chars alone is looser and would
    // take 01 or "1." as numbers.
    bool Number(Json& out) {
        const char* start = m_p;
        const char* p = m_p;
        bool negative = false, real = false;
        if (p < m_end && *p == '-') {
            negative = true;
            ++p;
        }
        if (p >= m_end) return false;
        // After a leading 0 only a point or an exponent may continue the number. For 01 this reads
        // 0, and the caller refuses the 1 that is left.
        if (*p == '0') {
            ++p;
        } else if (*p >= '1' && *p <= '9') {
            while (p < m_end && *p >= '0' && *p <= '9') ++p;
        } else {
            return false;
        }
        if (p < m_end && *p == '.') {
            real = true;
            ++p;
            if (p >= m_end || *p < '0' || *p > '9') return false;
            while (p < m_end && *p >= '0' && *p <= '9') ++p;
        }
        if (p < m_end && (*p == 'e' || *p == 'E')) {
            real = true;
            ++p;
            if (p < m_end && (*p == '+' || *p == '-')) ++p;
            if (p >= m_end || *p < '0' || *p > '9') return false;
            while (p < m_end && *p >= '0' && *p <= '9') ++p;
        }
        m_p = p;
        if (!real) {
            // The sign picks the stored type: 5 becomes unsigned and -5 signed, even though both
            // fit a signed integer. AsInt64 evens this out for readers.
            if (negative) {
                int64_t v = 0;
                auto r = std::from_chars(start, p, v);
                if (r.ec == std::errc() && r.ptr == p) {
                    out = Json(v);
                    return true;
                }
            } else {
                uint64_t v = 0;
                auto r = std::from_chars(start, p, v);
                // The digits are already checked, so a failure here means the value is out of
                // range. 18446744073709551615 still fits; one more falls through to the real.
                if (r.ec == std::errc() && r.ptr == p) {
                    out = Json(v);
                    return true;
                }
            }
            // Too large for a 64-bit integer: a real, as the library reads it.
        }
        double d = 0;
        auto r = std::from_chars(start, p, d);
        if (r.ec == std::errc::result_out_of_range) {
            // Beyond the range of a double: what strtod gives; the library
            // takes an underflow (zero or a subnormal) and refuses an overflow.
            std::string token(start, p);
            // 1e-400 gives 0 and is kept, while 1e400 gives infinity and is refused. The token is
            // a copy because strtod needs a terminating NUL, which the text need not have.
            d = std::strtod(token.c_str(), nullptr);
            if (!std::isfinite(d)) return false;
        } else if (r.ec != std::errc() || r.ptr != p) {
            return false;
        }
        out = Json(d);
        return true;
    }
};

}  // namespace

// Gives the whole document or nothing; a partly built one is thrown away. The byte-order mark
// taken off here is separate from the one Document may skip.
std::optional<Json> Parse(std::string_view text) {
    if (text.size() >= 3 && (unsigned char)text[0] == 0xEF && (unsigned char)text[1] == 0xBB &&
        (unsigned char)text[2] == 0xBF)
        text.remove_prefix(3);
    Json doc;
    FastParser parser(text.data(), text.data() + text.size());
    try {
        if (!parser.Document(doc)) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;  // out of memory
    }
    return doc;
}

std::optional<Json> ParseWithLibrary(std::string_view text) {
    if (text.size() >= 3 && (unsigned char)text[0] == 0xEF && (unsigned char)text[1] == 0xBB &&
        (unsigned char)text[2] == 0xBF)
        text.remove_prefix(3);
    // The builder enforces the same depth limit as FastParser by stopping the library's parser.
    DocumentBuilder builder(kMaxDepth);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) return std::nullopt;
    // Result returns a reference, so the move is what avoids copying the whole tree.
    return std::move(builder.Result());
}

namespace {
// Letters, digits, signs, point and underscore together make -Infinity or 1.5e+10 a single token.
bool IsBareChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
           c == '.' || c == '_';
}

// Folds only ASCII letters and so does not depend on the locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = (char)(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = (char)(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view t) {
    size_t i = 0;
    // Moves i past a run of digits and tells whether there was at least one, as the grammar
    // demands in each place it is used.
    auto digits = [&] {
        size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i > from;
    };
    if (i < t.size() && t[i] == '-') ++i;
    // After a leading 0 no further digit is taken, so for 01 the scan stops at 1 and the final
    // length test fails.
    if (i < t.size() && t[i] == '0') ++i;
    else if (!digits()) return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == t.size();
}

// The replacement of a bare value that is no finite number; empty to keep it.
// Every such value holds no amount at all, so each becomes null alike: an
// infinity read as the largest double would turn into the largest amount a
// field can hold.
std::string NonFiniteReplacement(std::string_view t) {
    // The sign is dropped only to compare the words. The number test below uses the full token, so
    // +5 is no JSON number and is kept as it stands.
    std::string_view body = t;
    if (!body.empty() && (body[0] == '-' || body[0] == '+')) body.remove_prefix(1);
    if (EqualsNoCase(body, "nan") || EqualsNoCase(body, "inf") || EqualsNoCase(body, "infinity")) return "null";
    if (!IsJsonNumber(t)) return {};
    // 1e999 becomes infinite here and is replaced; 1e-999 becomes 0, which is finite, and is kept.
    const double v = std::strtod(std::string(t).c_str(), nullptr);
    if (std::isfinite(v)) return {};
    return "null";
}
}  // namespace

// Copies the text through and changes only bare tokens, so a "NaN" inside quotes survives. The
// stack serves the paths reported in replaced, which may be null when the caller wants no list.
std::string ReplaceNonFiniteNumbers(std::string_view text, std::vector<NonFiniteValue>* replaced) {
    struct Frame {
        bool m_bObject;
        bool m_bExpectKey;
        size_t m_nIndex;
        std::string m_strKey;
    };
    std::vector<Frame> stack;
    // Joins the open containers into a path: for the NaN in {"a":[1,{"b":NaN}]} the parts are a,
    // [1] and .b, which give a[1].b.
    auto path = [&] {
        std::string p;
        for (const Frame& f : stack) {
            if (f.m_bObject) {
                if (!p.empty()) p += '.';
                p += f.m_strKey;
            } else {
                p += "[" + std::to_string(f.m_nIndex) + "]";
            }
        }
        return p;
    };
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            size_t j = i + 1;
            while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
            const size_t end = j < text.size() ? j + 1 : text.size();
            // Only the first string after an opening brace or a comma is a key; later ones are
            // values. The key is kept as written, with its escapes.
            if (!stack.empty() && stack.back().m_bObject && stack.back().m_bExpectKey) {
                stack.back().m_strKey = std::string(text.substr(i + 1, std::min(j, text.size()) - i - 1));
                stack.back().m_bExpectKey = false;
            }
            out.append(text.substr(i, end - i));
            i = end;
        } else if (c == '{' || c == '[') {
            // The bound limits the stack's memory; the text itself is still copied in full.
            if (stack.size() < (size_t)kMaxDepth + 1) stack.push_back({c == '{', c == '{', 0, {}});
            out.push_back(c);
            ++i;
        } else if (c == '}' || c == ']') {
            if (!stack.empty()) stack.pop_back();
            out.push_back(c);
            ++i;
        } else if (c == ',') {
            if (!stack.empty()) {
                // A comma means the next key in an object and the next element in an array.
                if (stack.back().m_bObject) stack.back().m_bExpectKey = true;
                else ++stack.back().m_nIndex;
            }
            out.push_back(c);
            ++i;
        } else if (IsBareChar(c)) {
            size_t j = i;
            while (j < text.size() && IsBareChar(text[j])) ++j;
            std::string_view token = text.substr(i, j - i);
            std::string repl = NonFiniteReplacement(token);
            if (repl.empty()) {
                out.append(token);
            } else {
                if (replaced) replaced->push_back({path(), std::string(token), repl});
                out.append(repl);
            }
            i = j;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

// Gives one line of pure ASCII. Invalid UTF-8 in a string is replaced by U+FFFD rather than
// raising an exception.
std::string Dump(const Json& value) {
    // nlohmann writes whole doubles with ".0" already; ensure_ascii escapes
    // every non-ASCII character as \uXXXX (surrogate pairs beyond the BMP).
    return value.dump(-1, ' ', true, nlohmann::detail::error_handler_t::replace);
}

// Unlike Dump, leaves non-ASCII characters as UTF-8.
std::string DumpPretty(const Json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::detail::error_handler_t::replace);
}

// True for signed and unsigned integers alike, whatever their size; use AsInt64 or AsInt to learn
// whether the value fits.
bool IsInt(const Json& v) { return v.is_number_integer(); }
bool IsReal(const Json& v) { return v.is_number_float(); }

// Returns null for a missing key and also when obj is no object, so callers need no type test
// first. The pointer is into obj and holds only while obj is unchanged.
const Json* Find(const Json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    return &*it;
}

bool AsInt64(const Json& v, int64_t& out) {
    // Unsigned must be tested first, because is_number_integer is true for it too and would let
    // 9223372036854775808 through without the range check.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > (uint64_t)std::numeric_limits<int64_t>::max()) return false;
        out = (int64_t)u;
        return true;
    }
    if (v.is_number_integer()) {
        out = v.get<int64_t>();
        return true;
    }
    return false;
}

// Refuses what does not fit instead of cutting it off: 2147483648 fails on a 32-bit int. A real
// such as 5.0 fails as well.
bool AsInt(const Json& v, int& out) {
    int64_t x;
    if (!AsInt64(v, x)) return false;
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) return false;
    out = (int)x;
    return true;
}

// Strict about the type: 5.0 passes, the integer 5 does not. AsNumber takes both.
bool AsDouble(const Json& v, double& out) {
    if (!v.is_number_float()) return false;
    double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
}

bool AsNumber(const Json& v, double& out) {
    if (v.is_number_float()) return AsDouble(v, out);
    int64_t x;
    if (AsInt64(v, x)) {
        // Integers beyond 2^53 in size may be rounded here, as a double cannot hold them all.
        out = (double)x;
        return true;
    }
    return false;
}

// False covers a missing key, a wrong type and an out-of-range value alike, and out then keeps its
// old value.
bool ReadInt(const Json& obj, std::string_view key, int& out) {
    const Json* v = Find(obj, key);
    return v && AsInt(*v, out);
}
bool ReadInt64(const Json& obj, std::string_view key, int64_t& out) {
    const Json* v = Find(obj, key);
    return v && AsInt64(*v, out);
}
bool ReadDouble(const Json& obj, std::string_view key, double& out) {
    const Json* v = Find(obj, key);
    return v && AsDouble(*v, out);
}
bool ReadFloat(const Json& obj, std::string_view key, float& out) {
    // Goes through ReadDouble, so a whole number written without a point is refused here too.
    double d;
    if (!ReadDouble(obj, key, d)) return false;
    out = (float)d;
    return true;
}
bool ReadBool(const Json& obj, std::string_view key, bool& out) {
    const Json* v = Find(obj, key);
    if (!v || !v->is_boolean()) return false;
    out = v->get<bool>();
    return true;
}
bool ReadString(const Json& obj, std::string_view key, std::string& out) {
    const Json* v = Find(obj, key);
    if (!v || !v->is_string()) return false;
    out = v->get<std::string>();
    return true;
}
bool ReadIntArray(const Json& obj, std::string_view key, std::vector<int>& out) {
    const Json* v = Find(obj, key);
    if (!v || !v->is_array()) return false;
    // Filled on the side so that one bad element leaves out untouched. An empty array succeeds and
    // empties out.
    std::vector<int> tmp;
    for (const auto& e : *v) {
        int x;
        if (!AsInt(e, x)) return false;
        tmp.push_back(x);
    }
    out = std::move(tmp);
    return true;
}

// The result of ReadInt can be ignored because v still holds def when the read fails.
int GetInt(const Json& obj, std::string_view key, int def) {
    int v = def;
    ReadInt(obj, key, v);
    return v;
}
int64_t GetInt64(const Json& obj, std::string_view key, int64_t def) {
    int64_t v = def;
    ReadInt64(obj, key, v);
    return v;
}
double GetDouble(const Json& obj, std::string_view key, double def) {
    // Goes through AsNumber rather than ReadDouble, so a member written as 3 gives 3.0 here, while
    // ReadDouble refuses it.
    const Json* v = Find(obj, key);
    double d = def;
    if (v) AsNumber(*v, d);
    return d;
}
bool GetBool(const Json& obj, std::string_view key, bool def) {
    bool b = def;
    ReadBool(obj, key, b);
    return b;
}
std::string GetString(const Json& obj, std::string_view key, const std::string& def) {
    std::string s = def;
    ReadString(obj, key, s);
    return s;
}

}  // namespace engine::json
