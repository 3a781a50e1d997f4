/*
 * Moves the player between the five bottom menus and gives the character its voice. SelectMenu and
 * DeepLinkSelectMenu both end in SwitchMenu, which asks RefusesSwitch first, then drops the
 * template menus, shows or hides the scene ones, starts first-visit tutorials and records the menu
 * in _beforeMenu. That field is shared state: the costume check reads it as the menu being left,
 * GetTalkString as the one being shown. Tutorials and refusals reach the player through the dialog
 * methods, while a routine begun in Start feeds the bubble on its own.
 */
#include "game/ui/ui_manager.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/store/preferences.h"
#include "engine/store/stores.h"
#include "engine/ui/text.h"
#include "engine/input/input.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data_manager.h"
#include "game/frame/app_settings.h"
#include "game/frame/enum_util.h"
#include "game/frame/platform_services.h"
#include "game/menus/e_ui_enchant.h"
#include "game/menus/ui_enchant.h"
#include "game/menus/ui_my_room.h"
#include "game/merge/merge_manager.h"
#include "game/save/save_data.h"
#include "game/shop/ui_game_speed.h"
#include "game/shop/ui_shop.h"
#include "game/ui/ui_bottom_tab.h"
#include "game/ui/ui_contents_unlock.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/ui_my_info.h"
#include "game/ui/ui_setting.h"

namespace game {

// Every character line is also logged, so a bug report's log tells what the player was told.
void UIManager::ShowDialog(const std::string& str, Emotion emotion, std::function<void()> endAction) {
    // Logged before the checks, so the line reaches the log even when there is no dialog or save
    // to show it with; in that case endAction is dropped without being called.
    engine::Log::Info("UIManager dialog: " + str);
    UIDialog* dialog = _playerDialog.Get();
    const SaveData* save = SaveData::instance();
    if (!dialog || !save) return;
    dialog->MyDialog(GameDataManager::instance()->myName(), str, save->CurrentSelectCloth, save->CurrentSelectHair,
                     emotion, std::move(endAction));
}

void UIManager::ShowDialog(std::vector<std::string> str, int bodyIndex, int hairIndex, std::vector<Emotion> emotion,
                           std::function<void()> endAction) {
    if (UIDialog* dialog = _playerDialog.Get())
        dialog->ListDialog(GameDataManager::instance()->myName(), std::move(str), bodyIndex, hairIndex,
                           std::move(emotion), std::move(endAction));
}

void UIManager::ShowSelectDialog(const std::string& str, Emotion emotion, std::function<void()> endAction) {
    engine::Log::Info("UIManager dialog: " + str);
    UIDialog* dialog = _selectDialog.Get();
    const SaveData* save = SaveData::instance();
    if (!dialog || !save) return;
    dialog->SelectDialog(GameDataManager::instance()->myName(), str, save->CurrentSelectCloth,
                         save->CurrentSelectHair, emotion, std::move(endAction));
}

UIGameSpeed* UIManager::GameSpeed() const { return _uiGameSpeed.Get(); }

// try_emplace leaves an existing entry alone, even one whose object has since been destroyed, so a
// name belongs to its first object for as long as this manager lives.
void UIManager::SetUiGroup(const std::string& className, engine::Object* obj) { _uiGroups.try_emplace(className, obj); }

engine::Object* UIManager::GetUiGroup(const std::string& className) const {
    const auto it = _uiGroups.find(className);
    return it == _uiGroups.end() ? nullptr : it->second.Get();
}

} // namespace game

