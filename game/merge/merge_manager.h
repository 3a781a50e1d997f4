#pragma once
// The merge board of "Main": 25 cells restored from the save, weapons bought for gold with
// charges that refill in game time, weapon boxes, merges, deletion, and the two board
// tutorials. Every change of the board is one durable batch of the player state that also
// holds what the change pays or gains (gold, boxes, gems, the equipped weapon), and the scene
// changes only once that batch is stored: the saved board is the board on screen.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/merge/board_save.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class DragAndDropCell;
class DragAndDropItem;
class MergeEffect;
class UIToastPopup;

class MergeManager : public engine::Component {
public:
    static constexpr int kMaxCharges = 16;
    static constexpr float kChargeSeconds = 1.9f;

    static MergeManager* instance() { return _instance.Get(); }

    // Builds the board from the save (called when the main scene starts).
    void Init();
    void RefreshCells();
    void RefreshDragStart(DragAndDropCell* myItem);
    int GetBlankCount() const;
    // Writes all 25 cells (as a batch of its own when not inside one).
    void SavePet();
    static int GetDFItemCount() { return kMaxCharges; }
    // The level a purchase creates for equipped weapon `myWeapon`.
    static int PurchaseLevel(int myWeapon);
    void SetCurWeaponImage(int level);
    // 0 buys a weapon (a charge and gold); > 0 places that level, < 0 the purchase level, free.
    void OnCreateItem(int createLv);
    void OnWeaponBoxOpen();
    void OnCollection();
    void SetToastPopup(const std::string& text);

    // What the cells ask of the board.
    void OnMergeDrop(DragAndDropItem& item, DragAndDropCell& target);
    // Throws `item` away (the trash box asked first).
    void DeleteNow(DragAndDropItem& item);

    // The board as shown, cell by cell (0 empty).
    BoardSave::Board CurrentBoard() const;
    const std::vector<engine::Handle<DragAndDropCell>>& Cells() const { return listCell; }
    int dfItemCount() const { return _dfItemCount; }
    float curTime() const { return _curTime; }
    bool IsSummoning() const { return _isSummoning; }

    // Scene wiring.
    std::vector<engine::Handle<engine::GameObject>> _parent;
    std::vector<engine::Handle<DragAndDropCell>> listCell;
    std::string defaultItem;                        // template path of a board item
    engine::Handle<engine::GameObject> itemStart;   // where new items start their fly-in
    engine::Handle<engine::Image> gage;
    engine::Handle<engine::Text> defaultItemCount;
    engine::Handle<UIToastPopup> toastPopup;
    engine::Handle<MergeEffect> mergeEffect;
    engine::Handle<engine::Image> _weaponImage;
    engine::Handle<engine::Text> _weaponCost;
    engine::Handle<engine::GameObject> _tutorial01;
    engine::Handle<engine::GameObject> _tutorial02;

protected:
    void Awake() override { _instance = this; }
    void Start() override;
    void Update() override;

private:
    // Stores `after` (and whatever `more` changes) as one batch; true once stored.
    bool Commit(std::string_view operation, const BoardSave::Board& after, const std::function<bool()>& more);
    void PlaceNewItem(int cell, int level);
    int FirstEmptyCell(const BoardSave::Board& board) const;
    void RefreshCount();
    void TutorialStep2();
    void TutorialStep3();
    void OnNewPopup(int level, bool newBest);
    void PlayMerEffect(int curLevel, engine::GameObject* item);
    void ShowBox(const BoardSave::Box& box);
    void PlaceBox();
    void Refuse(std::string_view key);
    int CellIndex(const DragAndDropCell* cell) const;

    int _dfItemCount = 0;
    float _curTime = 0;
    bool _isSummoning = false;
    int _tutorialCount = 0;

    static inline engine::Handle<MergeManager> _instance;
};

} // namespace game
