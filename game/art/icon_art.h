#pragma once
// 96 x 96 icons: currencies (gold coin, gem, weapon box), buffs, marks (lock, star, check,
// notice), the side buttons (settings, quests, mail, boss, puzzle, shop, gift, ad, speed), the
// settings switches, the puzzle power-ups, the five bottom-menu tabs and the enchant kinds
// ("Enchant/Icon/{kind}": the page's colour, the stat's symbol). Also answers the
// battle scene's buff paths "UI/Buff/{BuffGold|BuffExp|BuffSpeed}".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace game::IconArt {

std::optional<engine::SpriteArt> Draw(std::string_view path);
// Every path drawn here, sorted (the buff aliases left out: they repeat the buff icons).
std::vector<std::string> Paths();
void Register();

} // namespace game::IconArt
