// The committed vehicle pictures: every image track has a line of its own, so
// no picture of one image track is a byte-for-byte copy of another track's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(VehiclePictures, NoTwoImageTracksShareAPicture) {
    fs::path root = fs::path(LOOPLINE_ASSET_DIR) / "Res" / "AutomobileSprite";
    ASSERT_TRUE(fs::is_directory(root)) << root;
    std::map<std::string, std::string> owner;  // picture bytes -> "track/file" that has them
    std::set<std::string> tracks;
    int pictures = 0;
    for (const auto& dir : fs::directory_iterator(root)) {
        if (!dir.is_directory()) continue;
        std::string track = dir.path().filename().string();
        tracks.insert(track);
        for (const auto& f : fs::directory_iterator(dir.path())) {
            if (f.path().extension() != ".png") continue;
            std::string bytes = ReadAll(f.path());
            ASSERT_FALSE(bytes.empty()) << f.path();
            ++pictures;
            std::string here = track + "/" + f.path().filename().string();
            auto [it, fresh] = owner.emplace(bytes, here);
            if (!fresh) {
                std::string other = it->second.substr(0, it->second.find('/'));
                EXPECT_EQ(other, track) << here << " is a copy of " << it->second;
            }
        }
    }
    // The first planet's six image tracks, each with its parked and running pictures.
    for (const char* t : {"11", "12", "13", "14", "15", "16"}) EXPECT_TRUE(tracks.count(t)) << t;
    EXPECT_GE(pictures, 6 * 2 * 40);
}

}  // namespace
