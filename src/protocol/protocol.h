#pragma once

#include "base/action.h"
#include "base/event.h"
#include "base/types.h"

namespace kelm {

class MessageCatalogue;
struct RecvPingR;

/// The id of a message of the game API. Only the ids that the client itself treats specially are named; any
/// other is `Id` of its record.
enum class FUNCTIONS : i32 { ERROR_NOTIFY = 1, PING = 20, DEV_CLIENT_ERROR = 30 };

/// The client of the game API. Its messages are in protocol/messages/; see docs/protocol.md.
namespace Protocol {

constexpr float INTERVAL_PING_SEC = 60;

/// What the client needs to know from the layers above it. Each may be left empty.
struct Sources {
    Func<string()> ResourceVersion;
    /// The ping timer runs only while this holds.
    Func<bool()> IsLoggedIn;
    /// Holds a due ping back: during a live, or while an error dialog is open.
    Func<bool()> IsPingHeld;
};
void SetSources(Sources sources);

/// A blocking request has failed twice. The client waits until the action is called, which posts the request
/// again, or until `Cancel`.
extern Event<Action<>> RetryAsked;
/// The periodic ping was answered.
extern Event<const RecvPingR&> Pinged;

/// Starts afresh against a server: no session, no requests, no waiting callbacks.
void Init(string url);
/// Abandons all requests; their callbacks never run. The session stays.
void Cancel();
/// Once a frame: posts the next request, and the ping when it is due. Replies arrive in `Network::Poll`.
void Update(float unscaledSeconds);

void SetUrl(string url);
const string& Url();
/// The session cookie with its name, or "1" before the server has set one.
const string& SessionId();
/// The bare session id, or "" before the server has set one.
const string& WebSocketSessionId();

/// Whether a request other than the ping is queued or in flight. Still true inside its callbacks.
bool IsSending();
/// Offline, every request succeeds at once with an empty reply and raises no event.
bool IsOffline();

void SetPingInterval(float seconds);
/// Of one whole exchange; 60 by default.
void SetTimeout(float seconds);

/// Decodes a verified payload and then raises its items in order. Raises nothing and answers false if an item
/// is empty, or if there is neither the reply to `request` nor an error notice; throws if one is malformed.
bool Dispatch(string_view payload, FUNCTIONS request);

/// Every message of the game API.
MessageCatalogue& Catalogue();

} // namespace Protocol
} // namespace kelm
