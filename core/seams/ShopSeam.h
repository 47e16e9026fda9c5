#pragma once
// What the core asks of the cash shop (monetization): its window opened at a
// group, by the HUD's shop and recharge buttons and by the item bag's and the
// science tree's shop buttons, all through core::HudButtons::OpenShop (which
// says "coming soon" while the window is a stand-in). Declared here,
// implemented by the monetization library, installed by the executable (see
// engine/Seam.h). Every body below is what happens while no shop exists.
#include "engine/Seam.h"

namespace core {

class UIBase;

class ShopSeam {
public:
    // Groups the shop opens at.
    static constexpr int GROUP_DEFAULT = 1;
    static constexpr int GROUP_CASH = 201;
    static constexpr int GROUP_ITEMS = 301;
    static constexpr int GROUP_SKILL = 501;

    virtual ~ShopSeam() = default;

    // Opens the shop window at a group, scrolling there at once when
    // isForceScroll; false when the window is not the shop's own (the caller
    // opens it plainly).
    virtual bool OpenShopWindow(UIBase& window, int group, bool isForceScroll) { return false; }
};

inline ShopSeam& Shop() { return engine::Seam<ShopSeam>::Get(); }

}  // namespace core
