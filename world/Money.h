#pragma once
// Coin changes of the map go through the money accounts when they exist (the
// running game); plain objects in tests change the planet directly.
#include <string>

namespace world {

class Planet;

namespace Money {
double GetCoin(int planetId);
void SetCoin(int planetId, double value);
void IncCoin(int planetId, double amount);
// The message box of the running game (kind none, 1 s); logged always.
void ShowMsg(int textId, const std::string& text);
// Plays an effect of the full-screen effect layer (window 15) for a time;
// nothing when the layer is not there (headless rules tests).
void PlayUIEffect(int effectType, float seconds);
// The sound of a track or planet being opened.
void PlayUnlockSound();
}  // namespace Money

}  // namespace world
