#pragma once
// Announces a mercenary that has just become available: its name, what unlocked it and its
// figure.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

namespace game {

struct MercenaryResourceData;

class UIMercenaryGetPopup : public engine::Component {
public:
    static UIMercenaryGetPopup* instance() { return _instance.Get(); }

    // Nothing for a null record; an empty `textOK` shows the default confirm label.
    void ShowOKPopup(const MercenaryResourceData* mData, const std::string& textOK, std::function<void()> action);
    void OnOk();
    void OnCancel() { Close(); }
    void Close();

    engine::Handle<engine::GameObject> _createPos;
    engine::Handle<engine::GameObject> _thisObj;
    engine::Handle<engine::GameObject> _okBtn;
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Text> _info;
    std::function<void()> _actionOK;

protected:
    void Awake() override;

private:
    static inline engine::Handle<UIMercenaryGetPopup> _instance;
};

} // namespace game
