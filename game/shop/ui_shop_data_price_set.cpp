/*
 * Writes a Shop row's price into the text once, at start; a missing row leaves the text as it was.
 */
#include "game/shop/ui_shop_data_price_set.h"

#include <string>

#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"

namespace game {

void UIShopDataPriceSet::Start() {
    engine::Text* label = GetComponent<engine::Text>();
    const ShopData* row = GameDataManager::instance()->GetShopData(Index);
    if (label && row) label->SetText(std::to_string(row->Price));
}

} // namespace game
