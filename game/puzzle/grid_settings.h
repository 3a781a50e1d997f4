#pragma once
// The puzzle grid's settings as the scene sets them, and the ranges every edit is held to.
namespace game::Zentile {

struct GridSettings {
    int rowCount = 7;
    int columnCount = 6;
    int minValueRandom = 0;
    int maxValueRandom = 2;
    int distanceBetweenMinAndMax = 3;
    int minCellMustCombine = 3;
    float itemScale = 0.8f;
    float spaceBetweenItems = 0.1f;
    float powerUpFrequency = 0.01f;
    bool minimizeItemDragged = true;
    float scaleProportion = 1.5f;
    float itemMovementSpeed = 10;
    float scrambleLockTime = 2;
    float levelUpScaleIndex = 1.4f;
    float levelUpTime = 0.7f;
    bool isAllowHint = false;
    int waitingTimeSecondToHint = 5;
    float delayTimeDoAnim = 0.1f;
    int numberTimesDoAnim = 2;

    static constexpr int kMinSide = 2;
    static constexpr int kMaxSide = 16;

    // Brings every value into its range. `levelCount` (the level list's length) caps the spawn
    // range so a spawned tile always has level data and room to merge at least once.
    void Validate(int levelCount);

    float PosIndex() const { return itemScale + spaceBetweenItems; }
    bool operator==(const GridSettings&) const = default;
};

} // namespace game::Zentile
