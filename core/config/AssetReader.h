#pragma once
// Reading of the read-only asset folder (tables, texts, the default save).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace core {

class AssetReader {
public:
    // Decrypts an encoded asset text; nullopt when it cannot.
    using Decoder = std::function<std::optional<std::string>(const std::string&)>;

    // The raw text of an asset file with its line breaks dropped (lines are
    // joined with nothing between them). Empty when the file cannot be read.
    static std::string ReadStreamingAssetsFile(const std::string& relativePath);

    // Reads an asset file and parses it; nullopt when the file is missing or
    // empty ("Json File Not found!!  Path: <relative>"), cannot be decoded or
    // is no valid JSON ("Json File parse failed!!  Path: <relative>").
    static std::optional<engine::Json> LoadJsonFromFileWithStreamingAssets(const std::string& relativePath, bool decode);

    // The decryption used when `decode` is set (the save key's AES).
    static void SetDecoder(Decoder decoder);

    // Reads and parses these asset files (plain JSON, not decoded) on up to
    // `threads` worker threads, starting at once. The next
    // LoadJsonFromFileWithStreamingAssets of each (undecoded, same asset
    // folder) takes the parsed document instead of reading the file again,
    // waiting for it if need be, and logs exactly what a read would log. A
    // start-up does this while the engine starts, so the tables are parsed
    // by the time the main scene asks for them.
    static void Prefetch(const std::vector<std::string>& relativePaths, int threads);
    // Waits for the workers and forgets what was read and not yet taken.
    static void DropPrefetched();
};

}  // namespace core
