#pragma once
// Cryptographic primitives over OpenSSL libcrypto. Failures give nullopt.
#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

// AES-128-CBC with PKCS#7 padding; key and iv must be 16 bytes.
std::optional<std::string> AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);
// TripleDES in ECB mode with PKCS#7 padding; key of 16 or 24 bytes.
std::optional<std::string> TripleDesEcbEncrypt(std::string_view plain, std::string_view key);
std::optional<std::string> TripleDesEcbDecrypt(std::string_view cipher, std::string_view key);
// Runs the library's one-time set-up (its configuration, providers and the
// AES-128-CBC cipher) on a background thread, so the first decryption of a
// start-up does not pay for it; every function here waits for it first.
void WarmUpInBackground();
// Waits for that set-up (the engine's shutdown does, before the process ends).
void WaitForWarmUp();
// MD5 as 32 lowercase hex digits.
std::string Md5Hex(std::string_view data);
// Standard Base64 with padding; decoding rejects malformed text.
std::string Base64Encode(std::string_view data);
// The same text appended to `out` (a prefix such as a byte-order mark costs no copy).
void Base64EncodeAppend(std::string_view data, std::string& out);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine::crypto
