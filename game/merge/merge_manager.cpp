/*
 * Keeps the weapon board of the scene and the one in the save in step. A player's change reads the
 * cells into an array, edits a copy, stores it through Commit and only then changes the cells, so
 * a failed save leaves the shown board as it was. Purchases, merges, deletions and weapon boxes
 * follow that path; a box is first stored as pending and moves to the board in a second batch when
 * its popup calls back. Init must run first, because it fills listCell, whose order ties each cell
 * to its save slot.
 */
#include "game/merge/merge_manager.h"

#include <string>

#include "engine/audio/audio_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/game_manager.h"
#include "game/data/e_quest_type.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"
#include "game/merge/drag_and_drop_cell.h"
#include "game/merge/drag_and_drop_item.h"
#include "game/merge/merge_effect.h"
#include "game/merge/weapon_box_roll.h"
#include "game/save/save_data.h"
#include "game/ui/emotion.h"
#include "game/ui/ui_bingo_box_open_popup.h"
#include "game/ui/ui_level_up_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_pet.h"
#include "game/ui/ui_quest_popup.h"
#include "game/ui/ui_toast_popup.h"

namespace game {
namespace {

// Below this equipped level a purchase makes level 1; from it on, 8 levels below.
constexpr int kPurchaseLevelStart = 10;
constexpr int kPurchaseLevelsBelow = 8;
constexpr int kBoxCells = 5;
constexpr float kFlyInSeconds = 0.25f;

const GameDataManager& Data() { return *GameDataManager::instance(); }

void Dialog(std::string_view key) {
    if (UIManager* ui = UIManager::instance()) ui->ShowDialog(GameDataManager::Localized(key), Emotion::BASE, nullptr);
}

} // namespace

// Levels up to 9 give 1, level 10 gives 2 and level 25 gives 17, so the result is never below 1.
int MergeManager::PurchaseLevel(int myWeapon) {
    return myWeapon < kPurchaseLevelStart ? 1 : myWeapon - kPurchaseLevelsBelow;
}

// ---- Start and restore ---------------------------------------------------------------------

void MergeManager::Start() {
    const SaveData& save = *SaveData::instance();
    // Both hints are hidden first, then at most one is shown: the first until Tutorial01 is set,
    // the second until Tutorial02 is set as well.
    if (engine::GameObject* t = _tutorial01.Get()) t->SetActive(false);
    if (engine::GameObject* t = _tutorial02.Get()) t->SetActive(false);
    if (save.GetTempData(eTempData::Tutorial01) == 0) {
        if (engine::GameObject* t = _tutorial01.Get()) t->SetActive(true);
    } else if (save.GetTempData(eTempData::Tutorial01) == 1 && save.GetTempData(eTempData::Tutorial02) == 0) {
        if (engine::GameObject* t = _tutorial02.Get()) t->SetActive(true);
    }
}

void MergeManager::Init() {
    listCell.clear();
    for (const auto& container : _parent) {
        const engine::GameObject* holder = container.Get();
        if (!holder) continue;
        // Container order, then child order, decides the index n that belongs to save slot
        // ListCell n. Reordering either in the scene would move saved weapons to other cells.
        for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
            if (auto* cell = holder->Child(i)->GetComponent<DragAndDropCell>()) {
                cell->unlimitedSource = false;
                listCell.emplace_back(cell);
            }
        }
    }
    // Items of an earlier Init go: the save is the truth.
    for (const auto& handle : listCell)
        if (DragAndDropCell* cell = handle.Get()) cell->DestroyItem();
    // Turns the cells just emptied back to DropOnly before the saved weapons are placed.
    RefreshCells();

    SaveData& save = *SaveData::instance();
    const BoardSave::Board board = BoardSave::ReadBoard(save, Data().MAX_WEAPON_COUNT());
    for (int n = 0; n < BoardSave::kCellCount && n < static_cast<int>(listCell.size()); ++n)
        if (board[n] > 0) PlaceNewItem(n, board[n]);

    // A save from before merges equipped in their own batch can hold a level above myWeapon.
    const int highest = BoardSave::HighestLevel(CurrentBoard());
    const bool raise = highest > save.myWeapon;
    if (raise)
        engine::Log::Warning("MergeManager: the board holds level " + std::to_string(highest) + " above myWeapon " +
                             std::to_string(save.myWeapon) + "; myWeapon is raised");
    (void)Commit("Init", CurrentBoard(), [&] {
        if (raise) save.SaveMyWeapon(highest);
        return true;
    });

