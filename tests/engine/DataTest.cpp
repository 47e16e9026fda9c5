// JSON helpers, crypto, files and preferences.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "harness/Harness.h"

using namespace engine;

TEST(JsonTest, StrictKindsAndCompactWriting) {
    auto doc = json::Parse("\xEF\xBB\xBF{\"i\":3,\"r\":3.0,\"e\":1e2,\"s\":\"x\",\"big\":99999999999}");
    ASSERT_TRUE(doc);
    int i = 0;
    double d = 0;
    EXPECT_TRUE(json::ReadInt(*doc, "i", i));
    EXPECT_FALSE(json::ReadInt(*doc, "r", i)) << "a real is no integer";
    EXPECT_FALSE(json::ReadDouble(*doc, "i", d)) << "an integer is no real";
    EXPECT_TRUE(json::ReadDouble(*doc, "e", d));
    EXPECT_EQ(d, 100.0);
    EXPECT_FALSE(json::ReadInt(*doc, "big", i)) << "out of int range";
    EXPECT_FALSE(json::ReadInt(*doc, "missing", i));
    EXPECT_FALSE(json::Parse("{broken").has_value());

    Json out = Json::object();
    out["b"] = 2.0;
    out["a"] = "\xE6\x97\xA5";  // non-ASCII
    out["n"] = 7;
    EXPECT_EQ(json::Dump(out), "{\"b\":2.0,\"a\":\"\\u65e5\",\"n\":7}");
}

// Nesting past the limit is refused before any value is built; brackets
// inside strings do not count.
TEST(JsonTest, DeepNestingIsRefused) {
    auto nested = [](int depth, const std::string& open, const std::string& close) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += open;
        for (int i = 0; i < depth; ++i) s += close;
        return s;
    };
    EXPECT_TRUE(json::Parse(nested(json::kMaxDepth, "[", "]")));
    EXPECT_FALSE(json::Parse(nested(json::kMaxDepth + 1, "[", "]")));
    EXPECT_FALSE(json::Parse("{\"a\":" + nested(json::kMaxDepth, "[", "]") + "}"));
    EXPECT_FALSE(json::Parse(std::string(100000, '[')));
    EXPECT_FALSE(json::Parse(nested(100000, "{\"k\":", "}")));
    // Brackets and escaped quotes inside strings are text, not nesting.
    std::string inString = "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]";
    auto doc = json::Parse(inString);
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)[0].get<std::string>().size(), 2001u);
}

