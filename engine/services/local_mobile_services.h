#pragma once
// Mobile services on a desktop: there is no advertisement network, so each call is logged.
#include "engine/services/mobile_services.h"

namespace engine {

class LocalMobileServices final : public MobileServices {
public:
    void InitializeAds(std::string_view appId, bool testMode) override;
};

} // namespace engine
