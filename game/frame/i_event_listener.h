#pragma once
#include "game/frame/event.h"

namespace KVR {

// Receives events sent to it alone (EventManager::Send).
class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual bool OnEvent(Event& e) = 0;
};

} // namespace KVR
