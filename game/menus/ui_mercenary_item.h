#pragma once
// One row of the mercenary list: icon, and while locked a grey shade and the unlock stage.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/data/e_mercenary.h"

namespace engine {
class ColorGradient;
class Image;
class Text;
} // namespace engine

namespace game {

class UIMercenaryPanel;

class UIMercenaryItem : public engine::Component {
public:
    eMercenary MercenaryType() const { return _type; }
    bool Select() const;
    void SetSelect(bool selected);
    void Refresh();
    // The row's tap: a locked row tells its stage; another row becomes the selection.
    void OnClick();

    engine::Handle<UIMercenaryPanel> _parent;
    eMercenary _type = eMercenary::Gladiator01;
    engine::Handle<engine::ColorGradient> _gradient;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Text> _unLock;
    engine::Handle<engine::GameObject> _select;

protected:
    void Start() override { Refresh(); }
};

} // namespace game
