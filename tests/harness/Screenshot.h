#pragma once
// A screenshot read back for checks of what it shows: pixels in canvas
// coordinates (origin lower left, 1080 x 1920), counts of the colours that
// cover a rect, and how much of a rect changed between two pictures.
#include <string>

#include "engine/Math.h"

struct SDL_Surface;

namespace testing_support {

class Screenshot {
public:
    explicit Screenshot(const std::string& path);
    ~Screenshot();
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    // Read, and of the design canvas's size.
    bool Ok() const;
    // Distinct colours (4 bits a channel) that each cover at least `minShare`
    // of the rect: 1 for a flat area, 2 or more where text or a picture is.
    int Colours(engine::Rect r, double minShare = 0.005) const;
    // Mean brightness (0 to 255, the mean of the three channels) of the rect.
    double Brightness(engine::Rect r) const;
    // Pixels of the rect within `tolerance` (per channel) of a colour 0xRRGGBB.
    int CountNear(engine::Rect r, unsigned rgb, int tolerance) const;
    // Share of the rect's pixels that differ from the other picture.
    double ChangedShare(const Screenshot& other, engine::Rect r) const;

private:
    unsigned Pixel(int x, int y) const;  // canvas pixel as 0xRRGGBB
    SDL_Surface* m_pSurface = nullptr;
};

}  // namespace testing_support
