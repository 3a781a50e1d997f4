#pragma once
// One row of a buff table.
namespace game {

struct AdsData {
    int Idx = 0;
    int CoolTime = 0;
    int GetValue = 0;
    int NotUseAdBuffTime = 0;
    int UseAdBuffTime = 0;
};

} // namespace game
