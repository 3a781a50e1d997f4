#pragma once
// What the Hair and Cloth tables share: records by row position and the six bonus totals over
// the owned items.
#include "game/data/data_dictionary.h"
#include "game/data/i_costume_ownership.h"
#include "game/data/item_data.h"

namespace game {

template <typename Record>
class CostumeDataTable {
public:
    using IsUnlock = bool (ICostumeOwnership::*)(int) const;

    int BaseCnt = 0;
    DataDictionary<int, Record> _data;

    // Each sums one bonus over the items k = 0 .. BaseCnt-1 that the player owns.
    float GetAddAttack(const ICostumeOwnership& owned) const { return Total(owned, &ItemData::AddAttack); }
    float GetAddCriAttackk(const ICostumeOwnership& owned) const { return Total(owned, &ItemData::AddCriAttack); }
    float GetAddCriChance(const ICostumeOwnership& owned) const { return Total(owned, &ItemData::AddCriChance); }
    float GetMercenaryAddAttack(const ICostumeOwnership& owned) const {
        return Total(owned, &ItemData::MercenaryAddAttack);
    }
    float GetMercenaryAddCriAttack(const ICostumeOwnership& owned) const {
        return Total(owned, &ItemData::MercenaryAddCriAttack);
    }
    float GetMercenaryAddCriChance(const ICostumeOwnership& owned) const {
        return Total(owned, &ItemData::MercenaryAddCriChance);
    }

protected:
    explicit CostumeDataTable(IsUnlock isUnlock) : _isUnlock(isUnlock) {}

private:
    float Total(const ICostumeOwnership& owned, float ItemData::*bonus) const {
        float total = 0.0f;
        for (int k = 0; k < BaseCnt; ++k) {
            if (!(owned.*_isUnlock)(k)) continue;
            if (const Record* record = _data.Find(k)) total += record->*bonus;
        }
        return total;
    }

    IsUnlock _isUnlock;
};

} // namespace game
