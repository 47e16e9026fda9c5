#include "core/config/AssetReader.h"

#include "engine/Files.h"
#include "engine/Log.h"

namespace core {

namespace {
AssetReader::Decoder& DecoderSlot() {
    static AssetReader::Decoder s_decoder;
    return s_decoder;
}
}  // namespace

void AssetReader::SetDecoder(Decoder decoder) { DecoderSlot() = std::move(decoder); }

std::string AssetReader::ReadStreamingAssetsFile(const std::string& relativePath) {
    std::string fullPath = engine::Files::AssetFile(relativePath);
    // Every read names its path. At debug level: a table read as it should
    // be is no error (the line stays for anyone tracing the reads).
    engine::Log::Debug("ReadStreamingAssetsFile: " + fullPath);

    std::string path = fullPath;
    if (path.find("://") != std::string::npos) {
        // The desktop build only knows plain folders; a file URL is read as its
        // path, any other URL cannot be fetched here.
        engine::Log::Error("StreamingAssets: " + engine::Files::AssetPath());
        const std::string prefix = "file://";
        if (path.compare(0, prefix.size(), prefix) != 0) return {};
        path = path.substr(prefix.size());
    }
    std::optional<std::string> bytes = engine::Files::ReadAll(path);
    if (!bytes) return {};
    std::string text;
    text.reserve(bytes->size());
    for (char c : *bytes)
        if (c != '\n' && c != '\r') text += c;
    return text;
}

std::optional<engine::Json> AssetReader::LoadJsonFromFileWithStreamingAssets(const std::string& relativePath, bool decode) {
    std::string text = ReadStreamingAssetsFile(relativePath);
    if (text.empty()) {
        engine::Log::Error("Json File Not found!!  Path: " + relativePath);
        return std::nullopt;
    }
    if (decode) {
        const Decoder& decoder = DecoderSlot();
        std::optional<std::string> plain = decoder ? decoder(text) : std::nullopt;
        if (!plain) {
            engine::Log::Error("Json File decode failed!!  Path: " + relativePath);
            return std::nullopt;
        }
        text = std::move(*plain);
    }
    std::optional<engine::Json> doc = engine::json::Parse(text);
    if (!doc) engine::Log::Error("Json File parse failed!!  Path: " + relativePath);
    return doc;
}

}  // namespace core
