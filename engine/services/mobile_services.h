#pragma once
// The mobile services package (advertisements and the like) as the game sees it. The program
// runs against the current implementation: the local one unless a platform build installs
// its own.
#include <string_view>

namespace engine {

class MobileServices {
public:
    virtual ~MobileServices() = default;

    // Starts the advertisement service for the application with this identifier.
    virtual void InitializeAds(std::string_view appId, bool testMode) = 0;

    static MobileServices& Current();
    // Installs `services` (not owned; must outlive its use); nullptr goes back to the local one.
    static void SetCurrent(MobileServices* services);
};

} // namespace engine
