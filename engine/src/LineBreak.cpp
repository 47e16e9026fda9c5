/*
 * Finds the byte offsets in UTF-8 text where a line may wrap, using ICU's line and word iterators,
 * or a simple rule over spaces and wide characters when those can't be created. A request locks
 * one shared state, sets up the iterators on first use and tries a cache before computing. The
 * computation works in UTF-16 units, filters the line iterator's candidates by word boundaries and
 * by Korean and Chinese rules, then maps the survivors back to bytes. Breaking between single
 * characters uses neither the iterators, the lock nor the cache.
 */
#include "engine/LineBreak.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

bool IsHangul(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xA960 && cp <= 0xA97F) ||
           (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xD7B0 && cp <= 0xD7FF);
}

bool IsKana(uint32_t cp) {
    return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF66 && cp <= 0xFF9F);
}

bool IsWideForFallback(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFF60) || cp >= 0x20000;
}

bool IsHan(uint32_t cp) {
    return (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool IsDigit(uint32_t cp) { return (cp >= '0' && cp <= '9') || (cp >= 0xFF10 && cp <= 0xFF19); }

// Letters and digits of a Korean word: no break between two of them when
// one is Hangul (Korean wraps between spaced words).
bool IsWordChar(uint32_t cp) { return IsHangul(cp) || u_isalnum((UChar32)cp); }

bool Joins(uint32_t cp) {
    // Marks and joiners belong to the character before them.
    if (cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0100 && cp <= 0xE01EF)) return true;
    int8_t t = u_charType((UChar32)cp);
    return t == U_NON_SPACING_MARK || t == U_ENCLOSING_MARK || t == U_COMBINING_SPACING_MARK;
}

// The iterators carry a text and a position, so m_mutex has to cover a whole computation and not
// only the cache lookup. m_pLineJa may be null while m_bOk is true.
struct Breakers {
    bool m_bInit = false, m_bOk = false;
    std::unique_ptr<icu::BreakIterator> m_pLine, m_pLineJa, m_pWord;
    std::unordered_map<std::string, std::vector<uint32_t>> m_dicCache;
    std::mutex m_mutex;
};

Breakers& B() {
    static Breakers b;
    return b;
}

// The caller holds b.m_mutex. m_bInit is set before the attempt, so a failure is logged once and
// not retried.
void EnsureInit(Breakers& b) {
    if (b.m_bInit) return;
    b.m_bInit = true;
    UErrorCode st = U_ZERO_ERROR;
    b.m_pLine.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), st));
    UErrorCode stJa = U_ZERO_ERROR;
    // Japanese wraps by phrases ("lw=phrase"): a word and the particles that
    // follow it stay on one line.
    b.m_pLineJa.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), stJa));
    UErrorCode stWord = U_ZERO_ERROR;
    b.m_pWord.reset(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), stWord));
    b.m_bOk = U_SUCCESS(st) && U_SUCCESS(stWord) && b.m_pLine && b.m_pWord;
    // The Japanese iterator is optional: without it, text with kana goes to the root line
    // iterator.
    if (!U_SUCCESS(stJa) || !b.m_pLineJa) b.m_pLineJa.reset();
    if (!b.m_bOk)
        Log::Warning(std::string("Line breaking without Unicode rules: ") + u_errorName(U_SUCCESS(st) ? stWord : st));
    static bool s_bHook = false;
    if (!s_bHook) {
        s_bHook = true;
        // ClearCache locks the mutex that the callers of EnsureInit already hold, so the hook must
        // not run from inside this call.
        Engine::AddShutdownHook([] { LineBreaks::ClearCache(); });
    }
}

// Without ICU: after spaces and around wide characters.
std::vector<uint32_t> FallbackBreaks(const std::string& text) {
    std::vector<uint32_t> out;
    uint32_t prev = 0;
    bool havePrev = false;
    for (size_t i = 0; i < text.size();) {
        size_t at = i;
        uint32_t cp = utf8::Decode(text, i);
        if (havePrev && at > 0) {
            bool afterSpace = prev == ' ' || prev == '\t' || prev == '\n';
            bool wide = (IsWideForFallback(prev) || IsWideForFallback(cp)) && cp != ' ' && !Joins(cp);
            // In "ab 漢字" the breaks are 3 (after the space) and 6 (between the wide characters). A
            // run of spaces gives one break, after its last space.
            if ((afterSpace && cp != ' ' && cp != '\t') || (wide && !IsHangul(prev) && !IsHangul(cp)))
                out.push_back((uint32_t)at);
        }
        prev = cp;
        havePrev = true;
    }
    return out;
}

