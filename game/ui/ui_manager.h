#pragma once
// The main scene's interface controller.
// FIXME: minimal: only what the battle and the stage locks call. The main-interface issue
// completes this class (menus, dialogs, top talk, tutorials, buffs, back key).
#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/ui/emotion.h"
#include "game/ui/ui_mercenary_panel.h"

namespace game {

class UIDialog;

class UIManager : public engine::Component {
public:
    static UIManager* instance() { return _instance.Get(); }

    // One line of the character's speech; `endAction` (may be empty) runs when it is closed.
    void ShowDialog(const std::string& str, Emotion emotion, std::function<void()> endAction);
    // A confirmation line in `_selectDialog`: `endAction` runs when the player taps it away.
    void ShowSelectDialog(const std::string& str, Emotion emotion, std::function<void()> endAction);
    UIMercenaryPanel* MercenaryMenu() const { return _mercenaryMenu.Get(); }
    // Registers `obj` under `className`; the first registration of a name stays.
    void SetUiGroup(const std::string& className, engine::Object* obj);
    // The registered object, or null (also once it has been destroyed).
    engine::Object* GetUiGroup(const std::string& className) const;

    engine::Handle<UIMercenaryPanel> _mercenaryMenu;
    engine::Handle<UIDialog> _selectDialog;

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Handle<UIManager> _instance;
    std::map<std::string, engine::Handle<engine::Object>, std::less<>> _uiGroups;
};

} // namespace game
