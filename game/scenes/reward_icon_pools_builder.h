#pragma once
// Scene data of the reward icon bursts: a pool of inactive icons on each counter of the
// currency bar (gold, gems, weapon boxes) and the counter icon's pulse as each icon arrives.
// The icons fly in the world space of the canvas, so the canvas that holds the bar must be
// drawn by the battlefield's camera (ScreenSpaceCamera) for the reward point to line up.
namespace game {

class GemIconPool;
class GoldIconPool;
class UIGoods;
class WeaponPool;

class RewardIconPoolsBuilder {
public:
    static constexpr int kGoldIcons = 24;   // a boss kill's 16 with room for an overlapping burst
    static constexpr int kGemIcons = 16;
    static constexpr int kWeaponBoxIcons = 10;

    struct Pools {
        GoldIconPool* gold = nullptr;
        GemIconPool* gem = nullptr;
        WeaponPool* weaponBox = nullptr;
    };
    static Pools Build(UIGoods& bar);
};

} // namespace game
