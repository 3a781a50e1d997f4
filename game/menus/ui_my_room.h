#pragma once
// The dressing room: the character's large portrait (back hair, body, face, front hair), the
// inventory and information popups, and the mark that tells some costume is affordable.
// While it exists the player state asks it to redraw the mark whenever gems change.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/ui/emotion.h"

namespace engine {
class Image;
}

namespace game {

class UIDialog;

class UIMyRoom : public engine::Component {
public:
    static UIMyRoom* instance() { return _instance.Get(); }

    // Portrait of the worn costume, popups hidden, mark recomputed.
    void Init();
    void SetHair(int index);
    void SetBody(int index);
    void SetEmotion(Emotion emotion);
    // The mark shows when a hair, else a cloth, that is not owned costs no more gems than the
    // player has (neither gold nor level counts).
    void CanBuyNoti();
    // Replays the dressing room's tutorial.
    void Tutorial();

    engine::Handle<engine::Image> _hairBack;
    engine::Handle<engine::Image> _body;
    engine::Handle<engine::Image> _face;
    engine::Handle<engine::Image> _hairFront;
    // The layers above, placed and filled exactly as in the character dialog.
    engine::Handle<UIDialog> _portrait;
    engine::Handle<engine::GameObject> _objInvenPopup;
    engine::Handle<engine::GameObject> _objInvenInfoPopup;
    engine::Handle<engine::GameObject> _notiMark;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<UIMyRoom> _instance;
};

} // namespace game
