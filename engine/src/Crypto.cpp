/*
 * Wraps OpenSSL for AES-128-CBC, TripleDES in ECB mode and MD5, and does Base64 with tables of its
 * own. Each OpenSSL operation first goes through Warm().Wait(), which joins a background set-up
 * thread if there is one and then makes sure the library is initialised. WarmUpInBackground
 * therefore only saves time and may be left out. Cipher and Base64 decoding failures come back as
 * an empty optional.
 */
#include "engine/Crypto.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace engine::crypto {
namespace {

using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The library's one-time set-up (configuration, providers, the AES-128-CBC
// implementation) run ahead on a thread of its own; every use waits for it.
// The library is set up without reading the system's OpenSSL configuration
// (the save's ciphers need none of its providers or engines: reading and
// applying it cost a fifth of the set-up) and without a clean-up at exit
// (the process's memory goes with it). Before any other call into it.
void InitLibrary() {
    static std::once_flag s_once;
    std::call_once(s_once, [] { OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_ATEXIT, nullptr); });
}

// The mutex guards m_thread and is held during the join, so two threads waiting together cannot
// both join it.
struct WarmUp {
    std::mutex m_mutex;
    std::thread m_thread;
    void Wait() {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_thread.joinable()) m_thread.join();
        // Needed when no warm-up was ever started; after the first time it does nothing.
        InitLibrary();
    }
    // Destroying a std::thread that is still joinable ends the process, so the join must happen
    // here at the latest.
    ~WarmUp() { Wait(); }
};
WarmUp& Warm() {
    static WarmUp s_warm;
    return s_warm;
}

std::optional<std::string> Run(const EVP_CIPHER* cipher, bool encrypt, std::string_view in, std::string_view key,
                               std::string_view iv) {
    Warm().Wait();
    // OpenSSL receives the key as a bare pointer and reads as many bytes as the cipher needs, so a
    // shorter key has to be refused beforehand.
    if ((int)key.size() != EVP_CIPHER_key_length(cipher)) return std::nullopt;
    int ivLen = EVP_CIPHER_iv_length(cipher);
    // ECB has no initialisation vector: its length is 0, iv is ignored and null is passed on.
    if (ivLen > 0 && (int)iv.size() != ivLen) return std::nullopt;
    CtxPtr ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = ivLen > 0 ? reinterpret_cast<const unsigned char*>(iv.data()) : nullptr;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
    // Written straight into the string the caller gets (no second copy).
    std::string out(in.size() + (size_t)EVP_CIPHER_block_size(cipher) + 16, '\0');
    // Padding is on by default, so encrypting adds 1 to a whole block of bytes: with AES, 5 bytes
    // become 16 and 16 become 32. The buffer has room for that and is cut to the real length
    // below.
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int len1 = 0, len2 = 0;
    if (EVP_CipherUpdate(ctx.get(), o, &len1, reinterpret_cast<const unsigned char*>(in.data()), (int)in.size()) != 1)
        return std::nullopt;
    // When encrypting, this writes the last padded block. When decrypting, it checks and strips
    // the padding, so a wrong key or a length that is not whole blocks usually shows up here.
    if (EVP_CipherFinal_ex(ctx.get(), o + len1, &len2) != 1) return std::nullopt;
    out.resize((size_t)(len1 + len2));
    return out;
}

}  // namespace

std::optional<std::string> AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Run(EVP_aes_128_cbc(), true, plain, key, iv);
}
std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Run(EVP_aes_128_cbc(), false, cipher, key, iv);
}

// Brings the key to the 24 bytes the cipher takes; a 24-byte key passes unchanged.
static std::string Des3Key(std::string_view key) {
    // A 16-byte key is two-key TripleDES: K1 K2 K1.
    if (key.size() == 16) return std::string(key) + std::string(key.substr(0, 8));
    return std::string(key);
}

std::optional<std::string> TripleDesEcbEncrypt(std::string_view plain, std::string_view key) {
    if (key.size() != 16 && key.size() != 24) return std::nullopt;
    return Run(EVP_des_ede3_ecb(), true, plain, Des3Key(key), {});
}
std::optional<std::string> TripleDesEcbDecrypt(std::string_view cipher, std::string_view key) {
    if (key.size() != 16 && key.size() != 24) return std::nullopt;
    return Run(EVP_des_ede3_ecb(), false, cipher, Des3Key(key), {});
}

void WarmUpInBackground() {
    WarmUp& w = Warm();
    std::lock_guard<std::mutex> lock(w.m_mutex);
    // A thread not yet joined means the warm-up is running or done, and assigning over a joinable
    // std::thread would end the process.
    if (w.m_thread.joinable()) return;
    w.m_thread = std::thread([] {
        // Calls InitLibrary directly and not Wait, since Wait would have this thread join itself.
        InitLibrary();
        const unsigned char zero[16] = {};
        if (EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new()) {
            // Only the set-up work counts: the context is freed without any data going through it,
            // and a failure is left for the real call to report.
            EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, zero, zero, 0);
            EVP_CIPHER_CTX_free(ctx);
        }
    });
}

void WaitForWarmUp() { Warm().Wait(); }

std::string Md5Hex(std::string_view data) {
    Warm().Wait();
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(data.data(), data.size(), md, &len, EVP_md5(), nullptr);
    // Each byte gives two lower-case digits, high half first, so the 16 bytes of an MD5 digest
    // make 32 characters.
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out.push_back(hex[md[i] >> 4]);
        out.push_back(hex[md[i] & 15]);
    }
    return out;
}

