// What the sub menu asks for: the links.

#include "core/sequence.h"
#include "protocol/messages/misc.h"
#include "server/call.h"
#include "server/tables.h"

namespace kelm::server {
namespace {

/// The pages are this server's own, so each address starts where the client reached it.
void LinkGetList(Call& call, const RecvLinkGetList&) {
    call.Send(RecvLinkGetListInfoR{Select(LinkTable::List(), [&](const Ptr<LinkMst>& link) {
        return LinkDataP{link->LinkName(), call.origin + "/" + link->Page()};
    })});
}

} // namespace

void AddSubMenuRoutes(Routes& routes) {
    routes.Add(LinkGetList);
}

} // namespace kelm::server