std::vector<uint32_t> Compute(Breakers& b, const std::string& text) {
    if (!b.m_bOk) return FallbackBreaks(text);
    // UTF-16 copy with the byte offset of every UTF-16 unit (and of the end).
    icu::UnicodeString us;
    std::vector<uint32_t> byteAt;
    std::vector<uint32_t> cpAt;  // code point starting at each unit (0 for a trailing surrogate)
    bool kana = false, hangul = false;
    for (size_t i = 0; i < text.size();) {
        size_t at = i;
        uint32_t cp = utf8::Decode(text, i);
        kana = kana || IsKana(cp);
        hangul = hangul || IsHangul(cp);
        int32_t before = us.length();
        us.append((UChar32)cp);
        // A character beyond the BMP fills two units that share one byte offset: "a😀b" gives
        // byteAt 0, 1, 1, 5, and then 6 for the end.
        for (int32_t k = before; k < us.length(); ++k) {
            byteAt.push_back((uint32_t)at);
            cpAt.push_back(k == before ? cp : 0);
        }
    }
    const int32_t n = us.length();
    byteAt.push_back((uint32_t)text.size());
    cpAt.push_back(0);

    std::vector<bool> word((size_t)n + 1, false);
    // ICU keeps a reference to us, so the string must stay unchanged until the loops over both
    // iterators are done.
    b.m_pWord->setText(us);
    for (int32_t p = b.m_pWord->first(); p != icu::BreakIterator::DONE; p = b.m_pWord->next())
        if (p >= 0 && p <= n) word[(size_t)p] = true;

    // One kana anywhere picks the phrase iterator for the whole text and also switches off the
    // Chinese rule below.
    icu::BreakIterator* line = kana && b.m_pLineJa ? b.m_pLineJa.get() : b.m_pLine.get();
    line->setText(us);
    std::vector<uint32_t> out;
    auto cpBefore = [&](int32_t p) {
        int32_t k = p - 1;
        while (k > 0 && cpAt[(size_t)k] == 0) --k;
        return cpAt[(size_t)k];
    };
    // Where the word starting at a unit ends.
    std::vector<int32_t> wordEnd((size_t)n + 1, n);
    // Going backwards keeps next at the nearest word boundary after p. With boundaries at 0, 2 and
    // 3 and n = 3, the entries for units 0 to 2 become 2, 2, 3.
    for (int32_t p = n - 1, next = n; p >= 0; --p) {
        wordEnd[(size_t)p] = next;
        if (word[(size_t)p]) next = p;
    }
    for (int32_t p = line->first(); p != icu::BreakIterator::DONE; p = line->next()) {
        // Start and end are not reported, so empty text gives no breaks.
        if (p <= 0 || p >= n) continue;
        uint32_t a = cpBefore(p), c = cpAt[(size_t)p];
        bool afterSpace = a == ' ' || a == '\t' || a == '\n' || a == 0x3000;
        // The line iterator can offer a break between two ideographs of one dictionary word; this
        // drops it.
        if (!word[(size_t)p] && !afterSpace) continue;
        if (hangul && (IsHangul(a) || IsHangul(c)) && IsWordChar(a) && IsWordChar(c)) continue;
        // Chinese: a one-character word the dictionary leaves on its own
        // (员 of 管理员, 点 of 天赋点, 卡 of 关卡, 次 after a number) stays
        // with what comes before it.
        if (!kana && IsHan(c) && (IsHan(a) || IsDigit(a)) && wordEnd[(size_t)p] == p + U16_LENGTH(c)) continue;
        out.push_back(byteAt[(size_t)p]);
    }
    return out;
}

}  // namespace

// The reference points into the cache. It survives later insertions but not a clear, which happens
// in ClearCache and here when a new text finds more than 8000 stored.
const std::vector<uint32_t>& LineBreaks::Of(const std::string& text) {
    Breakers& b = B();
    std::lock_guard<std::mutex> lock(b.m_mutex);
    EnsureInit(b);
    auto it = b.m_dicCache.find(text);
    if (it != b.m_dicCache.end()) return it->second;
    if (b.m_dicCache.size() > 8000) b.m_dicCache.clear();
    return b.m_dicCache.emplace(text, Compute(b, text)).first->second;
}

std::vector<uint32_t> LineBreaks::CharBreaks(std::string_view text) {
    std::vector<uint32_t> out;
    uint32_t prev = 0;
    for (size_t i = 0; i < text.size();) {
        size_t at = i;
        uint32_t cp = utf8::Decode(text, i);
        // U+200D also holds on to the character after it, so an emoji sequence built with it stays
        // whole.
        if (at > 0 && !Joins(cp) && prev != 0x200D) out.push_back((uint32_t)at);
        prev = cp;
    }
    return out;
}

// The pieces joined together give the text back: "ab cd" with a break at 3 becomes "ab " and "cd".
// Text without breaks comes back as one piece, even when empty.
std::vector<std::string> LineBreaks::Segments(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (uint32_t p : Of(text)) {
        out.push_back(text.substr(from, p - from));
        from = p;
    }
    out.push_back(text.substr(from));
    return out;
}

bool LineBreaks::UnicodeRulesAvailable() {
    Breakers& b = B();
    std::lock_guard<std::mutex> lock(b.m_mutex);
    EnsureInit(b);
    return b.m_bOk;
}

// Drops only the results; the iterators stay, so a later call computes again without a new set-up.
void LineBreaks::ClearCache() {
    Breakers& b = B();
    std::lock_guard<std::mutex> lock(b.m_mutex);
    b.m_dicCache.clear();
}

}  // namespace engine
