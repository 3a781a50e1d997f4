#pragma once
// A plain yes-no popup with a title and a description, driven by scene controls. Either
// answer runs its callback, forgets both and hides the popup.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

namespace game {

class UIYesOrNoPopup : public engine::Component {
public:
    using YesDelegate = std::function<void()>;

    void OnPopup(const std::string& title, const std::string& desc, YesDelegate yesClick, YesDelegate noClick);
    void OnYes();
    void OnNo();

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _desc;
    YesDelegate yesDelegate;
    YesDelegate noDelegate;

private:
    void Answer(YesDelegate& chosen);
};

} // namespace game
