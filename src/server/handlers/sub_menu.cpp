// What the sub menu asks for: the links and whether an election runs.

#include "core/sequence.h"
#include "protocol/messages/misc.h"
#include "protocol/messages/ranking.h"
#include "server/call.h"
#include "server/tables.h"

namespace kelm::server {
namespace {

/// The pages are this server's own, so each address starts where the client reached it.
void LinkGetList(Call& call, const RecvLinkGetList&) {
    call.Send(RecvLinkGetListInfoR{Select(LinkTable::List(), [&](const Ptr<LinkMst>& link) {
        return LinkDataP{link->LinkName, call.origin + "/" + link->Page};
    })});
}

/// No election is held here, so its menu entry stays hidden.
void ElectionGet(Call& call, const RecvElectionGet&) {
    call.Send(RecvElectionGetInfoR{.event_status = EVENT_STATUS::NONE});
}

} // namespace

void AddSubMenuRoutes(Routes& routes) {
    routes.Add(LinkGetList);
    routes.Add(ElectionGet);
}

} // namespace kelm::server
