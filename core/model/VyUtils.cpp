/*
 * Reads and writes JSON files, encrypted if asked, and holds helpers for timestamps and random
 * numbers. Saving turns the document into text, then cipher, then Base64 behind a byte-order mark,
 * and ends in one atomic write; loading undoes these steps in reverse, so a change on one side
 * needs its match on the other. Bundled assets go through AssetReader, which gets its decoder from
 * here. The random generator is a single shared object, while the timestamp memo belongs to a
 * thread and works only as long as a scope object lives.
 */
#include "core/model/VyUtils.h"

#include "engine/Random.h"

#include <cstring>
#include <memory>

#include "core/config/AssetReader.h"
#include "engine/Clock.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Log.h"

#ifndef LOOPLINE_ENCODE_KEY
#error "LOOPLINE_ENCODE_KEY must be defined by the build"
#endif

namespace core {

// Filled during static initialisation, so static initialisers in other source files cannot count
// on it being set yet.
const std::string VyUtils::ENCODE_KEY = LOOPLINE_ENCODE_KEY;

namespace {
// A static inside a function is created at its first use, so the order of static initialisation
// does not matter. An empty pointer means that no generator has been seeded so far.
std::unique_ptr<std::mt19937>& RandomSlot() {
    static std::unique_ptr<std::mt19937> s_random;
    return s_random;
}
}  // namespace

// The key is passed as the initialisation vector too, and 16 bytes is the size of an AES block, so
// other lengths are refused. AESDecrypt has to pass the same pair to get the text back.
std::optional<std::string> VyUtils::AESEncrypt(const std::string& text, const std::string& key) {
    if (key.size() != 16) return std::nullopt;
    std::optional<std::string> cipher = engine::crypto::AesCbcEncrypt(text, key, key);
    if (!cipher) return std::nullopt;
    return engine::crypto::Base64Encode(*cipher);
}

std::optional<std::string> VyUtils::AESDecrypt(const std::string& base64, const std::string& key) {
    if (key.size() != 16) return std::nullopt;
    std::optional<std::string> cipher = engine::crypto::Base64Decode(base64);
    if (!cipher) return std::nullopt;
    return engine::crypto::AesCbcDecrypt(*cipher, key, key);
}

bool VyUtils::SaveJsonToFile(const engine::Json& document, const std::string& path, bool encode) {
    return SaveJsonToFile(document, path, encode, {}, nullptr);
}

bool VyUtils::SaveJsonToFile(const engine::Json& document, const std::string& path, bool encode,
                             const std::string& previous, std::string* previousError) {
    // A null document returns false without a log line, unlike the failures inside SaveTextToFile.
    if (document.is_null()) return false;
    return SaveTextToFile(engine::json::Dump(document), path, encode, previous, previousError);
}

bool VyUtils::SaveTextToFile(std::string text, const std::string& path, bool encode, const std::string& previous,
                             std::string* previousError, std::string* writeError) {
    // Reports a failure in one place only: a caller that passes writeError gets the cause and has
    // to report it, otherwise it is logged here.
    auto fail = [&](const std::string& cause) {
        if (writeError)
            *writeError = cause;
        else
            engine::Log::Error("Save Write Error: " + path + ": " + cause);
        return false;
    };
    if (text.empty()) return fail("nothing to write");
    std::string bytes;
    if (encode) {
        // The Base64 text goes straight after the byte-order mark.
        std::optional<std::string> cipher =
            ENCODE_KEY.size() == 16 ? engine::crypto::AesCbcEncrypt(text, ENCODE_KEY, ENCODE_KEY) : std::nullopt;
        // The file has not been touched at this point, so a failed encryption leaves the save on
        // disk as it was.
        if (!cipher) return fail("the text could not be encrypted");
        // Swapping with an empty string gives back the plain text's memory before the Base64 text
        // is built, which lowers the peak for a large save.
        std::string().swap(text);
        // Base64 turns each started group of 3 bytes into 4 characters: 16 cipher bytes give 18 /
        // 3 * 4 = 24. Reserving that plus the mark avoids a regrowth while appending.
        bytes.reserve(std::strlen(BOM) + (cipher->size() + 2) / 3 * 4);
        bytes += BOM;
        engine::crypto::Base64EncodeAppend(*cipher, bytes);
    } else {
        bytes.reserve(text.size() + 3);
        bytes += BOM;
        bytes += text;
    }
    std::string cause;
    if (!engine::Files::WriteAllAtomicKeepingPrevious(path, bytes, previous, previousError, &cause))
        return fail(cause);
    return true;
}

namespace {
// Removes the object member at `path` ("user.planets[0].gold", as the
// non-finite repair names it). False when the path does not lead to an
// object's member (then nothing changes).
bool EraseMemberAt(engine::Json& doc, const std::string& path) {
    // For "user.planets[0].gold" the pointer moves to user, planets and element 0, and gold is the
    // last name, so it is erased from that element. A path that ends in an index leaves the loop
    // and returns false, which keeps the array's length and the places of its other elements.
    engine::Json* at = &doc;
    size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '[') {
            const size_t close = path.find(']', i);
            if (close == std::string::npos || !at->is_array()) return false;
            size_t index = 0;
            for (size_t k = i + 1; k < close; ++k) {
                if (path[k] < '0' || path[k] > '9') return false;
                index = index * 10 + (size_t)(path[k] - '0');
            }
            if (index >= at->size()) return false;
            at = &(*at)[index];
            i = close + 1;
            if (i < path.size() && path[i] == '.') ++i;
            continue;
        }
        const size_t end = path.find_first_of(".[", i);
        const std::string key = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (!at->is_object() || !at->contains(key)) return false;
        if (end == std::string::npos) {
            // The replaced value is expected to be null here. Anything else means the path led to
            // a different member, for example because a name contains a dot, and that one must
            // stay.
            if (!(*at)[key].is_null()) return false;
            at->erase(key);
            return true;
        }
        at = &(*at)[key];
        i = path[end] == '.' ? end + 1 : end;
    }
    return false;
}
}  // namespace

