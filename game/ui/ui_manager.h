#pragma once
// The main scene's interface controller.
// FIXME: minimal: only what the battle and the stage locks call. The main-interface issue
// completes this class (menus, dialogs, top talk, tutorials, buffs, back key).
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/ui/emotion.h"
#include "game/ui/ui_mercenary_panel.h"

namespace game {

class UIManager : public engine::Component {
public:
    static UIManager* instance() { return _instance.Get(); }

    // One line of the character's speech; `endAction` (may be empty) runs when it is closed.
    void ShowDialog(const std::string& str, Emotion emotion, std::function<void()> endAction);
    UIMercenaryPanel* MercenaryMenu() const { return _mercenaryMenu.Get(); }

    engine::Handle<UIMercenaryPanel> _mercenaryMenu;

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Handle<UIManager> _instance;
};

} // namespace game