TEST(CryptoTest, AesCbcAndBase64MatchKnownVectors) {
    // AES-128-CBC with PKCS#7; key used as IV.
    std::string key = "0123456789abcdef";
    auto enc = crypto::AesCbcEncrypt("hello", key, key);
    ASSERT_TRUE(enc);
    EXPECT_EQ(enc->size(), 16u);
    auto dec = crypto::AesCbcDecrypt(*enc, key, key);
    ASSERT_TRUE(dec);
    EXPECT_EQ(*dec, "hello");
    EXPECT_FALSE(crypto::AesCbcDecrypt("short", key, key));
    EXPECT_FALSE(crypto::AesCbcEncrypt("x", "badkey", "badkey"));
    EXPECT_EQ(crypto::Base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(crypto::Base64Encode("fo"), "Zm8=");
    EXPECT_EQ(*crypto::Base64Decode("Zm8="), "fo");
    EXPECT_FALSE(crypto::Base64Decode("Zm8"));
    EXPECT_FALSE(crypto::Base64Decode("Z!8="));
    EXPECT_EQ(crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    auto des = crypto::TripleDesEcbEncrypt("data", "0123456789abcdef01234567");
    ASSERT_TRUE(des);
    EXPECT_EQ(*crypto::TripleDesEcbDecrypt(*des, "0123456789abcdef01234567"), "data");
}

// The bulk encoder and the table decoder against a plain bit-by-bit
// reference, for every length around the twelve-byte rounds and the padding.
TEST(CryptoTest, Base64MatchesABitByBitReferenceAtEveryLength) {
    const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    auto reference = [&](const std::string& in) {
        std::string out;
        unsigned acc = 0;
        int bits = 0;
        for (unsigned char c : in) {
            acc = (acc << 8) | c;
            bits += 8;
            while (bits >= 6) out.push_back(abc[(acc >> (bits -= 6)) & 63]);
        }
        if (bits > 0) out.push_back(abc[(acc << (6 - bits)) & 63]);
        while (out.size() % 4) out.push_back('=');
        return out;
    };
    std::string data;
    uint32_t x = 12345;
    for (size_t len = 0; len <= 100; ++len) {
        const std::string enc = crypto::Base64Encode(data);
        ASSERT_EQ(enc, reference(data)) << len;
        std::string appended = "\xEF\xBB\xBF";
        crypto::Base64EncodeAppend(data, appended);
        EXPECT_EQ(appended, "\xEF\xBB\xBF" + enc);
        std::optional<std::string> dec = crypto::Base64Decode(enc);
        ASSERT_TRUE(dec) << len;
        EXPECT_EQ(*dec, data) << len;
        x = x * 1664525u + 1013904223u;
        data.push_back((char)(x >> 24));
    }
    // Line breaks are skipped; padding only at the very end, in its two forms.
    EXPECT_EQ(crypto::Base64Decode("Zm9v\r\nYmFy\n").value_or("?"), "foobar");
    for (const char* bad : {"Zm8", "Z!8=", "Zm==Zm8=", "Z===", "Zm=v", "=m8=", "Zm8=Zm8=", "Zm9vYmF\x80"})
        EXPECT_FALSE(crypto::Base64Decode(bad)) << bad;
}

TEST(FilesTest, AtomicWriteCopyDelete) {
    testing_support::TempDir dir;
    std::string a = dir.File("a.txt"), b = dir.File("b.txt");
    EXPECT_FALSE(Files::Exists(a));
    EXPECT_TRUE(Files::WriteAllAtomic(a, "one"));
    EXPECT_TRUE(Files::WriteAllAtomic(a, "two"));
    EXPECT_EQ(*Files::ReadAll(a), "two");
    EXPECT_TRUE(Files::Copy(a, b));
    EXPECT_EQ(*Files::ReadAll(b), "two");
    EXPECT_TRUE(Files::Delete(a));
    EXPECT_FALSE(Files::Exists(a));
    EXPECT_FALSE(Files::ReadAll(a));
    EXPECT_FALSE(Files::WriteAllAtomic(dir.File("no/such/folder/x"), "x")) << "failure is reported";
    EXPECT_EQ(Files::Join("/d", "/vy.d0"), "/d/vy.d0");
}

// The file at the path exists at every moment of a write that keeps the old
// one (a process killed at any instant leaves a main file), and afterwards
// the previous file holds exactly the bytes replaced. A watcher looks for a
// gap while the writes go on.
TEST(FilesTest, KeepingThePreviousFileNeverLeavesThePathMissing) {
    testing_support::TempDir dir;
    const std::string main = dir.File("vy.d0"), previous = dir.File("vy.d1");
    ASSERT_TRUE(Files::WriteAllAtomic(main, "0"));
    std::atomic<bool> done{false};
    std::atomic<int> missing{0}, looks{0};
    std::thread watcher([&] {
        while (!done) {
            if (::access(main.c_str(), F_OK) != 0) ++missing;
            ++looks;
        }
    });
    std::string error;
    for (int i = 1; i <= 400; ++i) {
        std::string previousError;
        ASSERT_TRUE(Files::WriteAllAtomicKeepingPrevious(main, std::to_string(i), previous, &previousError, &error))
            << error;
        EXPECT_EQ(previousError, "");
        if (i % 100 == 0) EXPECT_EQ(*Files::ReadAll(previous), std::to_string(i - 1));
    }
    done = true;
    watcher.join();
    EXPECT_GT(looks.load(), 0);
    EXPECT_EQ(missing.load(), 0) << "the main file was missing " << missing.load() << " times";
    EXPECT_EQ(*Files::ReadAll(main), "400");
    EXPECT_EQ(*Files::ReadAll(previous), "399");
    // A failed write names its cause and leaves both files as they were.
    ASSERT_TRUE(Files::Delete(main));
    ASSERT_EQ(::mkdir(main.c_str(), 0700), 0);
    EXPECT_FALSE(Files::WriteAllAtomicKeepingPrevious(main, "x", previous, nullptr, &error));
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
    EXPECT_EQ(*Files::ReadAll(previous), "399");
    EXPECT_FALSE(Files::WriteAllAtomic(dir.File("no/such/folder/x"), "x", &error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    ::rmdir(main.c_str());
}

// Only temporary files of the atomic writer's own pattern go, and not those of
// a process that is still running.
TEST(FilesTest, StaleTempFilesAreRemovedAndNothingElse) {
    testing_support::TempDir dir;
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // its pid is now free: its files are stale
    const std::string dead = std::to_string(child), live = std::to_string(::getppid());
    const std::vector<std::string> stale = {".vy.d0.tmp" + dead + "_1", ".vy.d1.tmp" + dead + "_17",
                                            ".prefs.json.tmp" + dead + "_3"};
    const std::vector<std::string> kept = {"vy.d0", ".vy.d0.tmp", "vy.d0.tmp" + dead + "_1", ".vy.d0.tmp" + dead + "_",
                                           ".vy.d0.tmp" + dead + "_1x", ".vy.d0.tmp_1", ".vy.d0.tmp" + live + "_2",
                                           "notes.txt"};
    for (const auto& n : stale) ASSERT_TRUE(Files::WriteAllAtomic(dir.File(n), "x"));
    for (const auto& n : kept) ASSERT_TRUE(Files::WriteAllAtomic(dir.File(n), "x"));
    EXPECT_EQ(Files::RemoveStaleTempFiles(dir.Path()), 3);
    for (const auto& n : stale) EXPECT_FALSE(Files::Exists(dir.File(n))) << n;
    for (const auto& n : kept) EXPECT_TRUE(Files::Exists(dir.File(n))) << n;
    EXPECT_EQ(Files::RemoveStaleTempFiles(dir.File("no-such-folder")), 0);
}

TEST(PreferencesTest, KeepsTextsAndIntegersAcrossReloads) {
    testing_support::TempDir dir;
    Files::SetPersistentDataPath(dir.Path());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("set_music", 1), 1);
    Preferences::SetInt("set_music", 0);
    Preferences::SetString("set_language", "ja");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("set_music", 1), 0);
    EXPECT_EQ(Preferences::GetString("set_language"), "ja");
    EXPECT_TRUE(Preferences::HasKey("set_language"));
    Preferences::DeleteKey("set_language");
    EXPECT_FALSE(Preferences::HasKey("set_language"));
    Files::WriteAllAtomic(Preferences::FilePath(), "garbage");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("set_music", 5), 5) << "an unreadable file starts empty";
    Preferences::Reload();
}

// A preferences file nested far too deep reads as unreadable: defaults and one
// logged error, and the next write replaces it with a sound file.
TEST(PreferencesTest, DeeplyNestedFileStartsFromDefaults) {
    testing_support::TempDir dir;
    Files::SetPersistentDataPath(dir.Path());
    ASSERT_TRUE(Files::WriteAllAtomic(Preferences::FilePath(), "{\"dev\":" + std::string(100000, '[')));
    Preferences::Reload();
    LogCapture log;
    EXPECT_EQ(Preferences::GetInt("set_music", 1), 1);
    EXPECT_EQ(Preferences::GetString("set_language", "en"), "en");
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    Preferences::SetInt("set_music", 0);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("set_music", 1), 0);
    Preferences::Reload();
}
