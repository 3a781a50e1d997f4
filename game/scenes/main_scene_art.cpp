#include "game/scenes/main_scene_art.h"

#include <algorithm>
#include <string_view>

#include "game/art/art_paths.h"
#include "game/battle/battlefield_backdrop.h"
#include "game/battle/monster_factory.h"
#include "game/battle/monster_looks.h"
#include "game/data/e_enchant_level_data.h"
#include "game/data/e_mercenary.h"
#include "game/data/game_data_manager.h"
#include "game/save/save_data.h"
#include "game/scenes/popup_art.h"
#include "game/ui/ui_dialog.h"

namespace game {
namespace {

using namespace ArtPaths;

void AddHero(std::vector<std::string>& paths, std::string_view data, const std::string& skin) {
    for (int f = 0; f < kHeroIdleFrames; ++f) paths.push_back(HeroPart(data, skin, kHeroIdle, f));
    for (int f = 0; f < kHeroAttackFrames; ++f) paths.push_back(HeroPart(data, skin, kHeroAttack, f));
}

void AddMonster(std::vector<std::string>& paths, std::string_view name, int stage) {
    paths.push_back(MonsterLookSprite(name, MonsterLooks::LookOf(stage)));
    paths.push_back(MonsterFlashSprite(name));
    paths.push_back(MonsterIcon(name));
}

// Every monster the battle may pick for `stage` (a band's pick may fall to a lower band).
void AddStageMonsters(std::vector<std::string>& paths, int stage) {
    const int band = MonsterFactory::StageGroup(stage);
    const auto upTo = [band](std::size_t index) { return band >= 4 || static_cast<int>(index) <= band; };
    if (stage % 100 == 0) {
        for (std::size_t i = 0; i < kBosses.size(); ++i)
            if (band >= 4 || static_cast<int>(i) == band) AddMonster(paths, kBosses[i], stage);
        return;
    }
    if (stage % 10 == 0) {
        for (std::size_t i = 0; i < kSubBosses.size(); ++i)
            if (upTo(i)) AddMonster(paths, kSubBosses[i], stage);
        return;
    }
    const auto groups = {kNormalGroup0, kNormalGroup1, kNormalGroup2, kNormalGroup3};
    std::size_t index = 0;
    for (const auto& group : groups) {
        if (upTo(index++))
            for (std::string_view name : group) AddMonster(paths, name, stage);
    }
}

void AddStages(std::vector<std::string>& paths, int first, int last) {
    for (int stage = std::max(1, first); stage <= last; ++stage) {
        AddStageMonsters(paths, stage);
        if (std::string back = BattlefieldBackdrop::BackgroundOf(stage); !back.empty()) paths.push_back(std::move(back));
    }
}

std::string_view MemberName(eMercenary type) { return EnumNames<eMercenary>::members[static_cast<std::size_t>(type)].name; }

void AddMercenary(std::vector<std::string>& paths, eMercenary type) {
    const std::string_view member = MemberName(type);
    paths.push_back(MercenaryIcon(member));
    paths.push_back(MercenarySprite(member));
    paths.push_back(MercenaryAttackSprite(member));
}

// The pieces the scene's build puts on screen and in its menus (handed to the workers before the
// build, which then finds them drawn or being drawn).
void AddInterface(std::vector<std::string>& paths) {
    for (const std::string_view path :
         {kBackgroundMenu, kBoardBack, kBoardCell, kBoardTrash, kBoardBuy, kMenuBar, kMenuTab, kMenuTabSelected, kBarBack, kBarHpFill,
          kBarBossFill, kPanel, kPanelDark, kPopup, kPopupTitle, kDialogBox, kNamePlate, kSpeechBubble, kToast, kSlot, kSlotSelect,
          kListRow, kTabOn, kTabOff, kButtonYellow, kButtonBlue, kButtonGreen, kButtonRed, kButtonGrey, kButtonClose, kButtonRound,
          kToggleOn, kWitch, kIconGold, kIconGem, kIconWeaponBoxOpen, kIconBuffGold, kIconBuffExp, kIconBuffSpeed, kIconSetting,
          kIconQuest, kIconMail, kIconBoss, kIconPuzzle, kIconGift, kIconSpeed3, kIconCheck, kIconClock, kIconLock, kIconSoundOff,
          PopupArt::kGoodsBar})
        paths.emplace_back(path);
    for (const char* buff : {"BuffGold", "BuffExp", "BuffSpeed"}) paths.push_back("UI/Buff/" + std::string(buff));
    for (const std::string_view menu : kMenuNames) paths.push_back(MenuIcon(menu));
    // Each enchant page has three rows (attack, critical attack, critical chance) of six kinds.
    for (const auto& kind : EnumNames<eEnchantLevelData>::members)
        if (kind.value != eEnchantLevelData::Max && static_cast<int>(kind.value) % 6 < 3) paths.push_back(EnchantIcon(kind.name));
}

template <typename Visit>
void ForEachMercenary(Visit visit) {
    for (int m = static_cast<int>(eMercenary::Gladiator01); m <= static_cast<int>(eMercenary::Wizard01); ++m)
        visit(static_cast<eMercenary>(m));
}

} // namespace

std::vector<std::string> MainSceneArt::FirstSecond() {
    const SaveData* save = SaveData::instance();
    const GameDataManager* data = GameDataManager::instance();
    std::vector<std::string> paths;
    if (!save || !data) return paths;

    AddInterface(paths);
    if (const ClothData* cloth = data->GetClothData(save->CurrentSelectCloth)) AddHero(paths, kHeroBodyData, cloth->ResourceIndex);
    if (const HairData* hair = data->GetHairData(save->CurrentSelectHair)) AddHero(paths, kHeroHairData, hair->ResourceIndex);
    if (const WeaponData* view = data->GetWeaponData(save->viewWeapon)) AddHero(paths, kHeroWeaponData, view->Weapon_Resource_Image);
    if (const WeaponData* weapon = data->GetWeaponData(save->myWeapon)) paths.push_back(weapon->Material_Icon_Image);

    // A boss not beaten in time sends the battle a stage back.
    AddStages(paths, save->Stage - 1, save->Stage + 1);

    // The battlefield is built with every mercenary's figure; the battle grants those of the
    // stages reached as it starts.
    ForEachMercenary([&](eMercenary type) {
        paths.push_back(MercenarySprite(MemberName(type)));
        const MercenaryResourceData* resource = data->GetMercenaryResourceData(type);
        if (save->DicMercenaryData[type] > 0 || (resource && resource->AbleStage <= save->Stage + 1)) AddMercenary(paths, type);
    });

    for (const EffectFamily& effect : kEffects)
        for (int f = 0; f < effect.frames; ++f) paths.push_back(Effect(effect.name, f));

    paths.push_back(UIDialog::BodyPath(save->CurrentSelectCloth));
    paths.push_back(UIDialog::HairBackPath(save->CurrentSelectHair));
    paths.push_back(UIDialog::HairFrontPath(save->CurrentSelectHair));
    for (const Emotion face : {Emotion::BASE, Emotion::ANGRY, Emotion::SAD, Emotion::SHY, Emotion::SMILE})
        paths.push_back(UIDialog::FacePath(face));
    return paths;
}

std::vector<std::string> MainSceneArt::Later() {
    const SaveData* save = SaveData::instance();
    const GameDataManager* data = GameDataManager::instance();
    std::vector<std::string> paths;
    if (!save || !data) return paths;

    // My room is made from its template whenever it opens, its costume list all at once (the
    // costliest menu art): first, in the order the room asks for it.
    paths.emplace_back(kSlotLocked);
    for (int i = 0; i < kCostumeCount; ++i) paths.push_back(ClothIcon(i));
    for (int i = 0; i < kCostumeCount; ++i) paths.push_back(HairIcon(i));

    // The mercenary menu's rows, every mercenary's icon at once (their figures come later).
    ForEachMercenary([&](eMercenary type) { paths.push_back(MercenaryIcon(MemberName(type))); });

    // The weapon book and the level-up popup show any level's icon.
    for (int level = 1; level <= kWeaponCount; ++level)
        if (const WeaponData* weapon = data->GetWeaponData(level)) paths.push_back(weapon->Weapon_Icon_Image);

    ForEachMercenary([&](eMercenary type) { AddMercenary(paths, type); });

    // The work room's products.
    for (int i = 0; i < kMaterialCount; ++i) paths.push_back(MaterialIcon(i));
    // Last, the stages the battle reaches minutes from now: what a menu shows the moment it
    // opens comes first.
    AddStages(paths, save->Stage + 2, save->Stage + kStagesAhead);
    return paths;
}

std::vector<std::string> MainSceneArt::All() {
    std::vector<std::string> paths = FirstSecond();
    const std::vector<std::string> later = Later();
    paths.insert(paths.end(), later.begin(), later.end());
    return paths;
}

} // namespace game
