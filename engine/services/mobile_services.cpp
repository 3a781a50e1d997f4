/*
 * Looks up the implementation on every call to Current, so an installed or cleared one takes
 * effect at the next call.
 */
#include "engine/services/mobile_services.h"

#include "engine/services/local_mobile_services.h"

namespace engine {
namespace {

// Returns a reference so that SetCurrent can assign the pointer Current reads.
MobileServices*& Installed() {
    static MobileServices* services = nullptr;
    return services;
}

} // namespace

MobileServices& MobileServices::Current() {
    static LocalMobileServices local;
    MobileServices* installed = Installed();
    return installed != nullptr ? *installed : local;
}

void MobileServices::SetCurrent(MobileServices* services) { Installed() = services; }

} // namespace engine
