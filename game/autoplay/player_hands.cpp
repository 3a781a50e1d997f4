/*
 * Turns each wish of the autoplayer into one tap on the live scene. An operation finds its object
 * through a singleton or a scene search, checks that the tap is possible, and calls the game's own
 * handler. Operations that need a certain menu go through SwitchTo first; if that had to change
 * the menu they return true at once, and the caller must ask again for the real action. Those that
 * end in a yes-or-no popup return IsAsking, and AnswerYes then has to follow to complete them.
 */
#include "game/autoplay/player_hands.h"

#include <map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle/game_manager.h"
#include "game/battle/ui_boss_stage_button.h"
#include "game/data/game_data_manager.h"
#include "game/menus/costume_purchase.h"
#include "game/menus/ui_enchant.h"
#include "game/menus/ui_enchant_item.h"
#include "game/menus/e_ui_enchant.h"
#include "game/menus/ui_mercenary_item.h"
#include "game/merge/drag_and_drop_cell.h"
#include "game/merge/drag_and_drop_item.h"
#include "game/merge/merge_effect.h"
#include "game/merge/merge_manager.h"
#include "game/merge/pet_trash_box.h"
#include "game/ui/ui_bingo_box_open_popup.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_contents_unlock.h"
#include "game/shop/daily_reward_controller.h"
#include "game/shop/ui_center_ads.h"
#include "game/shop/ui_shop_item.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/ui_enter_popup.h"
#include "game/ui/ui_level_up_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_mercenary_get_popup.h"
#include "game/ui/ui_mercenary_panel.h"
#include "game/ui/ui_quest_item.h"
#include "game/ui/ui_quest_popup.h"
#include "game/ui/ui_stage_info.h"

namespace game {
namespace {

// A handle whose object is gone counts as hidden, so callers need no null test of their own. Being
// active in the hierarchy also takes active parents, not just the object's own flag.
bool Shown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->ActiveInHierarchy();
}

// A scene's single component, looked up once per scene (the handle reads null after a load).
template <typename T>
T* Cached(engine::Handle<T>& handle) {
    // Searches again whenever the handle reads null, so an object missing now is found on a later
    // call. Without a world the result is null.
    if (!handle.Get() && engine::World::Exists()) handle = engine::World::Current().FindObjectOfType<T>(true);
    return handle.Get();
}

} // namespace

// A content with no lock in the list counts as unlocked, whereas no battle at all counts as
// locked. The first lock of the matching type decides, and a lock whose cover object is gone reads
// as open.
bool PlayerHands::IsUnlocked(eLockContents content) {
    const GameManager* battle = GameManager::instance();
    if (!battle) return false;
    for (const auto& handle : battle->_listContentsUnLock) {
        const UIContentsUnLock* lock = handle.Get();
        if (lock && lock->_contentType == content) return !Shown(lock->_lockObject);
    }
    return true;
}

bool PlayerHands::IsUnlocked(eEnchantLevelData kind) {
    constexpr int kRowsPerPage = 6;
    static constexpr eLockContents kPageLock[] = {eLockContents::BottomEnchant, eLockContents::EnchantSpecial,
                                                  eLockContents::EnchantRandom, eLockContents::EnchantMercenary};
    // Rows are grouped six to a page, and each page has its lock: kind 13 gives 13 / 6 = 2, the
    // EnchantRandom lock. Four pages cover kinds 0 to 23, so a kind from 24 up needs another entry
    // in the table. The bottom tab's lock is tested as well because it closes all pages.
    return IsUnlocked(eLockContents::BottomEnchant) && IsUnlocked(kPageLock[static_cast<int>(kind) / kRowsPerPage]);
}

// False means either that the menu already shows or that there is no UIManager, so callers that go
// on still check the objects they use.
bool PlayerHands::SwitchTo(eMenu menu) {
    UIManager* ui = UIManager::instance();
    if (!ui || ui->BeforeMenu() == static_cast<int>(menu)) return false;
    ui->SelectMenu(static_cast<int>(menu));
    return true;
}

