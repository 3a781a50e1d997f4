/*
 * Numbers the entries of EffectManager's _listEffect. The manager casts a value straight to an
 * index, so the order here must match that list.
 */
#pragma once
// The one-shot effects of the effect service, by index into its template list.
#include <cstdint>

namespace game {

enum class EffectState : std::int32_t {
    GetRice = 0,
    Explosion = 1,
    LightingBall = 2,
    LightingHit = 3,
    ThunderBolt = 4,
    // The WEAPON values run without gaps, so number n sits at index 5 + n: WEAPON10 is 15 and
    // WEAPON27 is 32.
    WEAPON00 = 5,
    WEAPON01 = 6,
    WEAPON02 = 7,
    WEAPON03 = 8,
    WEAPON04 = 9,
    WEAPON05 = 10,
    WEAPON06 = 11,
    WEAPON07 = 12,
    WEAPON08 = 13,
    WEAPON09 = 14,
    WEAPON10 = 15,
    WEAPON11 = 16,
    WEAPON12 = 17,
    WEAPON13 = 18,
    WEAPON14 = 19,
    WEAPON15 = 20,
    WEAPON16 = 21,
    WEAPON17 = 22,
    WEAPON18 = 23,
    WEAPON19 = 24,
    WEAPON20 = 25,
    WEAPON21 = 26,
    WEAPON22 = 27,
    WEAPON23 = 28,
    WEAPON24 = 29,
    WEAPON25 = 30,
    WEAPON26 = 31,
    WEAPON27 = 32,
    GET_COIN = 33,
    CRUSH_MON = 34,
    Main_Monster_Get_Coin = 35,
};

} // namespace game
