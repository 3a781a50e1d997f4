#pragma once
// A stage lock over one piece of content: its cover stays until the stage is reached, and the
// stage that opens it announces the content once.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/ui/e_lock_contents.h"
#include "game/ui/emotion.h"

namespace game {

class UIContentsUnLock : public engine::Component {
public:
    // The cover is active exactly while `stage` is below the unlock stage.
    void UpdateObject(int stage);
    // At the unlock stage: uncover, show the "new" icon and, except for the mercenary tab
    // (announced by the mercenary-get popup), the character's announcement.
    void UpdateStage(int stage);
    int UnLockStage() const { return _unLockStage; }

    eLockContents _contentType = eLockContents::BottomEnchant;
    Emotion _emotion = Emotion::BASE;
    std::string _stringId;
    engine::Handle<engine::GameObject> _lockObject;
    engine::Handle<engine::GameObject> _unLockIcon;
    int _unLockStage = 0;
};

} // namespace game
