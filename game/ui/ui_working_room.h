#pragma once
// The work room's gauge: the bingo points against the goal of the current reset level, and the
// gauge resets used, from the saved values; a lack of reset tickets sends the player to the shop.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class UIWorkingRoom : public engine::Component {
public:
    // Opens the panel: draws the gauge and starts production if it is not running.
    void Init();
    void RefreshData();
    // The reset-ticket-lack offer; yes opens the shop.
    void InvokePopup();
    void Close();
    // Closes the panel and opens the shop menu.
    void OpenShop();

    engine::Handle<engine::GameObject> _thisObj;
    engine::Handle<engine::Button> _btnReset;
    engine::Handle<engine::GameObject> _resetEffect;
    engine::Handle<engine::Text> _textReset;
    engine::Handle<engine::Button> _btnBox;
    engine::Handle<engine::GameObject> _boxEffect;
    engine::Handle<engine::Image> _progressBarBox;
    engine::Handle<engine::Text> _textBoxPoint;

private:
    bool _reportedMissingReward = false;
};

} // namespace game
