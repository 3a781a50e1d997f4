#pragma once
// The mercenary menu.
// FIXME: minimal: only the refresh that the stage advance calls. The mercenary-menu issue
// completes this class (rows, selection, level-up).
#include "engine/core/component.h"

namespace game {

class UIMercenaryPanel : public engine::Component {
public:
    // Redraws every row (lock state, icon, unlock stage).
    void RefreshAllUi();
};

} // namespace game
