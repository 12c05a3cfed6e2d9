// Whether the room server paid a co-op live once: the account as the live was seen, against it after the
// result and what the result said that it paid.

#include "driver.h"

#include "realtime/messages/coop_live.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/rooms/room_requests.h"

namespace kelm::drive {
namespace {

/// What a co-op live pays and its result tells in full: the currencies and items of its rewards come by the
/// live's table as well.
struct Paid {
    u64 exp = 0;
    u64 cards = 0;

    static Paid Now() { return {MngPlayerData::Exp(), MngCardData::List().size()}; }
    bool operator==(const Paid&) const = default;
};

optional<Paid> before;
/// What the result said was paid, once it has come.
optional<Paid> told;
EventToken listening{};

/// Read while the live plays: from here on, what the room pays is counted.
string Seen() {
    before = Paid::Now();
    told.reset();
    WebSocketProtocol::recv_coop_live_result_info_r.Remove(listening);
    listening = WebSocketProtocol::recv_coop_live_result_info_r +=
        [](const WebSocket::RecvCoopLiveResultInfoR& info) {
            told = Paid{info.exp, info.card_list.size()};
        };
    return "yes";
}

/// "once" when the account has gained just what the result said, else both.
string PaidOnce() {
    if (!before) Throw(ErrorKind::Argument, "No co-op live has been seen");
    if (!told) return "no result";
    const Paid now = Paid::Now();
    const Paid gained{now.exp - before->exp, now.cards - before->cards};
    if (gained == *told) return "once";
    return fmt::format("gained exp {} and {} cards, paid exp {} and {} cards", gained.exp, gained.cards,
                       told->exp, told->cards);
}

const Probe PROBES[] = {{"coop-seen", Seen}, {"coop-paid", PaidOnce}};

} // namespace
} // namespace kelm::drive
