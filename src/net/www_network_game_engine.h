#pragma once

#include "net/wire_format.h"
#include "platform/net/http.h"

#include <deque>

namespace kelm {

/// One prepared request. It is posted unchanged each time, so a resend carries the same sequence number.
struct WWWNetworkParameter {
    i32 Rpc = 0;
    string Cookie;
    List<WireFormat::FormField> Form;
    int SequenceNum = 0; ///< The one in the form's "seq".
};

/// The transport under `Protocol`: posts queued requests one at a time and checks their replies. A request
/// that fails is resent once without a word; after that the owner decides.
class WWWNetworkGameEngine {
public:
    static constexpr int SEQUENCE_MAX = 1000;
    static constexpr size_t MAX_QUEUED = 1000;

    /// Any of these may call back into the engine, `Cancel` included.
    class Owner {
    public:
        virtual string Url() const = 0;
        /// Asked after `OnSetCookie`, so a reply that sets the session is checked under the new one.
        virtual string ReplyKey() const = 0;
        virtual void OnSetCookie(string_view header) = 0;
        /// Takes a verified payload. False refuses it without the silent resend; an exception, with it.
        virtual bool Dispatch(string_view payload, i32 rpc) = 0;
        virtual void OnConnectedSuccess(i32 rpc) = 0;
        /// A reply arrived and was rejected.
        virtual void OnError(i32 rpc) = 0;
        /// Nothing more is posted until `RetrySend`, `CancelSend` or `Cancel`. `error` is the reason phrase
        /// of the last reply, or "" when there was none or its signature was wrong.
        virtual void OnRetired(i32 rpc, const string& error) = 0;

    protected:
        ~Owner() = default;
    };

    explicit WWWNetworkGameEngine(Owner& owner) : m_owner(owner) {}

    /// 1 after a `Cancel`, then counting up modulo `SEQUENCE_MAX`.
    int IncrementSequenceNum() { return m_sequenceNum = (m_sequenceNum + 1) % SEQUENCE_MAX; }
    /// The sequence number of the request posted last; 0 before the first post and after a `Cancel`.
    int CurrentSequenceNum() const { return m_currentSequenceNum; }
    static constexpr int SequenceMax() { return SEQUENCE_MAX; }
    /// Throws if `MAX_QUEUED` requests are waiting.
    void Request(WWWNetworkParameter parameter);
    /// Gives the waiting requests a new cookie; the one in flight keeps its own.
    void SetSendQueueSessionID(const string& cookie);
    /// Posts the next request if none is under way.
    void Update();
    /// Forgets every request. A reply to the one in flight is never looked at.
    void Cancel();

    /// The two answers to `Owner::OnRetired`; they do nothing at any other time.
    void RetrySend();
    void CancelSend();

    float ConnectTimeoutSeconds = 30;
    float TimeoutSeconds = 60;

private:
    enum class State { Ready, Connect, RetryWait };

    void Post();
    void OnRequestFinished(const HttpResponse& response);
    void ReadReply(const HttpResponse& response);
    void ResendOrRetire(const string& error);
    void Retire(const string& error);

    Owner& m_owner;
    State m_state = State::Ready;
    std::deque<WWWNetworkParameter> m_queue;
    WWWNetworkParameter m_current;
    Ptr<HttpTransfer> m_transfer;
    bool m_isResend = false;
    int m_sequenceNum = 0;
    int m_currentSequenceNum = 0;
};

} // namespace kelm