    // Charges are not restored from the save: each Init starts at none, with a full gauge.
    _dfItemCount = 0;
    _curTime = 0;
    if (engine::Image* fill = gage.Get()) fill->SetFillAmount(1);
    RefreshCount();
    SetCurWeaponImage(save.myWeapon);

    const BoardSave::Box pending = BoardSave::ReadBox(save, Data().MAX_WEAPON_COUNT());
    // A box left pending opens again by itself if its weapons fit; otherwise it stays in the save
    // for OnWeaponBoxOpen. A box without weapons needs no room and opens even on a full board.
    if (BoardSave::HasBox(pending) && GetBlankCount() >= BoardSave::WeaponCount(pending)) ShowBox(pending);
}

// ---- Cells ---------------------------------------------------------------------------------

void MergeManager::RefreshCells() {
    for (const auto& handle : listCell) {
        DragAndDropCell* cell = handle.Get();
        if (!cell) continue;
        cell->UpdateMyItem();
        // At rest an occupied cell can only be dragged from and an empty one only dropped on.
        cell->cellType = cell->MyDadItem() ? DragAndDropCell::CellType::DragOnly : DragAndDropCell::CellType::DropOnly;
    }
}

// Lifts the resting types for the length of a drag so that occupied cells accept a drop too. The
// source cell keeps its type, and RefreshCells restores the others when the drag ends.
void MergeManager::RefreshDragStart(DragAndDropCell* myItem) {
    for (const auto& handle : listCell)
        if (DragAndDropCell* cell = handle.Get(); cell && cell != myItem)
            cell->cellType = DragAndDropCell::CellType::DropOnly;
}

int MergeManager::GetBlankCount() const { return BoardSave::EmptyCells(CurrentBoard()); }

// Reads the items cached by the cells, not the save, so a cell must be refreshed before a change
// in it shows up here.
BoardSave::Board MergeManager::CurrentBoard() const {
    BoardSave::Board board{};
    for (int n = 0; n < BoardSave::kCellCount && n < static_cast<int>(listCell.size()); ++n) {
        const DragAndDropCell* cell = listCell[n].Get();
        const DragAndDropItem* item = cell ? cell->MyDadItem() : nullptr;
        board[n] = item ? item->level() : 0;
    }
    return board;
}

int MergeManager::CellIndex(const DragAndDropCell* cell) const {
    for (int n = 0; n < static_cast<int>(listCell.size()); ++n)
        if (listCell[n].Get() == cell) return n;
    return -1;
}

// Searches the array it is given rather than the scene, which lets PlaceBox pass a copy that
// already holds earlier weapons of the same box.
int MergeManager::FirstEmptyCell(const BoardSave::Board& board) const {
    for (int n = 0; n < BoardSave::kCellCount && n < static_cast<int>(listCell.size()); ++n)
        if (board[n] == 0) return n;
    return -1;
}

void MergeManager::SavePet() { (void)Commit("SavePet", CurrentBoard(), nullptr); }

// Writes all 25 cells and then runs `more`, which carries whatever must be stored together with
// the board, such as gold, the equipped weapon or a cleared box. A null `more` counts as success.
// OnCreateItem, OnMergeDrop, DeleteNow and PlaceBox leave the cells alone when this returns false.
bool MergeManager::Commit(std::string_view operation, const BoardSave::Board& after, const std::function<bool()>& more) {
    SaveData* save = SaveData::instance();
    if (!save) return false;
    const engine::Status stored = save->Batch(operation, [&] {
        BoardSave::WriteBoard(*save, after);
        return more ? more() : true;
    });
    return static_cast<bool>(stored);
}

// Builds the scene object only and saves nothing: the level is already stored, or was just read
// from the save. `cell` must be a valid index of listCell.
void MergeManager::PlaceNewItem(int cell, int level) {
    DragAndDropCell* target = listCell[cell].Get();
    if (!target) return;
    engine::GameObject* object = engine::Templates::Instantiate(defaultItem, target->gameObject());
    auto* item = object ? object->GetComponent<DragAndDropItem>() : nullptr;
    if (!item) return;
    object->SetName(std::to_string(cell));
    object->SetLocalScale(engine::Vec3::One());
    object->SetLocalRotation(0);
    if (const engine::GameObject* start = itemStart.Get()) {
        // The object is already a child of the cell; it is put at the start point in world space
        // and then flies to local zero, the cell's centre.
        object->SetPosition(start->Position());
        engine::Tweens::Move(object, {}, kFlyInSeconds, engine::Space::Local);
    }
    item->set_level(level);
    item->cellSaveSlot = BoardSave::CellSlot(cell);
    item->Parent = target;
    // CurrentBoard reads the cell's cached item, so without this refresh the new weapon would be
    // missing from the next board that is saved.
    target->UpdateMyItem();
    target->UpdateBackgroundState();
    target->cellType = DragAndDropCell::CellType::DragOnly;
}

