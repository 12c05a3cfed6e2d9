#pragma once

#include "protocol/message.h"
#include "userdata/offline/dummy_data.h"

namespace kelm {

/// The records of what the server sent or, when samples stand in for it, those of `Protocol::CreateDummyData`
/// given `more`.
template <class T, class Payload, class... More>
PtrList<T> ToWithMstOrDummy(const List<Payload>& payloads, const More&... more) {
    PtrList<T> list = ToWithMst<T>(payloads);
    KELM_DISABLE_RELEASE(Protocol::CreateDummyData(list, more...));
    return list;
}

namespace Protocol {

/// The list that the next info item of a kind fills, one record per payload in the item's order. Call it
/// before sending, and hand on this very list in the request's callback: it stays empty if the reply brought
/// no item.
template <class T, class Info, class Payload>
Ptr<PtrList<T>> CollectList(Event<const Info&>& once, List<Payload> Info::*payloads) {
    const auto list = New<PtrList<T>>();
    once += [list, payloads](const Info& info) { *list = ToWithMst<T>(info.*payloads); };
    return list;
}

} // namespace Protocol
} // namespace kelm
