/*
 * Walks the system's interface list and stops at the first entry that qualifies; if the list
 * cannot be read, the answer is no.
 */
#include "platform/analytics/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {

bool NetworkReachability::IsReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        const bool up = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
        // An entry may come without an address, so the pointer is tested before the family is
        // read.
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        reachable = up && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return reachable;
}

}  // namespace platform
