#pragma once

#include "protocol/message.h"
#include "userdata/offline/samples.h"

namespace kelm {

/// `Protocol::Collect` for an info item whose `field` is made up when samples stand in for the server.
template <class Info, class Value, class Make>
Ptr<Info> CollectOrSample(Event<const Info&>& once, Value Info::*field, Make makeSample) {
    const Ptr<Info> info = Protocol::Collect(once);
    if (Samples::IsUsed()) (*info).*field = makeSample();
    return info;
}

} // namespace kelm
