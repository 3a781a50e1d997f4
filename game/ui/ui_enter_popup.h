#pragma once
// The return popup: after three minutes or more away from the main scene it offers the gold
// earned meanwhile, once or three times. The last-seen time (UTC, in the save file) is what
// the absence is measured from; it only moves forward, and while an offer is open it does not
// move at all, so quitting with the popup open keeps the offer for the next start. Taking it
// pays the gold and moves the last-seen time to now in one batch: the same absence is never
// paid twice.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class Text;
}

namespace game {

class UIEnterPopup : public engine::Component {
public:
    static constexpr const char* ADS_GOLD_X3 = "ADS_GOLD_X3";
    static constexpr float kLastSeenInterval = 60.0f;

    // The take button: the offer once.
    void OnOk();
    // The triple button.
    void OnAds() { CompleteAds(); }
    void CompleteAds();
    void Close();
    void ShowOKPopup(const std::string& info);

    // The offer computed at start (0: none).
    std::int64_t Offer() const { return _addGold; }

    // Scene wiring.
    engine::Handle<engine::GameObject> _thisObj;
    engine::Handle<engine::Text> _info;

protected:
    void Start() override;

private:
    // Pays `gold` and moves the last-seen time, as one batch; false when nothing was stored.
    bool Pay(std::int64_t gold);
    void StoreLastSeen();
    engine::Routine LastSeenRoutine();

    std::int64_t _addGold = 0;
    engine::RoutineHandle _lastSeen;
};

} // namespace game
