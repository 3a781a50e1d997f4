#pragma once
// The trash box beside the board: a weapon dropped on the Delete cell is offered to it, and it
// asks with the common yes/no popup before the board throws the weapon away.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class DragAndDropItem;

class PetTrashBox : public engine::Component {
public:
    // The item-delete event: every enabled trash box is told.
    static void OnDelete(DragAndDropItem& item);
    void Ask(DragAndDropItem& item);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<engine::Handle<PetTrashBox>> _enabled;
};

} // namespace game