UIEnterPopup* PlayerHands::EnterPopup() { return Cached(_enterPopup); }
UIBossStageButton* PlayerHands::BossButton() { return Cached(_bossButton); }

bool PlayerHands::TakeReturnOffer() {
    UIEnterPopup* popup = EnterPopup();
    // An offer of zero or less is not taken, and the popup is then left open.
    if (!popup || !Shown(popup->_thisObj) || popup->Offer() <= 0) return false;
    popup->OnOk();
    return true;
}

bool PlayerHands::CloseAnnouncement() {
    // The popups are tried in a fixed order and the first one showing is closed, so several
    // stacked announcements take several calls.
    if (UILevelUpPopup* up = UILevelUpPopup::instance(); up && Shown(up->_thisObj)) {
        up->OnCancel();
        return true;
    }
    if (UIMercenaryGetPopup* hired = UIMercenaryGetPopup::instance(); hired && Shown(hired->_thisObj)) {
        hired->OnOk();
        return true;
    }
    if (UIBingoBoxOpenPopup* box = UIBingoBoxOpenPopup::instance(); box && box->IsOpen()) {
        box->OnOK();
        return true;
    }
    // The OK button must show too: the same popup also asks yes-or-no questions, and those are
    // left to AnswerYes.
    if (UICommonPopup* popup = UICommonPopup::instance(); popup && Shown(popup->_thisObj) && Shown(popup->_okBtn)) {
        popup->OnOk();
        return true;
    }
    if (UIManager* ui = UIManager::instance()) {
        // Both dialog handles may be empty, hence the null test before the object is asked.
        for (UIDialog* dialog : {ui->_playerDialog.Get(), ui->_selectDialog.Get()}) {
            if (dialog && dialog->gameObject()->ActiveInHierarchy()) {
                dialog->OnClose();
                return true;
            }
        }
    }
    return false;
}

bool PlayerHands::IsAsking() const {
    const UICommonPopup* popup = UICommonPopup::instance();
    return popup && Shown(popup->_thisObj) && Shown(popup->_yesBtn);
}

bool PlayerHands::AnswerYes() {
    // Tested again here, so a stray call without a question does nothing and reports false.
    if (!IsAsking()) return false;
    UICommonPopup::instance()->OnYes();
    return true;
}

bool PlayerHands::TouchWitch() {
    UICenterAds* ads = Cached(_witch);
    if (!ads || !Shown(ads->_bounsWitch)) return false;
    ads->OnBounsWitch();
    // The handler's own result is not known here; the open question is the sign that the tap
    // worked.
    return IsAsking();
}

// Presses the first button that is ready and stops, so several ready rewards take several calls.
bool PlayerHands::PressReadyReward() {
    if (!engine::World::Exists()) return false;
    for (DailyRewardController* button : engine::World::Current().FindObjectsOfType<DailyRewardController>()) {
        if (!button->CanRewardNow()) continue;
        // The quest button sits under its stage lock until then.
        if (button->_rewardState == eDailyRewardController::DAILY_QUEST && !IsUnlocked(eLockContents::DailyQuestStart)) continue;
        button->GetReward();
        return true;
    }
    return false;
}

// Claiming is spread over calls. With one finished quest and the popup closed, the first call
// opens the popup, the second claims the row, and the third finds nothing claimable and closes it;
// a fourth returns false.
bool PlayerHands::ClaimFinishedQuest() {
    UIQuestPopup* quests = UIQuestPopup::instance();
    if (!quests) return false;
    const bool open = Shown(quests->_thisObj);
    for (const engine::Handle<UIQuestItem>& handle : quests->_arrQuest) {
        UIQuestItem* row = handle.Get();
        // CanClaim goes by the quest index, so finished quests are noticed while the popup is
        // still closed.
        if (!row || !UIQuestPopup::CanClaim(row->_questIdx)) continue;
        if (open) row->OnSuccess();
        else quests->ShowPopup(); // the quest button
        return true;
    }
    if (!open) return false;
    quests->Close();
    return true;
}

