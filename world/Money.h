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
}  // namespace Money

}  // namespace world
