#pragma once
// Pets by Idx ("DataTable/Pet_Data_Tbl"), with the lists of grades 1, 2, 3 (the 3-, 4- and
// 5-grade lists) for the random-by-grade picks.
#include <string_view>
#include <vector>

#include "engine/core/status.h"
#include "game/data/data_dictionary.h"
#include "game/data/pet_data.h"

namespace game {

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
    // A uniformly chosen member of the grade list (engine random source); nullptr when the
    // list is empty.
    const PetData* GetRand3Grade() const { return PickFrom(_list3Grade); }
    const PetData* GetRand4Grade() const { return PickFrom(_list4Grade); }
    const PetData* GetRand5Grade() const { return PickFrom(_list5Grade); }

private:
    static const PetData* PickFrom(const std::vector<const PetData*>& list);
};

} // namespace game
