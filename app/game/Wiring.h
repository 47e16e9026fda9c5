#pragma once
// The one place that knows every library: installs each library's answer to
// the seams of the libraries below it (engine/Seam.h) and subscribes the
// listeners that live above the events they hear. Called when the game's
// scenes are registered; undone when the engine shuts down (and by
// Disconnect), so tests can install their own.
namespace game {

void ConnectLayers();
void DisconnectLayers();

}  // namespace game
