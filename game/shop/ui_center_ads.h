#pragma once
// The bonus witch: every five minutes of game time (so the game speed hastens her) she flies
// in and stays until tapped; accepting her gift counts a witch touch for the quests and pays
// 12 to 23 gems, both in one batch.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace game {

enum class eBounsAds : std::int32_t { Witch = 0 };

class UICenterAds : public engine::Component {
public:
    static constexpr float kInterval = 300.0f;
    static constexpr int kMinGems = 12;
    static constexpr int kMaxGems = 23;

    // The witch's button: asks whether to take her gift.
    void OnBounsWitch();
    // Grants the gift of `_currentType`; false when nothing was granted.
    bool CompleteAds();

    // Scene wiring.
    eBounsAds _currentType = eBounsAds::Witch;
    engine::Handle<engine::GameObject> _bounsWitch;

protected:
    void Start() override;

private:
    engine::Routine Appear();
    void Accept();
};

} // namespace game
