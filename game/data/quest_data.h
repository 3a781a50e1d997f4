#pragma once
// One daily quest.
#include <string>

#include "game/data/e_quest_type.h"
#include "game/data/e_shop_item_type.h"

namespace game {

struct QuestData {
    int Idx = 0;
    std::string NameStringId;
    std::string DescStringId;
    eQuestType QuestType = eQuestType::DailyQuestClear;
    int CheckCount = 0;  // count to reach
    eShopItemType RewardType = eShopItemType::None;
    int RewardCount = 0;
};

} // namespace game