// ---- Charges and purchases -----------------------------------------------------------------

void MergeManager::Update() {
    engine::Image* fill = gage.Get();
    // Nothing accrues at the cap. _curTime was reset when the last charge came in, so after a
    // purchase the next charge takes its full time.
    if (_dfItemCount >= kMaxCharges) {
        if (fill) fill->SetFillAmount(0);
        return;
    }
    // _curTime is the elapsed share of one charge, not seconds.
    _curTime += engine::Time::DeltaTime() / kChargeSeconds;
    // The gauge drains: at _curTime 0.25 it shows 0.75, and at 1 it adds a charge and jumps back
    // to full. Time beyond that point is dropped, so one frame adds at most one charge.
    float amount = 1 - _curTime;
    if (amount <= 0) {
        amount = 1;
        _curTime = 0;
        ++_dfItemCount;
        RefreshCount();
    }
    if (fill) fill->SetFillAmount(amount);
}

void MergeManager::RefreshCount() {
    if (engine::Text* count = defaultItemCount.Get())
        count->SetText(Util_String::Format(GameDataManager::Localized("Pet_HaveAndMaxCount"),
                                           {std::to_string(_dfItemCount), std::to_string(kMaxCharges)}));
}

// Shows what the next purchase makes, not the equipped weapon: with level 25 equipped, the icon
// and the cost are those of level 17.
void MergeManager::SetCurWeaponImage(int level) {
    const WeaponData* weapon = Data().GetWeaponData(PurchaseLevel(level));
    if (!weapon) return;
    if (engine::Image* icon = _weaponImage.Get()) icon->SetSprite(weapon->Weapon_Icon_Image);
    if (engine::Text* cost = _weaponCost.Get()) cost->SetText(Util_String::ChangeCurrency(weapon->Weapon_BuyCost));
}

// A createLv of 0 is a purchase, which costs gold and a charge and makes the level given by
// PurchaseLevel. A positive value makes exactly that level for free, and a negative one makes the
// purchase level for free.
void MergeManager::OnCreateItem(int createLv) {
    ++_tutorialCount;
    TutorialStep2();
    SaveData& save = *SaveData::instance();
    const bool purchase = createLv == 0;
    const BoardSave::Board board = CurrentBoard();
    int level = createLv;
    if (createLv <= 0) {
        level = PurchaseLevel(save.myWeapon);
        if (purchase && _dfItemCount == 0) return;
        if (BoardSave::EmptyCells(board) == 0) {
            Refuse("ToastPopup_FullSlot_GuideText");
            return;
        }
    }
    const WeaponData* weapon = Data().GetWeaponData(level);
    // For a positive createLv this is the only test for a full board, and it returns without a
    // toast.
    const int cell = FirstEmptyCell(board);
    if (!weapon || cell < 0) return;
    const std::int64_t cost = weapon->Weapon_BuyCost;
    if (purchase && save.GoldCount() < cost) {
        Refuse("ToastPopup_GoldLack_GuideText");
        return;
    }
    BoardSave::Board after = board;
    after[cell] = level;
    const bool stored = Commit("OnCreateItem", after, [&] {
        // The gold leaves in the same batch that stores the weapon it pays for.
        if (purchase) save.SaveGold(save.GoldCount() - cost);
        return true;
    });
    if (!stored) return;
    PlaceNewItem(cell, level);
    if (purchase) {
        // The charge is spent only once the save has succeeded, so a failed purchase costs
        // nothing.
        --_dfItemCount;
        RefreshCount();
    }
}

// ---- Merge and delete ----------------------------------------------------------------------

