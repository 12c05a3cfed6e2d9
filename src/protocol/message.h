#pragma once

// The forms that declare a message of the game API. From
//
//     KELM_REQUEST(GACHA_RUN, gacha_run, GachaRun, 9010, "label", (u32, gacha_id), (u8, discharge_num))
//
// come the records `RecvGachaRun` (what the server reads) and `RecvGachaRunR` (id 9011, with `result`), and
// in `Protocol` the events `recv_gacha_run_r` and `recv_gacha_run_r_once` and the calls
//
//     send_gacha_run(gacha_id, discharge_num, onSuccess);          // an error opens the server-error dialog
//     send_gacha_run(gacha_id, discharge_num, onSuccess, onError);
//     send_gacha_run_async(gacha_id, discharge_num, onCompleted);  // not blocking; hears errors too
//     send_gacha_run_impl(gacha_id, discharge_num, onCompleted);   // blocking; hears errors too
//
// The records keep their wire names in `Protocol` as aliases: `CJsonSendParamGachaRun` is `RecvGachaRun`
// and `RecvParamGachaRunR` is `RecvGachaRunR`, since one record serves both as the wire form and as what the
// events hand on.
//
// Each family's rows are in protocol/messages/FAMILY.inc, which FAMILY.h declares with these forms and
// protocol/functions.h reads for the ids of `FUNCTIONS`: `GACHA_RUN` is 9010 and `GACHA_RUN_R` 9011. A new
// family is listed in protocol/messages/families.inc and protocol/catalogue.cpp.

#include "net/message.h"
#include "protocol/functions.h"
#include "protocol/protocol.h"

/// A request whose reply carries only the result.
#define KELM_REQUEST(NAME, name, Name, id, label, ...)                                                       \
    KELM_QUERY(NAME, name, Name, id, label, (__VA_ARGS__), ())

/// A request whose reply carries fields too: `KELM_QUERY(..., KELM_SENDS(fields), KELM_GETS(fields))`.
#define KELM_QUERY(NAME, name, Name, id, label, sends, gets)                                                 \
    KELM_DETAIL_REPLY_RECORD(Recv##Name##R, id + 1, gets)                                                    \
    KELM_DETAIL_REQUEST_RECORD(Recv##Name, id, sends)                                                        \
    namespace Protocol {                                                                                     \
    using CJsonSendParam##Name = Recv##Name;                                                                 \
    using RecvParam##Name##R = Recv##Name##R;                                                                \
    KELM_DETAIL_EVENTS(name##_r, Recv##Name##R)                                                              \
    KELM_DETAIL_SENDERS(ApiChannel, name, Recv##Name, sends)                                                 \
    KELM_API_ON_RECEIVED(name##_r, Recv##Name##R, label)                                                     \
    KELM_API_ON_REQUEST(name, Recv##Name, label)                                                             \
    }

/// A push or an info item: it rides in the reply to some request, ahead of that request's own item.
#define KELM_ITEM(NAME, name, Name, id, label, ...)                                                          \
    KELM_DETAIL_ITEM_RECORD(Recv##Name, id, __VA_ARGS__) KELM_DETAIL_API_ITEM(name, Name, label)

/// A notice that carries a result.
#define KELM_ERROR_ITEM(NAME, name, Name, id, label)                                                         \
    KELM_DETAIL_REPLY_RECORD(Recv##Name, id, ()) KELM_DETAIL_API_ITEM(name, Name, label)

#define KELM_DETAIL_API_ITEM(name, Name, label)                                                              \
    namespace Protocol {                                                                                     \
    using RecvParam##Name = Recv##Name;                                                                      \
    KELM_DETAIL_EVENTS(name, Recv##Name)                                                                     \
    KELM_API_ON_RECEIVED(name, Recv##Name, label)                                                            \
    }

#ifndef KELM_API_ON_RECEIVED
#define KELM_API_ON_RECEIVED(name, Record, label)
#define KELM_API_ON_REQUEST(name, Record, label)
#endif

namespace kelm {

/// How the send forms reach the client.
struct ApiChannel {
    static constexpr bool SHOWS_ERRORS_BY_DEFAULT = true;
    /// `send_x_impl(fields..., onCompleted)` always blocks; the flag stays with the worker.
    static constexpr bool IMPL_TAKES_SYNC_FLAG = false;
    static bool AnswersLocally();
    static void Send(i32 rpc, const void* request, bool isSync);
};

namespace Protocol {

/// Catches the next info item of a kind. Call it before sending, and read the record in the request's
/// callback: it is still `initial` if the reply brought none.
template <class Info>
Ptr<Info> Collect(Event<const Info&>& once, Info initial = {}) {
    Ptr<Info> info = New<Info>(std::move(initial));
    once += [info](const Info& received) { *info = received; };
    return info;
}

} // namespace Protocol
} // namespace kelm
