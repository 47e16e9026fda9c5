// The alpha channel of a picture, read from its PNG for point queries (what
// the run report needs to tell whether an image covers a text). Drawing never
// goes through here: the backend keeps its own pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "Pictures.h"

namespace engine {
namespace {

struct AlphaPlane {
    int m_nW = 0, m_nH = 0;
    std::vector<unsigned char> m_lstAlpha;  // rows from the top, as in the file
};

std::map<std::string, std::shared_ptr<AlphaPlane>>& Planes() {
    static std::map<std::string, std::shared_ptr<AlphaPlane>> s;
    static bool s_bHook = false;
    if (!s_bHook) {
        s_bHook = true;
        Engine::AddShutdownHook([] { Planes().clear(); });
    }
    return s;
}

std::shared_ptr<AlphaPlane> Load(const std::string& file) {
    auto plane = std::make_shared<AlphaPlane>();
    SDL_Surface* surf = LoadPictureFile(file.c_str());
    if (!surf) return plane;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surf);
    if (!argb) return plane;
    plane->m_nW = argb->w;
    plane->m_nH = argb->h;
    plane->m_lstAlpha.resize((size_t)argb->w * (size_t)argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + (size_t)y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) plane->m_lstAlpha[(size_t)y * argb->w + x] = (unsigned char)(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return plane;
}

}  // namespace

float Resources::AlphaAt(const Sprite& sprite, Vec2 uv) {
    if (!(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1)) return 0;
    if (sprite.IsPlaceholder()) return 1;
    auto& planes = Planes();
    auto it = planes.find(sprite.m_strFile);
    if (it == planes.end()) it = planes.emplace(sprite.m_strFile, Load(sprite.m_strFile)).first;
    const AlphaPlane& p = *it->second;
    if (p.m_nW <= 0 || p.m_nH <= 0) return 1;  // unreadable: drawn as a placeholder box
    int x = std::min(p.m_nW - 1, std::max(0, (int)std::floor(uv.x * p.m_nW)));
    int y = std::min(p.m_nH - 1, std::max(0, (int)std::floor((1 - uv.y) * p.m_nH)));
    return p.m_lstAlpha[(size_t)y * p.m_nW + x] / 255.0f;
}

}  // namespace engine
