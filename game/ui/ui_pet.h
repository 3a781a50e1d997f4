#pragma once
// The pet book: every weapon level of the Weapon table in rows of four, greyed until the best
// weapon reached it, and the details of one level. Opened from the board's collection button.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Image;
class RecyclingListView;
class Text;
} // namespace engine

namespace game {

struct WeaponData;

class UIPet : public engine::Component {
public:
    static UIPet* Instance() { return _instance.Get(); }

    void ShowPopup();
    void Init();
    // Shows level `index`, or the sad line when it is above the best weapon.
    void RefreshInfo(int index);
    // The help button; it plays the my-room tutorial, as the book always has.
    void Tutorial();
    void Close();
    const WeaponData* Shown() const { return _weaponData; }

    engine::Handle<engine::GameObject> ThisObj;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Text> _grade;
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Text> _textDmg;
    engine::Handle<engine::Text> _atkSpeed;
    engine::Handle<engine::RecyclingListView> _scroll;

protected:
    void Awake() override { _instance = this; }

private:
    const WeaponData* _weaponData = nullptr;

    static inline engine::Handle<UIPet> _instance;
};

} // namespace game
