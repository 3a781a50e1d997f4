#pragma once
// The bingo reward of one bingo reset level.
namespace game {

struct BingoRewardData {
    int Idx = 0;           // the bingo reset level
    int GetNeedCount = 0;  // bingo points needed at that level
    int GetCount = 0;
};

} // namespace game
