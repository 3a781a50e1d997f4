/*
 * Builds one log line per initialisation, holding the app id and, when requested, a test mode
 * mark.
 */
#include "engine/services/local_mobile_services.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

void LocalMobileServices::InitializeAds(std::string_view appId, bool testMode) {
    std::string line = "ads: initialised for app ";
    line.append(appId).append(testMode ? " (test mode)" : "");
    Log::Info(line);
}

} // namespace engine