void MergeManager::OnMergeDrop(DragAndDropItem& item, DragAndDropCell& target) {
    DragAndDropItem* mine = target.MyDadItem();
    if (!mine) return;
    if (const MergeEffect* effect = mergeEffect.Get(); effect && effect->IsShowing()) {
        Refuse("MergeManager_Instance_SetToastPopup");
        return;
    }
    if (item.level() != mine->level()) {
        Refuse("ToastPopup_MergePetDisagree_GuideText");
        return;
    }
    // The top level has no next one; a merge there would store a level that ReadBoard takes for
    // invalid and reads as empty.
    if (item.level() >= Data().MAX_WEAPON_COUNT()) {
        Refuse("MergeWeaponMax");
        return;
    }
    const int from = CellIndex(item.GetCell());
    const int to = CellIndex(&target);
    // Both indexes are used on the array below, so a cell that is not in listCell must stop here.
    if (from < 0 || to < 0) return;
    const int level = item.level() + 1;
    SaveData& save = *SaveData::instance();
    const bool newBest = level > save.myWeapon;
    BoardSave::Board after = CurrentBoard();
    after[from] = 0;
    after[to] = level;
    // The new best weapon is equipped in the merge's own batch: the popup only announces it.
    const bool stored = Commit("Merge", after, [&] {
        if (newBest) {
            save.SaveMyWeapon(level);
            save.SaveViewWeapon(level);
        }
        return true;
    });
    if (!stored) return;

    // Taken before Adopt, because GetCell follows the hierarchy and would return the target
    // afterwards.
    DragAndDropCell* source = item.GetCell();
    // Must come before Adopt: DestroyItem removes whatever item the cell has cached, which after
    // Adopt would be the dragged weapon.
    target.DestroyItem();
    target.Adopt(item);
    item.set_level(level);
    item.cellSaveSlot = BoardSave::CellSlot(to);
    if (source) source->UpdateMyItem();
    RefreshCells();
    PlayMerEffect(level, item.gameObject());
    OnNewPopup(level, newBest);
    engine::AudioController::Play("ButtonBubble");
}

void MergeManager::PlayMerEffect(int curLevel, engine::GameObject* item) {
    MergeEffect* effect = mergeEffect.Get();
    // curLevel is the result of the merge. For 7, both source pictures are those of level 6, since
    // only equal levels merge.
    const WeaponData* before = Data().GetWeaponData(curLevel - 1);
    const WeaponData* after = Data().GetWeaponData(curLevel);
    // Tested before the item is hidden, because only the end of the effect shows it again.
    if (!effect || !before || !after) return;
    // Hidden until the effect ends (the effect shows it again).
    item->SetActive(false);
    effect->PlayEffect(before->Weapon_Icon_Image, before->Weapon_Icon_Image, after->Weapon_Icon_Image, item);
}

void MergeManager::OnNewPopup(int level, bool newBest) {
    if (UIQuestPopup* quests = UIQuestPopup::instance())
        quests->QuestProgress(static_cast<int>(eQuestType::WeaponMergeCount));
    TutorialStep3();
    if (!newBest) return;
    SetCurWeaponImage(level);
    // Looks up the battle and the save when it runs rather than now, since the popup is handed it
    // as a callback. By then the merge's batch has already put the new level into viewWeapon.
    const auto redress = [] {
        GameManager* battle = GameManager::instance();
        const SaveData* save = SaveData::instance();
        if (!battle || !save) return;
        battle->RefreshProjectile();
        battle->ChangeCostume(save->CurrentSelectCloth, save->CurrentSelectHair, save->viewWeapon);
    };
    if (UILevelUpPopup* popup = UILevelUpPopup::instance())
        popup->ShowPet(level, redress);
    else
        redress();
}

void MergeManager::DeleteNow(DragAndDropItem& item) {
    DragAndDropCell* cell = item.GetCell();
    const int index = CellIndex(cell);
    if (index < 0) return;
    BoardSave::Board after = CurrentBoard();
    after[index] = 0;
    // The cell is stored as empty first, so if the save fails the weapon stays on the board.
    if (!Commit("Delete", after, nullptr)) return;
    cell->DestroyItem();
    RefreshCells();
}

// ---- Weapon boxes --------------------------------------------------------------------------