static const char* kB64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

namespace {
// Every 12-bit group as its two Base64 characters (8 KiB): one look-up per
// half of a three-byte group.
struct Base64Pairs {
    uint16_t m_a[4096];
    Base64Pairs() {
        for (int i = 0; i < 4096; ++i) {
            // The upper six bits pick the first character, the lower six the second. Copying them
            // as bytes keeps that order in memory whatever the machine's byte order.
            unsigned char two[2] = {(unsigned char)kB64[i >> 6], (unsigned char)kB64[i & 63]};
            std::memcpy(&m_a[i], two, 2);
        }
    }
};
const Base64Pairs& Pairs() {
    static const Base64Pairs s_pairs;
    return s_pairs;
}
}  // namespace

// Appends four characters for each started group of three bytes, so 4 bytes add 8. The data must
// not view into out, because the resize can move its buffer.
void Base64EncodeAppend(std::string_view data, std::string& out) {
    const size_t n = data.size();
    const size_t at = out.size();
    out.resize(at + (n + 2) / 3 * 4);
    auto* o = reinterpret_cast<unsigned char*>(out.data() + at);
    const auto* d = reinterpret_cast<const unsigned char*>(data.data());
    const uint16_t* pairs = Pairs().m_a;
    size_t i = 0;
    // Twelve input bytes a round: four groups written as eight pairs.
    for (; i + 12 <= n; i += 12, o += 16) {
        for (int k = 0; k < 4; ++k) {
            const unsigned char* g = d + i + 3 * k;
            // "Man" is 0x4D616E: the upper 12 bits, 1238, give "TW" and the lower 12, 366, give
            // "Fu".
            unsigned v = ((unsigned)g[0] << 16) | ((unsigned)g[1] << 8) | g[2];
            std::memcpy(o + 4 * k, &pairs[v >> 12], 2);
            std::memcpy(o + 4 * k + 2, &pairs[v & 4095], 2);
        }
    }
    for (; i + 3 <= n; i += 3, o += 4) {
        unsigned v = ((unsigned)d[i] << 16) | ((unsigned)d[i + 1] << 8) | d[i + 2];
        std::memcpy(o, &pairs[v >> 12], 2);
        std::memcpy(o + 2, &pairs[v & 4095], 2);
    }
    // One or two bytes are left over. The missing ones count as zero bits and show as "=": a lone
    // "M" becomes "TQ==".
    if (i < n) {
        unsigned v = (unsigned)d[i] << 16;
        if (i + 1 < n) v |= (unsigned)d[i + 1] << 8;
        o[0] = (unsigned char)kB64[(v >> 18) & 63];
        o[1] = (unsigned char)kB64[(v >> 12) & 63];
        o[2] = i + 1 < n ? (unsigned char)kB64[(v >> 6) & 63] : '=';
        o[3] = '=';
    }
}

std::string Base64Encode(std::string_view data) {
    std::string out;
    Base64EncodeAppend(data, out);
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // Whitespace (line breaks) is ignored; anything else outside the alphabet fails.
    static const struct Values {
        int8_t m_a[256];
        Values() {
            // -1 marks bytes outside the alphabet, and "=" is one of them, so padding leaves the
            // fast path below.
            std::memset(m_a, -1, sizeof m_a);
            for (int i = 0; i < 64; ++i) m_a[(unsigned char)kB64[i]] = (int8_t)i;
        }
    } s_val;
    // Declared out here because text views into it for the rest of the function.
    std::string clean;
    if (text.find_first_of(" \n\r\t") != std::string_view::npos) {
        clean.reserve(text.size());
        for (char c : text)
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') clean.push_back(c);
        text = clean;
    }
    // Empty text passes this test and decodes to an empty string, not to a failure.
    if (text.size() % 4 != 0) return std::nullopt;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    std::string out(n / 4 * 3, '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    size_t w = 0;
    for (size_t i = 0; i < n; i += 4) {
        int a = s_val.m_a[t[i]], b = s_val.m_a[t[i + 1]], c = s_val.m_a[t[i + 2]], d = s_val.m_a[t[i + 3]];
        // A value of -1 has its sign bit set, so the combined value is negative as soon as one of
        // the four is invalid.
        if ((a | b | c | d) >= 0) {
            o[w++] = (unsigned char)((a << 2) | (b >> 4));
            o[w++] = (unsigned char)(((b & 15) << 4) | (c >> 2));
            o[w++] = (unsigned char)(((c & 3) << 6) | d);
            continue;
        }
        // Padding, only in the last group: "xx==" or "xxx=".
        if (a < 0 || b < 0 || i + 4 != n) return std::nullopt;
        // Two characters carry one byte: in "TQ==", 19 and 16 give 76 | 1 = 77, which is "M". The
        // unused low bits of the last character are ignored.
        if (t[i + 2] == '=') {
            if (t[i + 3] != '=') return std::nullopt;
            o[w++] = (unsigned char)((a << 2) | (b >> 4));
        } else {
            if (c < 0 || t[i + 3] != '=') return std::nullopt;
            o[w++] = (unsigned char)((a << 2) | (b >> 4));
            o[w++] = (unsigned char)(((b & 15) << 4) | (c >> 2));
        }
    }
    // Cuts off the one or two bytes that padding stood in for.
    out.resize(w);
    return out;
}

}  // namespace engine::crypto