std::optional<engine::Json> VyUtils::LoadJsonFromFile(const std::string& path, bool decode, bool repairNonFinite) {
    if (!engine::Files::Exists(path)) {
        engine::Log::Error("Json File Not found!!  Path: " + path);
        return std::nullopt;
    }
    auto fail = [&path](const std::string& why) -> std::optional<engine::Json> {
        engine::Log::Error("Json Error: " + path);
        engine::Log::Error("Json Error: " + why);
        return std::nullopt;
    };
    std::optional<std::string> bytes = engine::Files::ReadAll(path);
    if (!bytes) return fail("file cannot be read");
    std::string text = std::move(*bytes);
    // The mark is optional on reading, but it has to go before the Base64 or JSON step sees the
    // text.
    if (text.compare(0, 3, BOM) == 0) text.erase(0, 3);
    if (decode) {
        std::optional<std::string> cipher = engine::crypto::Base64Decode(text);
        if (!cipher) return fail("invalid Base64 text");
        // CBC output comes in whole blocks of 16 bytes, so a cut-off file is often caught here
        // before decryption.
        if (cipher->empty() || cipher->size() % 16 != 0) return fail("invalid cipher length");
        std::optional<std::string> plain = engine::crypto::AesCbcDecrypt(*cipher, ENCODE_KEY, ENCODE_KEY);
        if (!plain) return fail("padding is invalid");
        text = std::move(*plain);
    }
    std::optional<engine::Json> doc = engine::json::Parse(text);
    // The repair runs only after the normal parse has failed, so a readable file is never
    // rewritten. If nothing was replaced, the text is broken in some other way and the load fails
    // below.
    if (!doc && repairNonFinite) {
        std::vector<engine::json::NonFiniteValue> replaced;
        std::string repaired = engine::json::ReplaceNonFiniteNumbers(text, &replaced);
        if (!replaced.empty() && (doc = engine::json::Parse(repaired)))
            for (const auto& r : replaced) {
                // A member of an object goes, so its field keeps its default
                // with this one line (a null would be named again as a value
                // of the wrong kind); an array element stays null.
                const bool erased = EraseMemberAt(*doc, r.m_strPath);
                engine::Log::Warning("Save value not a finite number: " + r.m_strPath + " = " +
                                     (r.m_strText.size() > 40 ? r.m_strText.substr(0, 40) + "..." : r.m_strText) +
                                     (erased ? ", ignored" : ", read as " + r.m_strReplacement));
            }
    }
    if (!doc) return fail("invalid JSON text");
    return doc;
}

std::string VyUtils::ReadStreamingAssetsFile(const std::string& relativePath) {
    return AssetReader::ReadStreamingAssetsFile(relativePath);
}

std::optional<engine::Json> VyUtils::LoadJsonFromFileWithStreamingAssets(const std::string& relativePath,
                                                                         bool decode) {
    // The decoder must be in place before the read; setting it again on a later call installs the
    // same function.
    if (decode) InstallAssetDecoder();
    return AssetReader::LoadJsonFromFileWithStreamingAssets(relativePath, decode);
}

