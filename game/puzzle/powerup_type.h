/*
 * Lists the power-ups a player can select, with None for no selection.
 */
#pragma once
namespace game::Zentile {

enum class PowerupType : int { None = 0, DestroyCell = 1, SwapCells = 2, Scramble = 3 };

} // namespace game::Zentile
