#pragma once
// The main scene's interface controller: the five bottom menus and their switch, the
// character's dialogs, the top-talk bubble, the menu tutorials, the scene-long buffs, the back
// key and the ways out to the community page and the puzzle. The boss scene has one too, where
// it selects no menu.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/frame/scene_state.h"
#include "game/ui/e_menu.h"
#include "game/ui/emotion.h"
#include "game/ui/ui_mercenary_panel.h"

namespace engine {
class Text;
}

namespace game {

class UIBottomTab;
class UIDialog;
class UIEnchant;
class UIGameSpeed;
class UISetting;

class UIManager : public engine::Component {
public:
    // Templates of the menus that exist only while shown.
    static constexpr const char* kMyRoomTemplate = "UIPanel/Canvas_MyRoom";
    static constexpr const char* kShopTemplate = "UIPanel/Canvas_Shop";
    static constexpr const char* kZentileScene = "MainZentile";
    // Seconds between two top-talk lines: uniform in [min, max).
    static constexpr float kTopTalkMinWait = 7.0f;
    static constexpr float kTopTalkMaxWait = 10.0f;

    static UIManager* instance() { return _instance.Get(); }

    eSceneState CurSceneState() const { return _curSceneState; }
    // The menu last switched to (an eMenu value).
    int BeforeMenu() const { return _beforeMenu; }
    // The my-room and shop menus' roots while they exist.
    engine::GameObject* MyRoom() const { return _myRoomMenu.Get(); }
    engine::GameObject* ShopMenu() const { return _shopMenu.Get(); }
    UIMercenaryPanel* MercenaryMenu() const { return _mercenaryMenu.Get(); }
    UIGameSpeed* GameSpeed() const;

    // The menu switch; refused (with the character's line) while a merge effect plays, for the
    // mercenary menu at the maximum level and when leaving my room with an unconfirmed costume.
    void SelectMenu(int menu);
    // The same switch; the shop opens on page `shopIdx`.
    void DeepLinkSelectMenu(int menu, int shopIdx);

    // One line of the character's speech; `endAction` (may be empty) runs when it is closed.
    void ShowDialog(const std::string& str, Emotion emotion, std::function<void()> endAction);
    // Several lines, one emotion each; every tap shows the next, `endAction` runs after the last.
    void ShowDialog(std::vector<std::string> str, int bodyIndex, int hairIndex, std::vector<Emotion> emotion,
                    std::function<void()> endAction);
    // A confirmation: `endAction` runs when the player confirms.
    void ShowSelectDialog(const std::string& str, Emotion emotion, std::function<void()> endAction);

    // Registers `obj` under `className`; the first registration of a name stays.
    void SetUiGroup(const std::string& className, engine::Object* obj);
    // The registered object, or null (also once it has been destroyed).
    engine::Object* GetUiGroup(const std::string& className) const;

    // Buffs for the rest of the scene: their offers go, a running timed buff can no longer
    // switch them off. Nothing is stored.
    void BuyGoldBuff();
    void BuyExpBuff();
    void BuySpeedBuff();

    // One line in the top-talk bubble, unless it already shows one.
    void TopTalk();
    // A line for the current menu (40 %) or an idle line.
    std::string GetTalkString() const;

    void TutorialWeapon();
    void TutorialEnchant();
    void TutorialMyRoom();
    void TutorialMercenary();

    // The maximum level reached: the character says so and the mercenary menu gives way to my room.
    void OnMaxLevel();
    void OnExitPopup();
    void OnGoNaverCafe();
    void SetMainGameFadeInOut(bool enabled);
    void MoveZentile();

    // Scene wiring.
    eSceneState _curSceneState = eSceneState::Main;
    engine::Handle<UISetting> _exitOpen;
    engine::Handle<UIBottomTab> _bottomTab;
    engine::Handle<UIBottomTab> _bottonTab;
    engine::Handle<UIDialog> _playerDialog;
    engine::Handle<UIDialog> _selectDialog;
    // The roots of the menus that live in the scene, shown only while selected.
    engine::Handle<engine::GameObject> _weaponMenuObject;
    engine::Handle<engine::GameObject> _enchantMenuObject;
    engine::Handle<engine::GameObject> _mercenaryMenuObject;
    engine::Handle<UIMercenaryPanel> _mercenaryMenu;
    engine::Handle<UIEnchant> _enchant;
    engine::Handle<UIGameSpeed> _uiGameSpeed;
    std::vector<engine::Handle<engine::GameObject>> _arrGoldBuff;
    std::vector<engine::Handle<engine::GameObject>> _arrExpBuff;
    std::vector<engine::Handle<engine::GameObject>> _arrSpeedBuff;
    engine::Handle<engine::GameObject> _topTalk;
    engine::Handle<engine::Text> _textTopTalk;
    // While it is active no menu changes.
    engine::Handle<engine::GameObject> _mergeEffect;
    engine::Handle<engine::GameObject> _mainGameFadeInOut;

protected:
    void Awake() override { _instance = this; }
    void Start() override;
    void Update() override;

private:
    void SwitchMenu(int menu, int shopIdx);
    bool RefusesSwitch(int menu, int shopIdx);
    void CreateMyRoom();
    void CreateShop(int shopIdx);
    // Creates a template menu, or logs once that its content has not come yet.
    engine::GameObject* CreateMenu(const char* path);
    // Shows or hides a menu of the scene; true when it is now shown.
    bool ShowSceneMenu(const engine::Handle<engine::GameObject>& menu, bool shown);
    // Plays a menu tutorial the first time only (a stored preference per menu).
    void TutorialOnce(eMenu menu);
    void PlayTutorial(std::string_view keyPrefix, const std::vector<Emotion>& emotions);
    engine::Routine UpdateTopTalk();

    static inline engine::Handle<UIManager> _instance;
    int _beforeMenu = 0;
    engine::Handle<engine::GameObject> _myRoomMenu;
    engine::Handle<engine::GameObject> _shopMenu;
    std::map<std::string, engine::Handle<engine::Object>, std::less<>> _uiGroups;
};

} // namespace game
