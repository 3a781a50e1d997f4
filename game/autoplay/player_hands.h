#pragma once
// What the autoplayer's finger can do: each operation calls the handler that the button,
// drop or popup of the game calls for the same tap, on the scene that is showing, and says
// whether there was anything to tap. Nothing here writes the player state itself.
#include "engine/core/handle.h"
#include "game/data/e_enchant_level_data.h"
#include "game/data/e_mercenary.h"
#include "game/menus/e_inventory_tab.h"
#include "game/ui/e_lock_contents.h"
#include "game/ui/e_menu.h"

namespace game {

class DailyRewardController;
class UIBossStageButton;
class UICenterAds;
class UIEnterPopup;

class PlayerHands {
public:
    // The return popup's offer (its take button).
    bool TakeReturnOffer();
    // Closes one announcement (a new weapon, a hired mercenary, a character line, an OK popup,
    // a weapon box's contents once opened).
    bool CloseAnnouncement();
    // The "yes" of the yes-or-no popup that the last operation opened.
    bool AnswerYes();
    bool IsAsking() const;

    // Whether the stage lock over the content is gone (its cover hidden).
    static bool IsUnlocked(eLockContents content);
    static bool IsUnlocked(eEnchantLevelData kind);

    // Back to the board's menu (where its charges refill) when another menu shows.
    static bool ShowBoard() { return SwitchTo(eMenu::Weapon); }

    // The board (its menu is shown first, which takes the move).
    bool BuyWeapon();
    // Drops the highest weapon held twice on its twin; false when no two weapons match.
    bool MergeBestPair();
    // Drops the lowest weapon below `level` that has no twin on the board on the trash cell
    // (it asks first, AnswerYes throws it away); false when there is none.
    bool TrashLoneWeaponBelow(int level);
    bool OpenWeaponBox();

    // The battle: the retry button of a boss that outlasted its clock; the boss-fight button
    // (it asks first, AnswerYes enters).
    bool RetryBoss();
    bool AskBossFight();

    // The bonus witch while she flies (she asks first, AnswerYes takes her gift).
    bool TouchWitch();
    // One reward button whose wait is over (most ask first, AnswerYes accepts).
    bool PressReadyReward();
    // One move of claiming finished daily quests: opens their popup, claims a row, closes
    // the popup once nothing is left to claim; false when there was nothing to do.
    bool ClaimFinishedQuest();
    // Shop entry `index` (the shop is shown first, which takes the move; it asks first).
    bool BuyShopEntry(int index);

    // The menus, shown first, which takes the move (a gem row asks first).
    bool Enchant(eEnchantLevelData kind);
    bool LevelMercenary(eMercenary kind);
    bool BuyCostume(eInventoryTab tab, int index);

private:
    // The bottom tab of `menu`; true when it had to be tapped (the move is spent).
    static bool SwitchTo(eMenu menu);

    UIEnterPopup* EnterPopup();
    UIBossStageButton* BossButton();

    engine::Handle<UIEnterPopup> _enterPopup;
    engine::Handle<UIBossStageButton> _bossButton;
    engine::Handle<UICenterAds> _witch;
};

} // namespace game
