#pragma once
// The weapon menu: two tabs, the merge board and the list of weapon looks.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Image;
class RecyclingListView;
} // namespace engine

namespace game {

class UIWeapon : public engine::Component {
public:
    void Init() { SelectPreveal(); }
    void SelectPreveal();
    void SelectViewWeapon();
    // The help button: the weapon menu's tutorial again.
    void Tutorial();

    bool IsPreveal = true;
    std::string _tapSelect;
    std::string _tapNotSelect;
    engine::Handle<engine::Image> _imagePreveal;
    engine::Handle<engine::Image> _imageWeaponSelect;
    engine::Handle<engine::GameObject> _panelPreveal;
    engine::Handle<engine::GameObject> _panelWeaponSelect;
    engine::Handle<engine::RecyclingListView> _lookList;

protected:
    void Start() override { Init(); }

private:
    void Show(bool preveal);
};

} // namespace game
