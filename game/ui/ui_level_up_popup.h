#pragma once
// Announces a new weapon level reached on the merge board.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class Text;
}

namespace game {

class UILevelUpPopup : public engine::Component {
public:
    static UILevelUpPopup* instance() { return _instance.Get(); }

    // Shows weapon `level` (text, name, icon); `action` runs once when the popup is dismissed.
    void Show(int level, std::function<void()> action);
    void ShowPet(int level, std::function<void()> action) { Show(level, std::move(action)); }
    void OnCancel();
    void Close();

    engine::Handle<engine::GameObject> _thisObj;
    engine::Handle<engine::Text> _info;
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Image> _icon;
    std::function<void()> _action;

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Handle<UILevelUpPopup> _instance;
};

} // namespace game