void MergeManager::OnWeaponBoxOpen() {
    // Set while the box popup is up, so a second press cannot spend another box.
    if (_isSummoning) return;
    SaveData& save = *SaveData::instance();
    const BoardSave::Box pending = BoardSave::ReadBox(save, Data().MAX_WEAPON_COUNT());
    // Asks for five blank cells whatever the box holds, since a new box is rolled only further
    // down. Init and PlaceBox ask only for as many as there are weapons.
    if (GetBlankCount() < kBoxCells) {
        Dialog("Dialogue_PetBox_SlotLackGuideText");
        return;
    }
    // A box rolled before (the game was left while it was open) opens again as it was.
    if (BoardSave::HasBox(pending)) {
        ShowBox(pending);
        return;
    }
    if (save.WeaponBox() <= 0) {
        Dialog("CommonPopup_CantUseGuide_LackBingoBox");
        return;
    }
    const BoardSave::Box box = WeaponBoxRoll::Roll(save.myWeapon, Data());
    std::int64_t gems = 0;
    // Gems are paid when the box is rolled: {4, -1, 0, -1, 2} pays twice the amount per slot. The
    // -1 stays in the stored box only as a mark, so opening it again pays nothing more.
    for (int slot : box)
        if (slot == BoardSave::kGemSlot) gems += WeaponBoxRoll::GemsPerSlot(Data());
    // The box, its gems and its weapons (kept in the save until they are on the board): one batch.
    const engine::Status stored = save.Batch("OnWeaponBoxOpen", [&] {
        save.RemoveWeaponBox(1);
        if (gems > 0) save.AddGem(gems);
        BoardSave::WriteBox(save, box);
        return true;
    });
    if (stored) ShowBox(box);
}

void MergeManager::ShowBox(const BoardSave::Box& box) {
    UIBingoBoxOpenPopup* popup = UIBingoBoxOpenPopup::instance();
    if (!popup) return;
    // Set before Show: if the popup ran its closing callback at once, setting the flag afterwards
    // would leave it on and block later boxes.
    _isSummoning = true;
    // The list handed back by the popup is ignored; PlaceBox takes the box from the save.
    popup->Show(
        box, [this](const std::vector<int>&) { PlaceBox(); }, [this] { _isSummoning = false; });
}

// Moves the pending box from the save to the board. Once it has been placed the pending box reads
// as all zero, so a second call adds no weapon.
void MergeManager::PlaceBox() {
    SaveData& save = *SaveData::instance();
    const BoardSave::Box pending = BoardSave::ReadBox(save, Data().MAX_WEAPON_COUNT());
    const BoardSave::Board board = CurrentBoard();
    if (BoardSave::EmptyCells(board) < BoardSave::WeaponCount(pending)) {
        // Kept in the save: the box button opens it again once there is room.
        Dialog("Dialogue_PetBox_SlotLackGuideText");
        return;
    }
    BoardSave::Board after = board;
    std::vector<std::pair<int, int>> placed;
    for (int level : pending) {
        if (level <= 0) continue;
        // Searches `after`, which fills up as the loop goes, so two weapons never share a cell:
        // with cells 0 and 3 free, {4, -1, 0, 2, 0} puts 4 in cell 0 and 2 in cell 3.
        const int cell = FirstEmptyCell(after);
        after[cell] = level;
        placed.emplace_back(cell, level);
    }
    if (!Commit("PlaceWeaponBox", after, [&] {
            // Clearing the box in the batch that writes its weapons keeps them from being placed
            // again at the next start.
            BoardSave::WriteBox(save, BoardSave::Box{});
            return true;
        }))
        return;
    for (const auto& [cell, level] : placed) {
        // Each weapon from a box counts towards the tutorial just as one made by OnCreateItem
        // does.
        ++_tutorialCount;
        TutorialStep2();
        PlaceNewItem(cell, level);
    }
}

void MergeManager::OnCollection() {
    if (UIPet* book = UIPet::Instance()) book->ShowPopup();
}

// ---- Messages and tutorials ----------------------------------------------------------------

void MergeManager::SetToastPopup(const std::string& text) {
    if (UIToastPopup* toast = toastPopup.Get()) toast->SetEnable(text);
}

void MergeManager::Refuse(std::string_view key) {
    SetToastPopup(GameDataManager::Localized(key));
    engine::AudioController::Play("ERROR");
}

void MergeManager::TutorialStep2() {
    SaveData& save = *SaveData::instance();
    // Passes only while Tutorial01 is unset and the count is exactly 2; a call at 1 or 3 changes
    // nothing.
    if (save.GetTempData(eTempData::Tutorial01) != 0 || _tutorialCount != 2) return;
    save.SetTempData(eTempData::Tutorial01, 1);
    if (engine::GameObject* t = _tutorial01.Get()) t->SetActive(false);
    if (engine::GameObject* t = _tutorial02.Get()) t->SetActive(true);
}

// Reached after each stored merge through OnNewPopup; the flag lets only the first one close the
// second hint.
void MergeManager::TutorialStep3() {
    SaveData& save = *SaveData::instance();
    if (save.GetTempData(eTempData::Tutorial02) != 0) return;
    save.SetTempData(eTempData::Tutorial02, 1);
    if (engine::GameObject* t = _tutorial02.Get()) t->SetActive(false);
}

} // namespace game
