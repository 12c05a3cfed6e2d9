#pragma once

// The forms that declare a message of the real-time link. They mirror those of protocol/message.h, with the
// records in `WebSocket` and the events and calls in `WebSocketProtocol`. One thing differs: the lone
// callback of `send_x(fields..., onCompleted)` hears the reply whatever its result.
//
// A new header of messages must be listed in realtime/catalogue.cpp.

#include "net/message.h"
#include "realtime/web_socket_protocol.h"

#define KELM_ROOM_REQUEST(name, Name, id, label, ...)                                                        \
    KELM_ROOM_QUERY(name, Name, id, label, (__VA_ARGS__), ())

// The reply's record serves as the record read from the wire (`JsonRecvParam…`) and as the one handed to the
// handlers (`WebSocket::Recv…`); the request's is `JsonSendParam…`.
#define KELM_ROOM_QUERY(name, Name, id, label, sends, gets)                                                  \
    KELM_DETAIL_ROOM_QUERY(RoomChannel, name, Name, id, label, sends, gets)

#define KELM_DETAIL_ROOM_QUERY(Channel, name, Name, id, label, sends, gets)                                  \
    namespace WebSocket {                                                                                    \
    KELM_DETAIL_REPLY_RECORD(Recv##Name##R, id + 1, gets)                                                    \
    }                                                                                                        \
    namespace WebSocketProtocol {                                                                            \
    KELM_DETAIL_REQUEST_RECORD_OF(JsonSendParam##Name, WebSocket::Recv##Name##R, id, sends)                  \
    using JsonRecvParam##Name##R = WebSocket::Recv##Name##R;                                                 \
    KELM_DETAIL_EVENTS(name##_r, WebSocket::Recv##Name##R)                                                   \
    KELM_DETAIL_SENDERS(Channel, name, JsonSendParam##Name, sends)                                           \
    KELM_ROOM_ON_RECEIVED(name##_r, WebSocket::Recv##Name##R, label)                                         \
    KELM_ROOM_ON_REQUEST(name, JsonSendParam##Name, label)                                                   \
    }                                                                                                        \
    static_assert(true)

#define KELM_ROOM_ITEM(name, Name, id, label, ...)                                                           \
    KELM_DETAIL_ROOM_ITEM(name, Name, label, KELM_DETAIL_ITEM_RECORD(Recv##Name, id, __VA_ARGS__))

#define KELM_ROOM_ERROR_ITEM(name, Name, id, label)                                                          \
    KELM_DETAIL_ROOM_ITEM(name, Name, label, KELM_DETAIL_REPLY_RECORD(Recv##Name, id, ()))

/// A push with the fields of the API's push of the same name, so that one function can handle both.
#define KELM_ROOM_PUSH(name, Name, id, label)                                                                \
    KELM_DETAIL_ROOM_ITEM(                                                                                   \
        name, Name, label, struct Recv##Name                                                                 \
        : kelm::Recv##Name { static constexpr i32 Id = id; };)

#define KELM_DETAIL_ROOM_ITEM(name, Name, label, ...)                                                        \
    namespace WebSocket {                                                                                    \
    __VA_ARGS__                                                                                              \
    }                                                                                                        \
    namespace WebSocketProtocol {                                                                            \
    using JsonRecvParam##Name = WebSocket::Recv##Name;                                                       \
    KELM_DETAIL_EVENTS(name, WebSocket::Recv##Name)                                                          \
    KELM_ROOM_ON_RECEIVED(name, WebSocket::Recv##Name, label)                                                \
    }                                                                                                        \
    static_assert(true)

#ifndef KELM_ROOM_ON_RECEIVED
#define KELM_ROOM_ON_RECEIVED(name, Record, label)
#define KELM_ROOM_ON_REQUEST(name, Record, label)
#endif

namespace kelm {

/// How the send forms reach the link.
struct RoomChannel {
    static constexpr bool SHOWS_ERRORS_BY_DEFAULT = false;
    /// `send_x_impl(fields..., isSync, onCompleted)`.
    static constexpr bool IMPL_TAKES_SYNC_FLAG = true;
    static bool AnswersLocally();
    static void Send(i32 rpc, const void* request, bool isSync);
};

} // namespace kelm
