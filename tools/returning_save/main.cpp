// Writes a returning player's save into a data folder: the default save of a
// new game whose guide record says every tutorial is done, encrypted as the
// game writes it. A scripted run on that folder plays without the first-play
// tutorial, the way a player who has been through it does.
//   returning_save DATA_DIR [ASSETS_DIR]
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "harness/Harness.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: returning_save DATA_DIR [ASSETS_DIR]\n");
        return 2;
    }
    std::string dir = argv[1], assets = argc == 3 ? argv[2] : LOOPLINE_ASSET_DIR;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (std::filesystem::exists(std::filesystem::path(dir) / "vy.d0", ec)) {
        std::fprintf(stderr, "returning_save: %s holds a save already; nothing written\n", dir.c_str());
        return 1;
    }
    engine::Log::SetConsoleEnabled(false);
    if (!testing_support::WriteReturningPlayerSave(dir, assets)) {
        std::fprintf(stderr, "returning_save: cannot write the save into %s\n", dir.c_str());
        return 1;
    }
    std::printf("%s/vy.d0\n", dir.c_str());
    return 0;
}