namespace game {
namespace {

// Prefix + the number in plain decimal.
std::string Numbered(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

// A menu whose only children are its content locks has no content yet.
const char* PreferenceOf(eMenu menu) {
    switch (menu) {
    case eMenu::Weapon: return "Weapon";
    case eMenu::Enchant: return "Enchant";
    case eMenu::MyRoom: return "MyRoom";
    case eMenu::Mercenary: return "Mercenary";
    // The shop has no key, and the null makes TutorialOnce return before it looks at the
    // preferences.
    case eMenu::Shop: break;
    }
    return nullptr;
}

} // namespace

// --- Menu switch ------------------------------------------------------------------------

void UIManager::SelectMenu(int menu) { SwitchMenu(menu, 0); }

void UIManager::DeepLinkSelectMenu(int menu, int shopIdx) { SwitchMenu(menu, shopIdx); }

// Returns true when the switch must not go on now, and has then already asked for the dialog that
// tells the player why. The first check that applies wins, so one attempt asks for at most one
// dialog.
bool UIManager::RefusesSwitch(int menu, int shopIdx) {
    if (const engine::GameObject* effect = _mergeEffect.Get(); effect && effect->ActiveInHierarchy()) {
        ShowDialog(GameDataManager::Localized("Dialogue_MergeMenuMoveLock_GuideText"), Emotion::BASE, nullptr);
        return true;
    }
    SaveData& save = *SaveData::instance();
    if (save.IsMaxLevel() && menu == static_cast<int>(eMenu::Mercenary)) {
        ShowDialog(GameDataManager::Localized("Dialogue_WorkingRoomCantEnter_GuideText"), Emotion::SAD, nullptr);
        return true;
    }
    const bool costumeChanged =
        save.CurrentSelectCloth != save.BeforeSelectCloth || save.CurrentSelectHair != save.BeforeSelectHair;
    if (_beforeMenu == static_cast<int>(eMenu::MyRoom) && costumeChanged) {
        // The answer comes later, when this manager may be gone with its scene, so the lambda
        // holds a handle and looks up both objects again.
        engine::Handle<UIManager> self(this);
        ShowSelectDialog(GameDataManager::Localized("MyRoom_ClothHairPopup_Choice_NoticeText"), Emotion::BASE, [self, menu, shopIdx] {
            SaveData* confirmed = SaveData::instance();
            UIManager* ui = self.Get();
            if (!confirmed || !ui) return;
            // Must come before the repeated SwitchMenu: with Before equal to Current the costume
            // check passes, otherwise the same question would open again. The repeat runs the
            // other checks afresh, so a merge effect begun meanwhile still refuses.
            confirmed->BeforeSelectHair = confirmed->CurrentSelectHair;
            confirmed->BeforeSelectCloth = confirmed->CurrentSelectCloth;
            ui->SwitchMenu(menu, shopIdx);
        });
        return true;
    }
    return false;
}

void UIManager::SwitchMenu(int menu, int shopIdx) {
    if (!SaveData::instance() || RefusesSwitch(menu, shopIdx)) return;

    // The template menus are rebuilt on every switch that shows them.
    if (engine::GameObject* myRoom = _myRoomMenu.Get()) engine::Object::Destroy(myRoom);
    if (engine::GameObject* shop = _shopMenu.Get()) engine::Object::Destroy(shop);
    // Cleared at once so that MyRoom() and ShopMenu() do not hand out a root already given up for
    // destruction; they stay null unless the menu is created again below.
    _myRoomMenu = nullptr;
    _shopMenu = nullptr;

    if (menu == static_cast<int>(eMenu::MyRoom)) CreateMyRoom();
    // Each scene menu gets this call, chosen or not, because the same call hides the one being
    // left. Only a menu that is really shown starts its tutorial.
    if (ShowSceneMenu(_weaponMenuObject, menu == static_cast<int>(eMenu::Weapon)))
        TutorialOnce(eMenu::Weapon);
    if (ShowSceneMenu(_enchantMenuObject, menu == static_cast<int>(eMenu::Enchant))) {
        if (UIEnchant* enchant = _enchant.Get()) enchant->SetEnableMenu(static_cast<int>(eUIEnchant::Normal));
        TutorialOnce(eMenu::Enchant);
    }
    if (ShowSceneMenu(_mercenaryMenuObject, menu == static_cast<int>(eMenu::Mercenary))) {
        if (UIMercenaryPanel* panel = _mercenaryMenu.Get()) panel->Init();
        TutorialOnce(eMenu::Mercenary);
    }
    if (menu == static_cast<int>(eMenu::Shop)) CreateShop(shopIdx);

    if (UIBottomTab* tab = _bottonTab.Get()) tab->SetBottomTab(menu);
    // Written only once the switch has gone through, so a refused attempt keeps the old value.
    _beforeMenu = menu;
}

bool UIManager::ShowSceneMenu(const engine::Handle<engine::GameObject>& menu, bool shown) {
    engine::GameObject* object = menu.Get();
    // A root that is not set or no longer exists counts as not shown, which also leaves its
    // tutorial unplayed for a later visit.
    if (!object) return false;
    object->SetActive(shown);
    return shown;
}

engine::GameObject* UIManager::CreateMenu(const char* path) {
    // A root of the scene: the template is a canvas of its own, laid out over the screen.
    return engine::Templates::Instantiate(path);
}

void UIManager::CreateMyRoom() {
    _myRoomMenu = CreateMenu(kMyRoomTemplate);
    engine::GameObject* root = _myRoomMenu.Get();
    // Without the template there is no room to explain, so the tutorial and its stored flag wait
    // for a later visit.
    if (!root) return;
    if (UIMyRoom* room = root->GetComponentInChildren<UIMyRoom>()) room->Init();
    TutorialOnce(eMenu::MyRoom);
}

void UIManager::CreateShop(int shopIdx) {
    _shopMenu = CreateMenu(kShopTemplate);
    engine::GameObject* root = _shopMenu.Get();
    if (!root) return;
    if (UIShop* shop = root->GetComponentInChildren<UIShop>()) shop->Init(shopIdx);
}

// --- Start, back key ---------------------------------------------------------------------

void UIManager::Start() {
    if (engine::GameObject* dialog = _playerDialog.Get() ? _playerDialog->gameObject() : nullptr)
        dialog->SetActive(false);
    // Only the main scene picks a first menu and starts the merge board; the talk routine below
    // runs in other scenes too.
    if (_curSceneState == eSceneState::Main) {
        if (UIBottomTab* tab = _bottomTab.Get()) tab->SetBottomTab(0);
        _beforeMenu = 0;
        SelectMenu(static_cast<int>(eMenu::Weapon));
        if (MergeManager* board = MergeManager::instance()) board->Init();
    }
    StartRoutine(UpdateTopTalk());
}

void UIManager::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Back)) OnExitPopup();
}

