#include "game/frame/platform_services_pump.h"

#include "engine/core/time.h"
#include "game/frame/platform_services.h"

namespace game {

// Replies are measured in real seconds: the game speed must not hurry a network timeout.
void PlatformServicesPump::Update() { PlatformServices::Instance().Pump(engine::Time::UnscaledDeltaTime()); }

} // namespace game
