/*
 * Brings the grid settings into range in place, in an order that matters: sides come before the
 * chain minimum, which the cell count caps, and the spawn minimum comes before the maximum derived
 * from it.
 */
#include "game/puzzle/grid_settings.h"

#include <algorithm>

namespace game::Zentile {

void GridSettings::Validate(int levelCount) {
    rowCount = std::clamp(rowCount, kMinSide, kMaxSide);
    columnCount = std::clamp(columnCount, kMinSide, kMaxSide);
    distanceBetweenMinAndMax = std::max(1, distanceBetweenMinAndMax);
    if (minValueRandom < 0) {
        minValueRandom = 0;
        maxValueRandom = 1;
    }
    // Spawned levels stay below the top level, which cannot merge further.
    const int highestSpawn = std::max(1, levelCount - 2);
    // With 8 levels highestSpawn is 6, so 9 to 12 at distance 3 becomes 5 to 8, then 5 to 6.
    minValueRandom = std::min(minValueRandom, highestSpawn - 1);
    maxValueRandom = std::clamp(maxValueRandom, minValueRandom + 1, minValueRandom + distanceBetweenMinAndMax);
    maxValueRandom = std::min(maxValueRandom, highestSpawn);
    minCellMustCombine = std::clamp(minCellMustCombine, 2, std::min(8, rowCount * columnCount));
    waitingTimeSecondToHint = std::max(1, waitingTimeSecondToHint);
    if (delayTimeDoAnim <= 0) delayTimeDoAnim = 0.5f;
    numberTimesDoAnim = std::max(1, numberTimesDoAnim);
}

} // namespace game::Zentile
