/*
 * Switches the highlights by comparing positions with `index`; an index outside the list leaves
 * them all off.
 */
#include "game/ui/ui_bottom_tab.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace game {

void UIBottomTab::SetBottomTab(int index) {
    for (std::size_t i = 0; i < _listTab.size(); ++i)
        if (engine::Image* highlight = _listTab[i].Get())
            highlight->gameObject()->SetActive(static_cast<int>(i) == index);
}

} // namespace game
