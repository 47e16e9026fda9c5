#pragma once
// Money, clock and message helpers of the shop and the energy locks: they go
// through the money accounts and the message centre of the running game and
// fall back to the player record (rules tests without a scene).
#include <string>

#include "core/services/DateTime.h"

namespace field::ShopMoney {

int CurPlanetId();
double GetCoin(int planetId);
void DecCoin(int planetId, double amount);
int GetCash();
void SetCash(int value);
// The game clock (local date and time).
core::DateTime Now();
// A one-second toast of a text id.
void Toast(int textId);
// The message-box event with the text of an id (kind none, 1 s).
void MsgBox(int textId);

}  // namespace field::ShopMoney
