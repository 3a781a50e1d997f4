/*
 * Picks a monster template path at random from lists chosen by the stage's band. GetNormal and
 * GetSubBoss go through StageGroup to a per-band getter, while bosses come from one shared list.
 * Indexing by a fixed or single-list position passes through At, which logs and returns an empty
 * string when the position is out of range.
 */
#include "game/battle/monster_factory.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {

// The last band includes its upper bound: 1500 falls in band 3, and so does 2000, while 2001 gives
// 4.
int MonsterFactory::StageGroup(int stage) {
    if (stage < 500) return 0;
    if (stage < 1000) return 1;
    if (stage < 1500) return 2;
    if (stage <= 2000) return 3;
    return 4;
}

const std::string& MonsterFactory::GetNormal(int stage) const {
    switch (StageGroup(stage)) {
    case 0: return GetNormalGruop0();
    case 1: return GetNormalGruop1();
    case 2: return GetNormalGruop2();
    case 3: return GetNormalGruop3();
    default: return GetNormalGruopAll();
    }
}

const std::string& MonsterFactory::GetSubBoss(int stage) const {
    switch (StageGroup(stage)) {
    case 0: return GetSubBossGruop0();
    case 1: return GetSubBossGruop1();
    case 2: return GetSubBossGruop2();
    case 3: return GetSubBossGruop3();
    default: return GetSubBossGruopAll();
    }
}

// Bands 0 to 3 use the first four entries of _boss in order, so the order of that list matters.
const std::string& MonsterFactory::GetNormalBoss(int stage) const {
    const int group = StageGroup(stage);
    if (group < 4) return At(_boss, static_cast<std::size_t>(group));
    return PickOne(_boss);
}

// Integer division maps fights 0 to 4 to entry 0 and 30 to 34 to entry 6, so _boss needs seven
// entries.
const std::string& MonsterFactory::GetBoss(int bossStage) const {
    if (bossStage >= 0 && bossStage <= 34) return At(_boss, static_cast<std::size_t>(bossStage / 5));
    return PickOne(_boss);
}

// The group must be at least 1, since band 0 has no lower bands to join.
const std::string& MonsterFactory::MixedPick(int group, const Groups& groups) {
    const int draw = engine::Random::Below(1000);
    if (draw <= OwnGroupMaxDraw) return PickOne(*groups[static_cast<std::size_t>(group)]);
    return PickJoined(Groups(groups.begin(), groups.begin() + group));
}

// Each template is equally likely whatever its list's size. With lists of 3 and 2, index 4 skips
// the first list and takes entry 1 of the second.
const std::string& MonsterFactory::PickJoined(const Groups& groups) {
    std::size_t total = 0;
    for (const TemplateList* list : groups) total += list->size();
    std::size_t index = static_cast<std::size_t>(engine::Random::Below(static_cast<int>(total)));
    for (const TemplateList* list : groups) {
        if (index < list->size()) return (*list)[index];
        index -= list->size();
    }
    return At(TemplateList{}, 0);
}

const std::string& MonsterFactory::PickOne(const TemplateList& list) {
    return At(list, static_cast<std::size_t>(engine::Random::Below(static_cast<int>(list.size()))));
}

const std::string& MonsterFactory::At(const TemplateList& list, std::size_t index) {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    if (index < list.size()) return list[index];
    // A scene without the templates a stage needs is a scene defect; show no monster rather
    // than read past the list.
    engine::Log::Error("MonsterFactory: no monster template at " + std::to_string(index) + " of a list of " +
                       std::to_string(list.size()));
    return none;
}

} // namespace game