void UIManager::OnExitPopup() {
    if (UISetting* setting = _exitOpen.Get()) setting->Show();
}

void UIManager::OnGoNaverCafe() {
    const std::string& page = AppSettings::Instance().communityPageUrl;
    if (engine::Status opened = PlatformServices::Instance().Browser().OpenUrl(page); !opened)
        engine::Log::Warning("community page not opened: " + opened.Message());
}

void UIManager::SetMainGameFadeInOut(bool enabled) {
    if (engine::GameObject* fade = _mainGameFadeInOut.Get()) fade->SetActive(enabled);
}

void UIManager::MoveZentile() {
    if (!engine::SceneManager::LoadScene(kZentileScene)) engine::Log::Warning("UIManager: no scene MainZentile");
}

void UIManager::OnMaxLevel() {
    ShowDialog(GameDataManager::Localized("Dialogue_FullLevel_GuideText"), Emotion::SMILE, nullptr);
    if (engine::GameObject* mercenary = _mercenaryMenuObject.Get()) mercenary->SetActive(false);
    // An earlier room has to go first, as CreateMyRoom overwrites the handle and would lose track
    // of the old root. Building the room directly instead of through SwitchMenu means that none of
    // the refusals can stop it.
    if (engine::GameObject* myRoom = _myRoomMenu.Get()) engine::Object::Destroy(myRoom);
    CreateMyRoom();
    _beforeMenu = 0;
    if (UIBottomTab* tab = _bottonTab.Get()) tab->SetBottomTab(0);
}

// --- Buffs -------------------------------------------------------------------------------

namespace {

void HideOffers(const std::vector<engine::Handle<engine::GameObject>>& offers) {
    for (const auto& offer : offers)
        if (engine::GameObject* object = offer.Get()) object->SetActive(false);
}

} // namespace

// The three buff methods follow the same steps: hide the offers, stop the timed buff, show the new
// one, set the battle flag. Stopping comes before the flag, so an old timer cannot run out later
// and clear it. The two singletons are tested separately, so the flag is set even without a
// UIMyInfo.
void UIManager::BuyGoldBuff() {
    HideOffers(_arrGoldBuff);
    if (UIMyInfo* info = UIMyInfo::instance()) {
        info->StopGoldBuff.Stop();
        info->EnableBuffGold();
    }
    if (GameManager* battle = GameManager::instance()) battle->IsGoldX2 = true;
}

void UIManager::BuyExpBuff() {
    HideOffers(_arrExpBuff);
    if (UIMyInfo* info = UIMyInfo::instance()) {
        info->StopExpBuff.Stop();
        info->EnableBuffExp();
    }
    if (GameManager* battle = GameManager::instance()) battle->IsExpX2 = true;
}

void UIManager::BuySpeedBuff() {
    HideOffers(_arrSpeedBuff);
    if (UIMyInfo* info = UIMyInfo::instance()) {
        info->StopSpeedBuff.Stop();
        info->EnableBuffSpeed();
    }
    if (GameManager* battle = GameManager::instance()) battle->IsSpeedUp = true;
}

// --- Top talk ----------------------------------------------------------------------------

engine::Routine UIManager::UpdateTopTalk() {
    for (;;) {
        // A new wait is drawn for each round and also runs before the first line, so nothing is
        // said in the first 7 seconds. A round that finds the bubble still open passes without a
        // line.
        co_await engine::WaitForSeconds{engine::Random::Range(kTopTalkMinWait, kTopTalkMaxWait)};
        TopTalk();
    }
}

