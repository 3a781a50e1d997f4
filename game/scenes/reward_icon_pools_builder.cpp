/*
 * Hangs an icon pool on the picture of each of three counters, with one template doing the work
 * for all. Each run puts a punch tween on the picture, then a node below it with the inactive
 * icons, and adds the pool component to that node last, when its icons already exist. The pool
 * reaches the tween through _completeAni. The counters' handles are followed without a check, so
 * the bar's texts must be set before Build is called.
 */
#include "game/scenes/reward_icon_pools_builder.h"

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/battle/gem_icon_pool.h"
#include "game/battle/gold_icon_pool.h"
#include "game/battle/weapon_pool.h"
#include "game/ui/ui_goods.h"

namespace game {

namespace {

using engine::GameObject;

constexpr float kIconSize = 44;
constexpr engine::Vec3 kPulse{0.3f, 0.3f, 0};
constexpr float kPulseSeconds = 0.2f;

// The counter's picture: the "Icon" beside the counter's text, or the counter itself.
GameObject* CounterIcon(const engine::Handle<engine::Text>& counter) {
    GameObject* pill = counter->gameObject()->Parent();
    GameObject* icon = pill ? pill->FindChild("Icon") : nullptr;
    return icon ? icon : counter->gameObject();
}

template <typename Pool>
Pool* BuildPool(const engine::Handle<engine::Text>& counter, const char* name, std::string_view sprite, int count) {
    GameObject* picture = CounterIcon(counter);
    engine::TweenAnimation::Settings pulse;
    pulse.kind = engine::TweenAnimation::Kind::PunchScale;
    pulse.endValue = kPulse;
    pulse.duration = kPulseSeconds;
    pulse.vibrato = 1;
    // The tween must not run by itself when the scene starts; it waits until the holder of
    // _completeAni plays it.
    pulse.autoPlay = engine::TweenAnimation::AutoPlay::Off;
    auto* pulseTween = picture->AddComponent<engine::TweenAnimation>(pulse);

    GameObject* node = GameObject::Create(name, picture);
    engine::RectTransform::Ensure(node)->SetSizeDelta({kIconSize, kIconSize});
    for (int i = 0; i < count; ++i) {
        // Children are numbered from 0, so the gold pool holds GoldIconPool0 to GoldIconPool23.
        GameObject* icon = GameObject::Create(std::string(name) + std::to_string(i), node);
        engine::RectTransform::Ensure(icon)->SetSizeDelta({kIconSize, kIconSize});
        auto* image = icon->AddComponent<engine::Image>();
        image->SetSprite(sprite);
        // The icons are decoration and must not catch taps while they pass over buttons.
        image->SetRaycastTarget(false);
        icon->SetActive(false);
    }
    auto* pool = node->AddComponent<Pool>();
    pool->_completeAni = pulseTween;
    return pool;
}

} // namespace

RewardIconPoolsBuilder::Pools RewardIconPoolsBuilder::Build(UIGoods& bar) {
    Pools pools;
    pools.gold = BuildPool<GoldIconPool>(bar._gold, "GoldIconPool", ArtPaths::kIconGold, kGoldIcons);
    pools.gem = BuildPool<GemIconPool>(bar._gem, "GemIconPool", ArtPaths::kIconGem, kGemIcons);
    pools.weaponBox = BuildPool<WeaponPool>(bar._weaponBox, "WeaponPool", ArtPaths::kIconWeaponBox, kWeaponBoxIcons);
    return pools;
}

} // namespace game