void VyUtils::InstallAssetDecoder() {
    AssetReader::SetDecoder([](const std::string& text) { return AESDecrypt(text, ENCODE_KEY); });
}

// An out-of-range stamp gives the date at the nearer limit instead of an error.
DateTime VyUtils::Timestamp2DateTime(int64_t unixSeconds) {
    // Keep hostile stamps inside years 1 to 9999 so no arithmetic overflows.
    constexpr int64_t kMin = -62135596800LL - 2 * 86400, kMax = 253402300799LL + 2 * 86400;
    if (unixSeconds > kMax) unixSeconds = kMax;
    if (unixSeconds < kMin) unixSeconds = kMin;
    return DateTime::FromUnixSeconds(unixSeconds);
}

namespace {
thread_local VyUtils::TimestampMemoScope* t_pTimestampMemo = nullptr;
}  // namespace

// Scopes nest: the newest one on the thread is used, and its destructor brings back the one
// before. They must therefore end in reverse order, on the thread that created them, as local
// variables do.
VyUtils::TimestampMemoScope::TimestampMemoScope() : m_pOuter(t_pTimestampMemo) { t_pTimestampMemo = this; }

VyUtils::TimestampMemoScope::~TimestampMemoScope() { t_pTimestampMemo = m_pOuter; }

int64_t VyUtils::DateTime2Timestamp(const DateTime& local) {
    TimestampMemoScope* memo = t_pTimestampMemo;
    if (!memo) return local.ToUnixMs() / 1000;  // C++ division truncates toward zero
    // The local time is the lookup key, so a repeated conversion within one scope gets the stamp
    // worked out the first time.
    const int64_t ms = local.LocalMs();
    for (int i = 0; i < memo->m_nCount; ++i)
        if (memo->m_lstLocalMs[i] == ms) return memo->m_lstStamp[i];
    const int64_t stamp = local.ToUnixMs() / 1000;
    const int slot = memo->m_nNext;
    memo->m_lstLocalMs[slot] = ms;
    memo->m_lstStamp[slot] = stamp;
    // The slots form a ring: once all are filled, the next new entry replaces the oldest, while
    // m_nCount stops at kSize so that the search reads filled slots only.
    memo->m_nNext = (slot + 1) % TimestampMemoScope::kSize;
    if (memo->m_nCount < TimestampMemoScope::kSize) ++memo->m_nCount;
    return stamp;
}

// A value that does not read as an integer becomes 0, which JsonData2DateTime then turns into the
// start of 1970.
int64_t VyUtils::JsonData2Timestamp(const engine::Json& value) {
    int64_t s = 0;
    if (engine::json::AsInt64(value, s)) return s;
    return 0;
}

DateTime VyUtils::JsonData2DateTime(const engine::Json& value) { return Timestamp2DateTime(JsonData2Timestamp(value)); }

std::mt19937& VyUtils::RandomEngine() {
    std::unique_ptr<std::mt19937>& slot = RandomSlot();
    if (!slot) {
        // Seeded from the clock, unless the run has a fixed seed (then from the
        // engine's generator, so the run repeats).
        int64_t ms = engine::Random::IsSeeded() ? (int64_t)(engine::Random::DeriveSeed("VyUtils") >> 2)
                                                : engine::WallClock::NowUnixMs();
        // The remainder of a negative number is negative in C++, so the modulus is added and taken
        // again: -5 gives 0x3FFFFFFF - 5. The seed ends up between 0 and 0x3FFFFFFE.
        uint32_t seed = (uint32_t)(((ms % 0x3FFFFFFF) + 0x3FFFFFFF) % 0x3FFFFFFF);
        slot = std::make_unique<std::mt19937>(seed);
    }
    return *slot;
}

// Replaces the generator object, so a reference obtained earlier from RandomEngine must not be
// used after this call. Called before the first draw, it keeps the clock out of the seed.
void VyUtils::SeedRandom(uint32_t seed) { RandomSlot() = std::make_unique<std::mt19937>(seed); }

// The upper bound is excluded: Random(1, 4) gives 1, 2 or 3. An empty range returns min without
// drawing, so the sequence does not advance.
int VyUtils::Random(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(RandomEngine());
}

// Whole days of 86400 seconds since the start of 1970 in UTC, so the number changes at UTC
// midnight: 86399 gives 0 and 86400 gives 1.
int64_t VyUtils::GetDays(int64_t unixSeconds) { return unixSeconds / 86400; }

}  // namespace core
