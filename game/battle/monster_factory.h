#pragma once
// Which monster a stage shows: template paths grouped by stage band (0: below 500, 1: 500 to
// 999, 2: 1000 to 1499, 3: 1500 to 2000; above 2000 every band) and by kind. A template's name
// (the last segment of its path) also names its icon "Icon_Monster/" + name.
#include <initializer_list>
#include <string>
#include <vector>

#include "game/frame/singleton_obj.h"

namespace game {

class MonsterFactory : public SingletonObj<MonsterFactory> {
public:
    using TemplateList = std::vector<std::string>;

    // Main-scene stages: the battle asks for the kind that its stage needs.
    const std::string& GetNormal(int stage) const;
    const std::string& GetSubBoss(int stage) const;
    const std::string& GetNormalBoss(int stage) const;
    // Boss-scene fights: five fights share one boss; past the list a random one.
    const std::string& GetBoss(int bossStage) const;

    const std::string& GetNormalGruop0() const { return PickOne(_normal0); }
    const std::string& GetNormalGruop1() const { return MixedPick(1, NormalGroups()); }
    const std::string& GetNormalGruop2() const { return MixedPick(2, NormalGroups()); }
    const std::string& GetNormalGruop3() const { return MixedPick(3, NormalGroups()); }
    const std::string& GetNormalGruopAll() const { return PickJoined(NormalGroups()); }
    const std::string& GetSubBossGruop0() const { return PickOne(_subBoss0); }
    const std::string& GetSubBossGruop1() const { return MixedPick(1, SubBossGroups()); }
    const std::string& GetSubBossGruop2() const { return MixedPick(2, SubBossGroups()); }
    const std::string& GetSubBossGruop3() const { return MixedPick(3, SubBossGroups()); }
    const std::string& GetSubBossGruopAll() const { return PickJoined(SubBossGroups()); }

    // The band of a main-scene stage, 4 for above 2000.
    static int StageGroup(int stage);
    // Draws above this (of 0 .. 999) take a lower band in a mixed pick.
    static constexpr int OwnGroupMaxDraw = 800;

    TemplateList _boss;
    TemplateList _subBoss0, _subBoss1, _subBoss2, _subBoss3;
    TemplateList _normal0, _normal1, _normal2, _normal3;

private:
    using Groups = std::vector<const TemplateList*>;
    Groups NormalGroups() const { return {&_normal0, &_normal1, &_normal2, &_normal3}; }
    Groups SubBossGroups() const { return {&_subBoss0, &_subBoss1, &_subBoss2, &_subBoss3}; }

    // Own band with 801 chances in 1000, else one of the lower bands joined.
    static const std::string& MixedPick(int group, const Groups& groups);
    static const std::string& PickJoined(const Groups& groups);
    static const std::string& PickOne(const TemplateList& list);
    static const std::string& At(const TemplateList& list, std::size_t index);
};

} // namespace game