bool PlayerHands::BuyShopEntry(int index) {
    // The true returned here only says the shop was opened. The entry is clicked on the next call,
    // and a result of true then means a question is showing.
    if (SwitchTo(eMenu::Shop)) return true;
    if (!engine::World::Exists()) return false;
    for (UIShopItem* entry : engine::World::Current().FindObjectsOfType<UIShopItem>(true)) {
        if (entry->_index != index) continue;
        entry->OnClick();
        return IsAsking();
    }
    return false;
}

bool PlayerHands::BuyWeapon() {
    MergeManager* board = MergeManager::instance();
    // A full board is ruled out before the menu is switched, so no move is spent on a purchase
    // with nowhere to go.
    if (!board || board->GetBlankCount() <= 0) return false;
    // Charges only refill while the board shows.
    if (SwitchTo(eMenu::Weapon)) return true;
    if (board->dfItemCount() <= 0) return false;
    board->OnCreateItem(0);
    return true;
}

// Finds the pair in one pass: first[level] remembers the earliest cell of a level, and a second
// cell of that level makes a pair. With levels 3, 5, 3, 5, 3 the pass pairs the 3s, then the 5s,
// and skips the last 3 because it is not above the best.
bool PlayerHands::MergeBestPair() {
    MergeManager* board = MergeManager::instance();
    if (!board) return false;
    // No new merge starts while the effect of the last one is showing.
    if (const MergeEffect* effect = board->mergeEffect.Get(); effect && effect->IsShowing()) return false;
    const int top = GameDataManager::instance()->MAX_WEAPON_COUNT();
    const auto& cells = board->Cells();
    std::vector<DragAndDropCell*> first(static_cast<std::size_t>(top) + 1, nullptr);
    DragAndDropCell* source = nullptr;
    DragAndDropCell* target = nullptr;
    int best = 0;
    for (const auto& handle : cells) {
        DragAndDropCell* cell = handle.Get();
        const DragAndDropItem* item = cell ? cell->MyDadItem() : nullptr;
        const int level = item ? item->level() : 0;
        // Weapons at the top level are left out, as they have no higher level to merge into. This
        // test also keeps the index below within the vector, which has top + 1 entries.
        if (level <= 0 || level >= top || level <= best) continue;
        if (!first[static_cast<std::size_t>(level)]) {
            first[static_cast<std::size_t>(level)] = cell;
            continue;
        }
        best = level;
        source = cell;
        target = first[static_cast<std::size_t>(level)];
    }
    // Looked for before switching menus, so a board without a pair costs no move.
    if (!source) return false;
    if (SwitchTo(eMenu::Weapon)) return true;
    // What a drop of the source's weapon on the target's cell does.
    target->PlaceItem(source->MyDadItem());
    target->UpdateMyItem();
    target->UpdateBackgroundState();
    source->UpdateMyItem();
    source->UpdateBackgroundState();
    return true;
}

bool PlayerHands::TrashLoneWeaponBelow(int level) {
    MergeManager* board = MergeManager::instance();
    if (!board) return false;
    // Counts the board by level first, because whether a weapon is alone is known only after all
    // cells are seen.
    std::map<int, int> held;
    for (const auto& handle : board->Cells()) {
        const DragAndDropCell* cell = handle.Get();
        if (const DragAndDropItem* item = cell ? cell->MyDadItem() : nullptr) ++held[item->level()];
    }
    DragAndDropItem* lowest = nullptr;
    for (const auto& handle : board->Cells()) {
        DragAndDropCell* cell = handle.Get();
        DragAndDropItem* item = cell ? cell->MyDadItem() : nullptr;
        const int itemLevel = item ? item->level() : 0;
        // With levels 2, 2, 3, 7 and a limit of 6, the 2s have a twin and 7 is too high, so the 3
        // is chosen.
        if (itemLevel <= 0 || itemLevel >= level || held[itemLevel] != 1) continue;
        if (!lowest || itemLevel < lowest->level()) lowest = item;
    }
    if (!lowest) return false;
    if (SwitchTo(eMenu::Weapon)) return true;
    // What a drop of the weapon on the trash cell does.
    PetTrashBox::OnDelete(*lowest);
    return IsAsking();
}

