#pragma once

#include "protocol/messages/load.h"
#include "realtime/messages/pushes.h"
#include "userdata/player_events.h"
#include "userdata/record.h"

namespace kelm {

// What the managers' `RegisterNotify` functions share.

inline void OnLoadData(Action<const LoadDataP&> handler) {
    Protocol::recv_load_data_r += [handler](const RecvLoadDataR& item) { handler(*item.load_data); };
}

/// The same for a manager that keeps records of the payload itself rather than copies of them.
inline void OnLoadDataShared(Action<const Ptr<LoadDataP>&> handler) {
    Protocol::recv_load_data_r += [handler](const RecvLoadDataR& item) { handler(item.load_data.Shared()); };
}

/// Subscribes to a push that comes over the game API and over the real-time link alike.
#define KELM_ON_BOTH_LINKS(event, ...)                                                                       \
    (Protocol::event += __VA_ARGS__, WebSocketProtocol::event += __VA_ARGS__)

/// An update push: the record that `find` gives for a payload takes it. An unknown one is ignored.
template <class Payload, class F>
void UpdateEach(const List<Payload>& payloads, F find) {
    for (const Payload& payload : payloads)
        if (const auto record = find(payload)) record->Set(payload);
}

/// The same, but an unknown one is appended.
template <class T, class Payload, class F>
void InsertOrUpdateEach(PtrList<T>& records, const List<Payload>& payloads, F find) {
    for (const Payload& payload : payloads) {
        if (const auto record = find(payload))
            record->Set(payload);
        else
            records.push_back(New<T>(payload));
    }
}

/// Removes the first record with each id.
template <class T>
void RemoveEach(PtrList<T>& records, const List<u32>& ids) {
    for (u32 id : ids) RemoveFirst(records, [=](const Ptr<T>& record) { return record->Id() == id; });
}

} // namespace kelm
