/*
 * Keeps the default button rule here, sparing GuideSeam.h the HUD header.
 */
#include "core/seams/GuideSeam.h"

#include "core/ui/UIHud.h"

namespace core {

bool GuideSeam::IsViewOpened(const std::string& functionBtn) { return HudButtons::IsOpenByTable(functionBtn); }

}  // namespace core