void UIManager::TopTalk() {
    engine::GameObject* bubble = _topTalk.Get();
    const SaveData* save = SaveData::instance();
    if (!bubble || bubble->ActiveSelf() || !save) return;
    std::string line;
    const MercenaryResourceData* first = GameDataManager::instance()->GetMercenaryResourceData(eMercenary::Gladiator01);
    // Stages divisible by ten are tested first: stage 30 gives 30 % 10 = 0 and draws only boss
    // lines, while stage 31 goes on to the later branches.
    if (save->Stage % 10 == 0) {
        line = GameDataManager::Localized(Numbered("Boss_CharacterSpeech_", engine::Random::Below(10)));
    } else if (first && save->Stage > first->AbleStage && engine::Random::Below(1000) >= 800) {
        // Reached beyond the first mercenary's AbleStage for rolls from 800 to 999, a 20 % chance.
        // The other 80 % go to GetTalkString, where the 40 % share of menu lines comes to 32 %
        // overall.
        line = GameDataManager::Localized(Numbered("WithMercenary_CharacterSpeech_", engine::Random::Below(20)));
    } else {
        line = GetTalkString();
    }
    engine::AudioController::Play("BubbleButton1");
    bubble->SetActive(true);
    if (engine::Text* text = _textTopTalk.Get()) text->SetText(line);
}

std::string UIManager::GetTalkString() const {
    if (engine::Random::Below(1000) < 400) {
        switch (static_cast<eMenu>(_beforeMenu)) {
        case eMenu::Weapon: return GameDataManager::Localized(Numbered("Weapon_CharacterSpeech_", engine::Random::Below(20)));
        case eMenu::Enchant: return GameDataManager::Localized(Numbered("Enchant_CharacterSpeech_", engine::Random::Below(10)));
        case eMenu::MyRoom: return GameDataManager::Localized(Numbered("MyRoom_CharacterSpeech_", engine::Random::Below(10)));
        case eMenu::Mercenary: return GameDataManager::Localized(Numbered("Mercenary_CharacterSpeech_", engine::Random::Below(10)));
        case eMenu::Shop: return GameDataManager::Localized(Numbered("Shop_CharacterSpeech_", engine::Random::Below(20)));
        }
        // A _beforeMenu outside the enum ends here, and the bubble then opens without text.
        return "";
    }
    return GameDataManager::Localized(Numbered("Idle_CharacterSpeech_", engine::Random::Below(100)));
}

// --- Tutorials ---------------------------------------------------------------------------

void UIManager::TutorialOnce(eMenu menu) {
    const char* key = PreferenceOf(menu);
    // A null key means that the menu has no tutorial, a non-zero value that it has been played.
    if (!key || engine::Stores::Prefs().GetInt(key) != 0) return;
    switch (menu) {
    case eMenu::Weapon: TutorialWeapon(); break;
    case eMenu::Enchant: TutorialEnchant(); break;
    case eMenu::MyRoom: TutorialMyRoom(); break;
    case eMenu::Mercenary: TutorialMercenary(); break;
    case eMenu::Shop: return;
    }
    // The flag is stored as soon as the dialog has been asked for, not after the last line, so a
    // player who leaves midway does not get the tutorial again. If storing fails, it returns on
    // the next visit.
    if (engine::Status stored = engine::Stores::Prefs().SetInt(key, 1); !stored)
        engine::Log::Error(std::string("tutorial flag ") + key + " not stored: " + stored.Message());
}

// The number of emotions decides how many lines are read, so a new line in the String table
// appears only once its emotion is added to the list.
void UIManager::PlayTutorial(std::string_view keyPrefix, const std::vector<Emotion>& emotions) {
    std::vector<std::string> lines;
    for (std::size_t i = 1; i <= emotions.size(); ++i) {
        // Keys count from 1 with two digits: the nine emotions of Tutorial_Weapon ask for
        // Tutorial_Weapon01 to Tutorial_Weapon09, and the tenth of Tutorial_Mercenary gives 10
        // without an extra zero.
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        lines.push_back(GameDataManager::Localized(std::string(keyPrefix) + number));
    }
    const SaveData& save = *SaveData::instance();
    ShowDialog(std::move(lines), save.CurrentSelectCloth, save.CurrentSelectHair, emotions, nullptr);
}

// Called directly, the four tutorial methods play their lines every time; the once-only rule and
// its flag live in TutorialOnce.
void UIManager::TutorialWeapon() {
    using enum Emotion;
    PlayTutorial("Tutorial_Weapon", {SMILE, SHY, BASE, BASE, SMILE, BASE, BASE, SHY, SMILE});
}

void UIManager::TutorialEnchant() {
    using enum Emotion;
    PlayTutorial("Tutorial_Enchant", {SHY, BASE, BASE, BASE, ANGRY, SMILE});
}

void UIManager::TutorialMyRoom() {
    using enum Emotion;
    PlayTutorial("Tutorlal_MyRoom", {SMILE, SHY, SMILE, BASE, BASE, BASE, ANGRY, BASE, SHY, SMILE});
}

void UIManager::TutorialMercenary() {
    using enum Emotion;
    PlayTutorial("Tutorial_Mercenary", {BASE, SHY, BASE, BASE, BASE, SMILE, SHY, BASE, SMILE, BASE});
}

} // namespace game
