// Measures the two ways of turning the art into textures, on this machine:
// decoding the committed PNGs, or rasterising the SVG sources at run time
// through SDL_image's built-in SVG loader. Prints milliseconds per set.
//   measure SVG_DIR PNG_DIR OUT_DIR
// writes OUT_DIR/background_svg.png (a 1080 x 1920 background rasterised by
// SDL_image) for comparing with the rsvg-convert rendering.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

static std::vector<std::string> Files(const std::string& dir, const std::string& ext) {
    std::vector<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

static double LoadAll(const std::vector<std::string>& files, bool svg, size_t& failed) {
    auto t0 = std::chrono::steady_clock::now();
    for (auto& f : files) {
        SDL_RWops* rw = SDL_RWFromFile(f.c_str(), "rb");
        SDL_Surface* s = rw ? (svg ? IMG_LoadSVG_RW(rw) : IMG_LoadPNG_RW(rw)) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!s) ++failed;
        else SDL_FreeSurface(s);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    auto svgs = Files(argv[1], ".svg");
    auto pngs = Files(argv[2], ".png");
    for (const char* sub : {"", "AutomobileSprite/11", "Scene"}) {
        std::vector<std::string> s, p;
        for (auto& f : svgs) if (f.find(std::string(argv[1]) + "/" + sub) == 0) s.push_back(f);
        for (auto& f : pngs) if (f.find(std::string(argv[2]) + "/" + sub) == 0) p.push_back(f);
        size_t fs = 0, fp = 0;
        double ts = LoadAll(s, true, fs), tp = LoadAll(p, false, fp);
        std::printf("%-22s svg %4zu files %8.1f ms (%zu failed)   png %4zu files %8.1f ms (%zu failed)\n",
                    *sub ? sub : "(all)", s.size(), ts, fs, p.size(), tp, fp);
    }
    std::string bg = std::string(argv[1]) + "/Scene/11.svg";
    SDL_RWops* rw = SDL_RWFromFile(bg.c_str(), "rb");
    if (SDL_Surface* s = rw ? IMG_LoadSVG_RW(rw) : nullptr) {
        IMG_SavePNG(s, (std::string(argv[3]) + "/background_svg.png").c_str());
        SDL_FreeSurface(s);
    }
    if (rw) SDL_RWclose(rw);
    std::string car = std::string(argv[1]) + "/AutomobileSprite/11/auto_0_30.svg";
    rw = SDL_RWFromFile(car.c_str(), "rb");
    if (SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, 512, 512) : nullptr) {
        IMG_SavePNG(s, (std::string(argv[3]) + "/vehicle_svg.png").c_str());
        SDL_FreeSurface(s);
    }
    if (rw) SDL_RWclose(rw);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
