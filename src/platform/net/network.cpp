#include "platform/net/network.h"

#include "platform/net/pumps.h"
#include "platform/scene/frame.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace kelm::Network {

namespace {
const FrameHook pollEachFrame(FramePhase::Network, [] { Poll(); });
} // namespace

void Poll() {
    detail::PollHttp();
    detail::PollWebSockets();
}

bool IsBusy() {
    return detail::IsHttpBusy() || detail::AreWebSocketsBusy();
}

bool IsReachable() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool isReachable = false;
    for (const ifaddrs* it = first; it && !isReachable; it = it->ifa_next) {
        const int family = it->ifa_addr ? it->ifa_addr->sa_family : AF_UNSPEC;
        isReachable = (family == AF_INET || family == AF_INET6) && (it->ifa_flags & IFF_UP) &&
                      !(it->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(first);
    return isReachable;
}

} // namespace kelm::Network
