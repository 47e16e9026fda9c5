#pragma once
// File, crypto, time and random helpers shared by the saved records and the
// save-file controller.
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "core/services/DateTime.h"
#include "engine/Json.h"

namespace core {

class VyUtils {
public:
    // The 16-character save key, also used as the initialisation vector. It
    // comes from the build (LOOPLINE_ENCODE_KEY); never log or show it.
    static const std::string ENCODE_KEY;

    // AES-128-CBC, PKCS#7, key and IV both the key's bytes; Base64 on one line.
    // nullopt when the key is not 16 bytes or the text cannot be decrypted.
    static std::optional<std::string> AESEncrypt(const std::string& text, const std::string& key);
    static std::optional<std::string> AESDecrypt(const std::string& base64, const std::string& key);

    // Writes the compact JSON text (encrypted when `encode`), UTF-8 with a
    // byte-order mark, replacing the file atomically. False when the document
    // is missing (null) or empty, or when encryption or the write failed.
    static bool SaveJsonToFile(const engine::Json& document, const std::string& path, bool encode);
    // The same, keeping the replaced file as `previous` (see
    // Files::WriteAllAtomicKeepingPrevious; a failed move is described in
    // `previousError` and the save goes on).
    static bool SaveJsonToFile(const engine::Json& document, const std::string& path, bool encode,
                               const std::string& previous, std::string* previousError);
    // The write step of SaveJsonToFile for a document already turned into
    // its compact JSON text (safe to call from any thread). A failed write is
    // logged with its cause ("Save Write Error: PATH: CAUSE"), or, when
    // `writeError` is given, only described there for the caller to report.
    static bool SaveTextToFile(std::string text, const std::string& path, bool encode, const std::string& previous,
                               std::string* previousError, std::string* writeError = nullptr);
    // Reads a file written by SaveJsonToFile (or a plain JSON file with
    // `decode` false). nullopt, with the error logged, when it is missing or
    // cannot be read, decoded or parsed.
    // With `repairNonFinite`, a text that does not parse only because some
    // values are no finite number (NaN, Infinity, 1e400) is read with those
    // values replaced (engine::json::ReplaceNonFiniteNumbers: each by null, so
    // the field keeps its default), one warning naming each key.
    static std::optional<engine::Json> LoadJsonFromFile(const std::string& path, bool decode,
                                                        bool repairNonFinite = false);

    // Asset folder readers (tables, texts, the default save).
    static std::string ReadStreamingAssetsFile(const std::string& relativePath);
    static std::optional<engine::Json> LoadJsonFromFileWithStreamingAssets(const std::string& relativePath,
                                                                            bool decode);
    // Lets encoded asset files be decrypted with the save key.
    static void InstallAssetDecoder();

    // Unix seconds <-> local date and time in the device's time zone.
    static DateTime Timestamp2DateTime(int64_t unixSeconds);
    // Truncated toward zero to whole seconds.
    static int64_t DateTime2Timestamp(const DateTime& local);

    // While one lives on a thread, DateTime2Timestamp there answers the last
    // few date-times it converted from memory. Writing a save converts the
    // same moments again and again (most records hold the never-used earliest
    // date), and every conversion asks the time zone twice. Scopes nest.
    class TimestampMemoScope {
    public:
        TimestampMemoScope();
        ~TimestampMemoScope();
        TimestampMemoScope(const TimestampMemoScope&) = delete;
        TimestampMemoScope& operator=(const TimestampMemoScope&) = delete;

    private:
        friend class VyUtils;
        static constexpr int kSize = 4;
        int64_t m_lstLocalMs[kSize] = {};
        int64_t m_lstStamp[kSize] = {};
        int m_nCount = 0;
        int m_nNext = 0;  // the slot the next new date-time takes
        TimestampMemoScope* m_pOuter = nullptr;
    };
    // A JSON integer (32 or 64 bits) as Unix seconds; any other kind gives 0.
    static int64_t JsonData2Timestamp(const engine::Json& value);
    static DateTime JsonData2DateTime(const engine::Json& value);

    // Uniform integer in [min, max) from one generator shared by the process
    // (created on first use). `min` when the range is empty.
    static int Random(int min, int max);
    static std::mt19937& RandomEngine();
    // Re-seeds the shared generator (tests and replays).
    static void SeedRandom(uint32_t seed);

    // Day number of a Unix moment: seconds / 86400.
    static int64_t GetDays(int64_t unixSeconds);

    // The UTF-8 byte-order mark written in front of every save file.
    static constexpr const char* BOM = "\xEF\xBB\xBF";
};

}  // namespace core
