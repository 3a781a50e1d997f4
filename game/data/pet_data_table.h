#pragma once
// Pets by Idx ("DataTable/Pet_Data_Tbl"), with the lists of grades 1, 2, 3 (the 3-, 4- and
// 5-grade lists) for the random-by-grade picks.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/status.h"
#include "game/data/data_dictionary.h"
#include "game/data/pet_data.h"

namespace game {

// A uniformly random index in [0, count) from the game's random source.
using RandomIndex = std::function<int(int count)>;

class PetDataTable {
public:
    static constexpr std::string_view ResourcePath = "DataTable/Pet_Data_Tbl";

    int BaseCnt = 0;
    DataDictionary<int, PetData> _data;
    std::vector<const PetData*> _list3Grade;
    std::vector<const PetData*> _list4Grade;
    std::vector<const PetData*> _list5Grade;

    engine::Status ReadScriptData();
    const PetData* GetPetData(int idx) const { return _data.Find(idx); }
    // A member of the grade list chosen by `randomIndex`; nullptr when the list is empty.
    const PetData* GetRand3Grade(const RandomIndex& randomIndex) const { return PickFrom(_list3Grade, randomIndex); }
    const PetData* GetRand4Grade(const RandomIndex& randomIndex) const { return PickFrom(_list4Grade, randomIndex); }
    const PetData* GetRand5Grade(const RandomIndex& randomIndex) const { return PickFrom(_list5Grade, randomIndex); }

private:
    static const PetData* PickFrom(const std::vector<const PetData*>& list, const RandomIndex& randomIndex);
};

} // namespace game
