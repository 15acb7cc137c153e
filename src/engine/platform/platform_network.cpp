/*
 * Looks for a connected interface in the system's own list and sends nothing, so true does not
 * promise that a host will answer.
 */
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/platform/platform.h"

namespace tarnholt {

bool Platform::IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool isReachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // One comparison asks for running set and loopback clear.
        const bool isConnected = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (isConnected && (family == AF_INET || family == AF_INET6)) isReachable = true;
    }
    freeifaddrs(interfaces);
    return isReachable;
}

}  // namespace tarnholt
