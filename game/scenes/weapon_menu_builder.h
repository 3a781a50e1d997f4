#pragma once
// Scene data of the weapon menu in the board place of "Main" (720 x 420): two tabs, the board
// tab (the 5 x 5 merge board, the buy button with its charge gauge, the weapon-box and
// collection buttons, the trash cell and the two tutorial overlays) and the look tab (the list
// of weapon looks in rows of four). Also the merge effect, the drag icon above the board, the
// pet book and the weapon-box popup (on their own overlay canvas) and the templates of a board
// item and of the two list rows.
namespace engine {
class GameObject;
}

namespace game {

class MergeManager;
class UIBingoBoxOpenPopup;
class UIPet;
class UIToastPopup;
class UIWeapon;

class WeaponMenuBuilder {
public:
    static constexpr const char* kItemTemplate = "UIPanel/BoardItem";
    static constexpr const char* kLookRowTemplate = "UIPanel/WeaponLookRow";
    static constexpr const char* kPetRowTemplate = "UIPanel/PetBookRow";
    static constexpr const char* kPopupCanvas = "Canvas_MergePopups";

    struct Parts {
        engine::GameObject* root = nullptr; // the weapon menu (the `Weapon` menu object)
        MergeManager* merge = nullptr;
        UIWeapon* weapon = nullptr;
        UIPet* petBook = nullptr;
        UIBingoBoxOpenPopup* bingoBox = nullptr;
    };

    // Once per process with the other templates.
    static void RegisterTemplates();
    // While "Main" is built: fills `boardPlace` (a rectangle of `mainCanvas`).
    static Parts Build(engine::GameObject* boardPlace, engine::GameObject* mainCanvas, UIToastPopup* toast);
};

} // namespace game
