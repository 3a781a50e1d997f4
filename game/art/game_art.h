#pragma once
// Registers every art generator of the game with the engine's sprite provider. Call once at
// start-up (and again after SpriteProvider::ClearRegistry in tests).
namespace game {

void RegisterGameArt();

} // namespace game
