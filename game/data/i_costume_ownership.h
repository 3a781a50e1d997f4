#pragma once
// Which costumes the player owns (the player state's unlock lists); the costume bonus totals
// read it. Positions are those of the Hair and Cloth tables.
namespace game {

class ICostumeOwnership {
public:
    virtual ~ICostumeOwnership() = default;
    virtual bool IsUnlockHair(int index) const = 0;
    virtual bool IsUnlockCloth(int index) const = 0;
};

} // namespace game
