#pragma once
// The timed-reward controls of "Main": the six reward buttons, the quest button and the
// game-speed control in two columns down the sides of the battlefield, the bonus witch over its
// middle; and the quest popup and the return popup on the message canvas (built before the
// common popups, so a result drawn by those shows above them).
//
//   slot centre, y from the top   left (x 52)        right (x 668)
//     396                         free weapon box    gold x2
//     488                         free gem box       exp x2
//     580                         daily quests       speed up
//     672                         quest list         game speed
namespace engine {
class GameObject;
}

namespace game {

class DailyRewardController;
class UICenterAds;
class UIEnterPopup;
class UIGameSpeed;
class UIMyInfo;
class UIQuestPopup;

class ShopControlsBuilder {
public:
    struct Controls {
        DailyRewardController* rewardButtons[6] = {};
        UIGameSpeed* gameSpeed = nullptr;
        UICenterAds* centerAds = nullptr;
        engine::GameObject* questButton = nullptr;
        engine::GameObject* questMark = nullptr; // on the quest button: something can be claimed
    };
    struct Popups {
        UIQuestPopup* quests = nullptr;
        UIEnterPopup* enter = nullptr;
    };

    // On the main canvas; the gold button becomes the buff panel's GoldBuff.
    static Controls BuildControls(engine::GameObject* canvas, UIMyInfo* myInfo);
    static Popups BuildPopups(engine::GameObject* canvas);
    // The quest popup's mark is the one on the quest button.
    static void Connect(const Controls& controls, const Popups& popups);
};

} // namespace game
