#include "game/ui/ui_mercenary_panel.h"

namespace game {

// FIXME: the rows come with the mercenary-menu issue; there is nothing to redraw yet.
void UIMercenaryPanel::RefreshAllUi() {}

} // namespace game
