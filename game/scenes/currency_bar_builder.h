#pragma once
// Scene data of the currency bar: three pills along the top of the screen with the gem, gold
// and weapon-box icons and their counters.
namespace engine {
class GameObject;
}

namespace game {

class UIGoods;

class CurrencyBarBuilder {
public:
    static UIGoods* BuildCurrencyBar(engine::GameObject* canvas);
};

} // namespace game
