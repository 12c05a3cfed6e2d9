#pragma once

#include "protocol/message.h"
#include "userdata/offline/dummy_data.h"
#include "userdata/offline/samples.h"

namespace kelm {

/// `Protocol::Collect` for an info item whose `field` is made up when samples stand in for the server.
template <class Info, class Value, class Make>
Ptr<Info> CollectOrSample(Event<const Info&>& once, Value Info::*field, Make makeSample) {
    const Ptr<Info> info = Protocol::Collect(once);
    if (Samples::IsUsed()) (*info).*field = makeSample();
    return info;
}

/// The records of what the server sent or, when samples stand in for it, those of `Protocol::CreateDummyData`
/// given `more`.
template <class T, class Payload, class... More>
PtrList<T> ToWithMstOrDummy(const List<Payload>& payloads, const More&... more) {
    PtrList<T> list = ToWithMst<T>(payloads);
    if (Samples::IsUsed()) Protocol::CreateDummyData(list, more...);
    return list;
}

/// The records of `Protocol::CreateDummyData` given `more`, for a request that samples answer in full.
template <class T, class... More>
PtrList<T> DummyList(const More&... more) {
    PtrList<T> list;
    Protocol::CreateDummyData(list, more...);
    return list;
}

} // namespace kelm
