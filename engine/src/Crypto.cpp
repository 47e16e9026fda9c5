#include "engine/Crypto.h"

#include <memory>
#include <vector>

#include <openssl/evp.h>

namespace engine::crypto {
namespace {

using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> Run(const EVP_CIPHER* cipher, bool encrypt, std::string_view in, std::string_view key,
                               std::string_view iv) {
    if ((int)key.size() != EVP_CIPHER_key_length(cipher)) return std::nullopt;
    int ivLen = EVP_CIPHER_iv_length(cipher);
    if (ivLen > 0 && (int)iv.size() != ivLen) return std::nullopt;
    CtxPtr ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = ivLen > 0 ? reinterpret_cast<const unsigned char*>(iv.data()) : nullptr;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
    std::vector<unsigned char> out(in.size() + (size_t)EVP_CIPHER_block_size(cipher) + 16);
    int len1 = 0, len2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &len1, reinterpret_cast<const unsigned char*>(in.data()),
                         (int)in.size()) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + len1, &len2) != 1) return std::nullopt;
    return std::string(reinterpret_cast<char*>(out.data()), (size_t)(len1 + len2));
}

}  // namespace

std::optional<std::string> AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Run(EVP_aes_128_cbc(), true, plain, key, iv);
}
std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Run(EVP_aes_128_cbc(), false, cipher, key, iv);
}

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

std::string Md5Hex(std::string_view data) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(data.data(), data.size(), md, &len, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out.push_back(hex[md[i] >> 4]);
        out.push_back(hex[md[i] & 15]);
    }
    return out;
}

static const char* kB64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(std::string_view data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    const auto* d = reinterpret_cast<const unsigned char*>(data.data());
    for (; i + 2 < data.size(); i += 3) {
        unsigned v = (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
        out.push_back(kB64[(v >> 18) & 63]);
        out.push_back(kB64[(v >> 12) & 63]);
        out.push_back(kB64[(v >> 6) & 63]);
        out.push_back(kB64[v & 63]);
    }
    if (i < data.size()) {
        unsigned v = d[i] << 16;
        if (i + 1 < data.size()) v |= d[i + 1] << 8;
        out.push_back(kB64[(v >> 18) & 63]);
        out.push_back(kB64[(v >> 12) & 63]);
        out.push_back(i + 1 < data.size() ? kB64[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // Whitespace (line breaks) is ignored; anything else outside the alphabet fails.
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        clean.push_back(c);
    }
    if (clean.size() % 4 != 0) return std::nullopt;
    auto val = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    out.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4) {
        int a = val(clean[i]), b = val(clean[i + 1]);
        if (a < 0 || b < 0) return std::nullopt;
        bool last = i + 4 == clean.size();
        char c3 = clean[i + 2], c4 = clean[i + 3];
        if (c3 == '=') {
            if (!last || c4 != '=') return std::nullopt;
            out.push_back((char)((a << 2) | (b >> 4)));
            break;
        }
        int c = val(c3);
        if (c < 0) return std::nullopt;
        if (c4 == '=') {
            if (!last) return std::nullopt;
            out.push_back((char)((a << 2) | (b >> 4)));
            out.push_back((char)(((b & 15) << 4) | (c >> 2)));
            break;
        }
        int d = val(c4);
        if (d < 0) return std::nullopt;
        out.push_back((char)((a << 2) | (b >> 4)));
        out.push_back((char)(((b & 15) << 4) | (c >> 2)));
        out.push_back((char)(((c & 3) << 6) | d));
    }
    return out;
}

}  // namespace engine::crypto
