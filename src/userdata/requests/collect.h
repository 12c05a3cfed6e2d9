#pragma once

#include "protocol/message.h"
#include "userdata/offline/dummy_data.h"
#include "userdata/offline/samples.h"

namespace kelm {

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
