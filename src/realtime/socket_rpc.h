#pragma once

#include "net/message_id_texts.h"
#include "realtime/web_socket_protocol.h"

// The names and kinds of the real-time link's message ids, for logs and debugging: the dispatch and the send
// forms do not use them. An id outside the catalogue has the empty name.
namespace kelm::WebSocket::SocketRpcParseExtensions {

using Texts = MessageIdTexts<WebSocketProtocol::Catalogue>;
/// "ROOM_JOIN_R".
inline constexpr auto ToUpper = &Texts::ToUpper;
/// "room_join_r".
inline constexpr auto ToLower = &Texts::ToLower;
/// "RoomJoinR".
inline constexpr auto ToUpperCamel = &Texts::ToUpperCamel;
/// "roomJoinR".
inline constexpr auto ToLowerCamel = &Texts::ToLowerCamel;
/// The log label after its kind, "[送信]", "[応答]" or "[通知]": "[応答]ルーム参加".
inline constexpr auto ToComment = &Texts::ToComment;

} // namespace kelm::WebSocket::SocketRpcParseExtensions

namespace kelm::SocketRpcExtensions {

using Texts = MessageIdTexts<WebSocketProtocol::Catalogue>;
/// The upper-case name ends with "_NOTIFY".
inline constexpr auto IsNotify = &Texts::IsNotify;
/// The upper-case name ends with "_R": a reply or a push.
inline constexpr auto IsReceive = &Texts::IsReceive;
inline constexpr auto IsNotifyOrReceive = &Texts::IsNotifyOrReceive;
/// "【WebSocket】[room_join_r][[応答]ルーム参加]".
inline constexpr auto ToLog = &Texts::ToLog;

} // namespace kelm::SocketRpcExtensions
