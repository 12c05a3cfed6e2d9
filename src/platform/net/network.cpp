/*
 * Joins the HTTP and WebSocket pumps behind one `Poll` and one busy test. A static frame hook runs
 * `Poll` in the network phase. `ConnectTo` fills the route table that `Routes` lends, read-only,
 * to those pumps.
 */
#include "platform/net/network.h"

#include "platform/net/pumps.h"
#include "platform/scene/frame.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace kelm::detail {
namespace {
std::map<string, string, std::less<>> g_routes;
} // namespace

const std::map<string, string, std::less<>>& Routes() {
    return g_routes;
}
} // namespace kelm::detail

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
        // An interface without an address has a null `ifa_addr`; it counts as having no family
        // instead of being dereferenced.
        const int family = it->ifa_addr ? it->ifa_addr->sa_family : AF_UNSPEC;
        isReachable = (family == AF_INET || family == AF_INET6) && (it->ifa_flags & IFF_UP) &&
                      !(it->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(first);
    return isReachable;
}

void ConnectTo(string_view from, string_view to) {
    detail::g_routes.insert_or_assign(string(from), string(to));
}

} // namespace kelm::Network
