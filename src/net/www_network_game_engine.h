#pragma once

#include "core/state_machine.h"
#include "net/wire_format.h"
#include "platform/net/http.h"

#include <chrono>
#include <deque>
#include <optional>

namespace kelm {

/// One prepared request. It is posted unchanged each time, so a resend carries the same sequence number.
struct WWWNetworkParameter {
    /// Sends `sessionId` as the "Cookie" header unless it is blank, and always the "Authorization" header.
    WWWNetworkParameter(i32 rpc, int sequence, string_view sessionId, List<WireFormat::FormField> formData);

    /// Adds the header or replaces its value, keeping its place.
    void SetHeader(string_view name, string value);

    int m_retryCount = 0; ///< 1 while the silent resend of the current cycle is under way.
    List<WireFormat::FormField> m_form;
    List<HttpHeader> m_header; ///< Sent in this order.
    i32 m_rpc = 0;
    int m_sequenceNum = 0; ///< The one in the form's "seq".
};

/// The transport under `Protocol`: posts queued requests one at a time and checks their replies. A request
/// that fails is resent once without a word; after that the owner decides.
class WWWNetworkGameEngine {
public:
    /// Silent resends of a failed request before the owner is asked.
    static constexpr int DEFAULT_RETRY_COUNT = 1;
    /// Seconds to connect.
    static constexpr float DEFAULT_TIMEOUT_SEC = 30;
    static constexpr int SEQUENCE_MAX = 1000;
    static constexpr size_t MAX_QUEUED = 1000;
    static constexpr std::chrono::duration<float> CONNECT_TIMEOUT{DEFAULT_TIMEOUT_SEC};

    enum class WWW_STATE { READY, CONNECT, COMPLETE, ERROR, RETRY_WAIT, SIZEOF };

    /// Any of these may call back into the engine, `Cancel` included.
    class Owner {
    public:
        virtual string Url() const = 0;
        /// A request has joined the queue.
        virtual void OnRequested(i32 rpc) = 0;
        /// Asked after `OnSetCookie`, so a reply that sets the session is checked under the new one.
        virtual string ReplyKey() const = 0;
        virtual void OnSetCookie(string_view header) = 0;
        /// Takes a verified payload and the request that it answers. False refuses it without the silent
        /// resend; an exception, with it.
        virtual bool Dispatch(string_view payload, const WWWNetworkParameter& current) = 0;
        virtual void OnConnectedSuccess(i32 rpc) = 0;
        /// A reply arrived and was rejected.
        virtual void OnError(i32 rpc) = 0;
        /// Nothing more is posted until `RetrySend`, `CancelSend` or `Cancel`. `error` is the reason phrase
        /// of the last reply, or "" when there was none or its signature was wrong.
        virtual void OnRetired(i32 rpc, const string& error) = 0;

    protected:
        ~Owner() = default;
    };

    explicit WWWNetworkGameEngine(Owner& owner);

    /// Ends the current state and begins `state`. A switch made inside a state's `begin` happens at once.
    void SetState(WWW_STATE state) { m_fsm.setState(state); }
    WWW_STATE GetState() const { return m_fsm.getState(); }

    /// 1 after a `Cancel`, then counting up modulo `SEQUENCE_MAX`.
    int IncrementSequenceNum() { return m_sequenceNum = (m_sequenceNum + 1) % SEQUENCE_MAX; }
    /// The sequence number of the request posted last; 0 before the first post and after a `Cancel`.
    int CurrentSequenceNum() const { return m_currentSeqenceNum; }
    static constexpr int SequenceMax() { return SEQUENCE_MAX; }
    /// Queues the request and tells the owner. Throws if `MAX_QUEUED` requests are waiting, and then tells
    /// nobody.
    void Request(WWWNetworkParameter parameter);
    /// Gives the waiting requests a new cookie; the one in flight keeps its own.
    void SetSendQueueSessionID(const string& sessionID);
    /// Posts the next request if none is under way.
    void Update() { m_fsm.update(); }
    /// Forgets every request. The one in flight is aborted, so its reply is never looked at.
    void Cancel();

    /// The two answers to `Owner::OnRetired`; they do nothing at any other time.
    void RetrySend();
    void CancelSend();

    /// Of the whole request, connecting included.
    float TimeoutSeconds = 60;

private:
    class CReady;
    class CConnect;
    class CComplete;
    class CError;
    class CRetryWait;

    void OnRequestFinished(const HttpResponse& response);
    /// Aborts the request in flight, so it never reports, and forgets the last response.
    void DropRequest();

    Owner& m_owner;
    std::deque<WWWNetworkParameter> m_list;
    CStateManager<WWWNetworkGameEngine, WWW_STATE> m_fsm;
    std::optional<WWWNetworkParameter> m_current;
    Ptr<HttpTransfer> m_request;
    std::optional<HttpResponse> m_response;
    int m_sequenceNum = 0;
    int m_currentSeqenceNum = 0;
};

} // namespace kelm
