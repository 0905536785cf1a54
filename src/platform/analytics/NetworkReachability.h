#pragma once

namespace platform {

// Whether the device has any way to the internet: a network interface
// other than the loopback that is up and has an address.
class NetworkReachability {
public:
    static bool IsReachable();
};

}  // namespace platform