bool PlayerHands::OpenWeaponBox() {
    MergeManager* board = MergeManager::instance();
    // While a summoning runs the box is not tapped again.
    if (!board || board->IsSummoning()) return false;
    if (SwitchTo(eMenu::Weapon)) return true;
    board->OnWeaponBoxOpen();
    // True says the tap was made, not that a box was opened.
    return true;
}

bool PlayerHands::RetryBoss() {
    UIStageInfo* stage = UIStageInfo::Instance();
    // The challenge button showing is the only condition; nothing is asked, so no AnswerYes
    // follows.
    if (!stage || !Shown(stage->_btnWaitBossChallenge)) return false;
    stage->OnChallenge();
    return true;
}

bool PlayerHands::AskBossFight() {
    UIBossStageButton* button = BossButton();
    if (!IsUnlocked(eLockContents::BossStart)) return false;
    if (!button || !button->gameObject()->ActiveInHierarchy()) return false;
    button->OnClick();
    return IsAsking();
}

// Reaching a row can take three calls: one for the menu, one for the page's tab, one for the row
// itself. Each of the first two returns true, so the caller has to repeat the same kind until the
// tap lands.
bool PlayerHands::Enchant(eEnchantLevelData kind) {
    constexpr int kRowsPerPage = 6;
    if (!IsUnlocked(kind)) return false;
    if (SwitchTo(eMenu::Enchant)) return true;
    UIEnchant* menu = UIEnchant::Instance();
    if (!menu) return false;
    // The same division as in the lock test, so eUIEnchant must keep the order of the page locks.
    const auto page = static_cast<eUIEnchant>(static_cast<int>(kind) / kRowsPerPage);
    if (menu->CurMenu() != page) {
        menu->SetEnableMenu(static_cast<int>(page)); // the page's tab
        return true;
    }
    UIEnchantItem* row = menu->GetItem(static_cast<int>(kind));
    if (!row) return false;
    row->OnEnchant();
    return true;
}

bool PlayerHands::LevelMercenary(eMercenary kind) {
    if (!IsUnlocked(eLockContents::BottomMercenary)) return false;
    if (SwitchTo(eMenu::Mercenary)) return true;
    UIManager* ui = UIManager::instance();
    UIMercenaryPanel* panel = ui ? ui->MercenaryMenu() : nullptr;
    engine::GameObject* list = panel ? panel->_transListMercenary.Get() : nullptr;
    if (!list) return false;
    for (UIMercenaryItem* row : list->GetComponentsInChildren<UIMercenaryItem>(true)) {
        if (row->MercenaryType() != kind) continue;
        row->OnClick();
        // OnLevelUp is not told which mercenary is meant, so the selection is checked after the
        // click; otherwise the level could go to another one.
        if (panel->CurSelect != kind) return false;
        panel->OnLevelUp();
        return true;
    }
    return false;
}

bool PlayerHands::BuyCostume(eInventoryTab tab, int index) {
    if (!IsUnlocked(eLockContents::BottomMyRoom)) return false;
    if (SwitchTo(eMenu::MyRoom)) return true;
    // The item popup's confirmation calls this purchase (it wears what it buys).
    return CostumePurchase::Buy(tab, index) == PurchaseResult::Bought;
}

} // namespace game
