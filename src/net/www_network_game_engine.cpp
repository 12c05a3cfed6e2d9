/*
 * Sends queued requests one at a time through a state machine. READY moves the front of the queue
 * into m_current, CONNECT posts it, and the transfer's report leads to COMPLETE or ERROR. COMPLETE
 * checks and dispatches the reply and returns to READY; ERROR either posts again or goes on to
 * RETRY_WAIT, where the owner decides. The states hold no data: they share the engine's m_current,
 * m_request and m_response. The work is done in `begin`, and only READY acts in `update`. Owner
 * callbacks may cancel, which empties m_current, so code that runs after one has to look at it
 * again.
 */
#include "net/www_network_game_engine.h"

#include "base/error.h"
#include "base/log.h"
#include "core/kelm_utils.h"
#include "core/packer.h"

namespace kelm {

WWWNetworkParameter::WWWNetworkParameter(i32 rpc, int sequence, string_view sessionId,
                                         List<WireFormat::FormField> formData)
    : m_form(std::move(formData)), m_rpc(rpc), m_sequenceNum(sequence) {
    // A cookie of nothing but white space counts as no session, and then the header is left out
    // altogether.
    if (sessionId.find_first_not_of(" \t\r\n\v\f") != string_view::npos)
        SetHeader("Cookie", string(sessionId));
    SetHeader("Authorization", WireFormat::BasicAuthorization());
}

void WWWNetworkParameter::SetHeader(string_view name, string value) {
    // Names are compared exactly, case included, so callers must spell a header the same way each
    // time to replace it.
    const auto found = std::ranges::find(m_header, name, &HttpHeader::Name);
    if (found != m_header.end())
        found->Value = std::move(value);
    else
        m_header.push_back({string(name), std::move(value)});
}

/// Takes the next request off the queue.
class WWWNetworkGameEngine::CReady final : public IState<WWWNetworkGameEngine> {
    void begin(WWWNetworkGameEngine& engine) override {
        // This ends the life of the previous request, whether it succeeded or was given up. An
        // empty m_current is also how the other states recognise a cancel.
        engine.m_current.reset();
        engine.m_request = {};
        engine.m_response.reset();
    }

    void update(WWWNetworkGameEngine& engine) override {
        if (engine.m_list.empty()) return;
        // The request has to be in m_current before the switch, because CConnect::begin
        // dereferences it at once.
        engine.m_current = std::move(engine.m_list.front());
        engine.m_list.pop_front();
        engine.SetState(WWW_STATE::CONNECT);
    }
    void lateUpdate(WWWNetworkGameEngine&) override {}
    void end(WWWNetworkGameEngine&) override {}
};

/// Posts the current request; the form is encoded and packed anew on every post.
class WWWNetworkGameEngine::CConnect final : public IState<WWWNetworkGameEngine> {
    void begin(WWWNetworkGameEngine& engine) override {
        const WWWNetworkParameter& current = *engine.m_current;
        HttpRequest request;
        request.Url = engine.m_owner.Url();
        request.Method = "POST";
        request.Headers = {{"Content-Type", "application/json"}};
        request.Body = Packer::PackText(WireFormat::EncodeForm(current.m_form));
        request.ConnectTimeoutSeconds = CONNECT_TIMEOUT.count();
        request.TimeoutSeconds = engine.TimeoutSeconds;
        // The request's own headers follow Content-Type in their stored order, so a cookie changed
        // by SetHeader is sent from its old place.
        request.Headers.insert(request.Headers.end(), current.m_header.begin(), current.m_header.end());
        engine.m_currentSeqenceNum = current.m_sequenceNum;
        // The one engine lives as long as the process, and an aborted transfer never reports.
        engine.m_request = HttpTransfer::Start(std::move(request), [&engine](const HttpResponse& response) {
            engine.OnRequestFinished(response);
        });
    }
    void update(WWWNetworkGameEngine&) override {}
    void lateUpdate(WWWNetworkGameEngine&) override {}
    void end(WWWNetworkGameEngine&) override {}
};

/// Reads a reply that came with a good status.
class WWWNetworkGameEngine::CComplete final : public IState<WWWNetworkGameEngine> {
    void begin(WWWNetworkGameEngine& engine) override {
        if (!engine.m_current) return;
        if (!engine.m_response) return engine.SetState(WWW_STATE::ERROR);
        Owner& owner = engine.m_owner;
        // Copied out because a handler that cancels destroys m_current, while the number is still
        // needed for the log and the callbacks.
        const i32 rpc = engine.m_current->m_rpc;
        // The cookie is handed over before the signature is checked, since ReplyKey may depend on
        // the session that it sets.
        if (const string cookie = engine.m_response->Header("Set-Cookie"); !cookie.empty())
            owner.OnSetCookie(cookie);

        try {
            const string text = Packer::UnpackText(engine.m_response->Body);
            // A text without "$" throws here, and so is resent with its response kept for the reason phrase.
            if (!KelmUtils::CheckHash(text, owner.ReplyKey())) {
                Log::Warning("The reply to request {} has a wrong signature", rpc);
                owner.OnError(rpc);
                // Dropping the response here leaves no reason phrase, so if the resend has been
                // used up OnRetired gets an empty error.
                engine.DropRequest();
                return engine.SetState(WWW_STATE::ERROR);
            }
            // The payload is a view into `text`, good only during the call; a handler that wants
            // to keep it must copy it.
            if (!owner.Dispatch(string_view(text).substr(0, text.find('$')), *engine.m_current)) {
                if (!engine.m_current) return; // A handler cancelled.
                owner.OnError(rpc);
                engine.DropRequest();
                // Goes past ERROR, so a refused reply is not resent silently; the owner is asked
                // straight away.
                return engine.SetState(WWW_STATE::RETRY_WAIT);
            }
        } catch (const std::exception& error) {
            if (!engine.m_current) return; // A handler cancelled, and nothing is pending any more.
            Log::Warning("The reply to request {} was rejected: {}", rpc, error.what());
            owner.OnError(rpc);
            // The response is kept here, unlike in the two refusals above, so its reason phrase
            // can still reach OnRetired.
            return engine.SetState(WWW_STATE::ERROR);
        }
        // Dispatch can return true after a handler has cancelled; success is then not reported for
        // a request that is gone.
        if (engine.m_current) owner.OnConnectedSuccess(rpc);
        engine.SetState(WWW_STATE::READY);
    }
    void update(WWWNetworkGameEngine&) override {}
    void lateUpdate(WWWNetworkGameEngine&) override {}
    void end(WWWNetworkGameEngine&) override {}
};

/// Resends a failed request once without a word, then hands it over.
class WWWNetworkGameEngine::CError final : public IState<WWWNetworkGameEngine> {
    void begin(WWWNetworkGameEngine& engine) override {
        if (!engine.m_current) return;
        // The reference stays good through DropRequest, which leaves m_current alone. With a limit
        // of 1, the first failure finds 0, counts to 1 and posts again; the second finds 1, resets
        // it to 0 and moves to RETRY_WAIT.
        int& retryCount = engine.m_current->m_retryCount;
        if (retryCount >= DEFAULT_RETRY_COUNT) {
            retryCount = 0;
            return engine.SetState(WWW_STATE::RETRY_WAIT); // The response stays, for its reason phrase.
        }
        engine.DropRequest();
        ++retryCount;
        engine.SetState(WWW_STATE::CONNECT);
    }
    void update(WWWNetworkGameEngine&) override {}
    void lateUpdate(WWWNetworkGameEngine&) override {}
    void end(WWWNetworkGameEngine&) override {}
};

/// Asks the owner, and posts nothing until it answers.
class WWWNetworkGameEngine::CRetryWait final : public IState<WWWNetworkGameEngine> {
    void begin(WWWNetworkGameEngine& engine) override {
        if (!engine.m_current) return;
        engine.m_current->m_retryCount = 0; // Every cycle starts with its silent resend unused.
        // The phrase is copied before DropRequest destroys the response that holds it.
        const string error = engine.m_response ? engine.m_response->StatusMessage : string();
        engine.DropRequest();
        // This comes last because the owner may cancel from inside the call, after which m_current
        // is empty. Otherwise m_current stays, ready for RetrySend.
        engine.m_owner.OnRetired(engine.m_current->m_rpc, error);
    }
    void update(WWWNetworkGameEngine&) override {}
    void lateUpdate(WWWNetworkGameEngine&) override {}
    void end(WWWNetworkGameEngine&) override {}
};

WWWNetworkGameEngine::WWWNetworkGameEngine(Owner& owner)
    : m_owner(owner), m_fsm(*this, int(WWW_STATE::SIZEOF)) {
    m_fsm.add(WWW_STATE::READY, std::make_shared<CReady>());
    m_fsm.add(WWW_STATE::CONNECT, std::make_shared<CConnect>());
    m_fsm.add(WWW_STATE::COMPLETE, std::make_shared<CComplete>());
    m_fsm.add(WWW_STATE::ERROR, std::make_shared<CError>());
    m_fsm.add(WWW_STATE::RETRY_WAIT, std::make_shared<CRetryWait>());
    // The first switch runs CReady::begin, which writes to members declared after m_fsm. It
    // therefore belongs in the body, where they exist, and after every state has been added.
    SetState(WWW_STATE::READY);
}

void WWWNetworkGameEngine::Request(WWWNetworkParameter parameter) {
    // The request in flight is not counted, as it has already left the list.
    if (m_list.size() >= MAX_QUEUED)
        Throw(ErrorKind::InvalidOperation, "{} requests are waiting already", MAX_QUEUED);
    const i32 rpc = parameter.m_rpc;
    m_list.push_back(std::move(parameter));
    // The owner is told last, when the request is in the queue, so a Cancel from this callback
    // removes it too.
    m_owner.OnRequested(rpc);
}

void WWWNetworkGameEngine::SetSendQueueSessionID(const string& sessionID) {
    // A request in m_current is not in this list, so its later resends also carry the old cookie.
    for (WWWNetworkParameter& parameter : m_list) parameter.SetHeader("Cookie", sessionID);
}

void WWWNetworkGameEngine::Cancel() {
    // The transfer is aborted before the state changes, so no late report can move the engine out
    // of READY.
    DropRequest();
    m_list.clear();
    // From 0, the next IncrementSequenceNum gives 1.
    m_sequenceNum = 0;
    m_currentSeqenceNum = 0;
    SetState(WWW_STATE::READY);
}

void WWWNetworkGameEngine::RetrySend() {
    if (GetState() == WWW_STATE::RETRY_WAIT) SetState(WWW_STATE::CONNECT);
}

void WWWNetworkGameEngine::CancelSend() {
    // CReady::begin discards the request that was given up, and the next update goes on with the
    // queue.
    if (GetState() == WWW_STATE::RETRY_WAIT) SetState(WWW_STATE::READY);
}

// Leaves m_current in place, so the same request can be posted again afterwards.
void WWWNetworkGameEngine::DropRequest() {
    if (m_request) m_request->Abort();
    m_request = {};
    m_response.reset();
}

void WWWNetworkGameEngine::OnRequestFinished(const HttpResponse& response) {
    // Kept alive until the reply is read; a resend replaces it.
    const Ptr<HttpTransfer> reporting = m_request;
    // The states read this copy instead of the argument, and it lasts until DropRequest or READY
    // clears it.
    m_response = response;
    switch (response.State) {
    case HttpState::Finished:
        // Redirects count as good here: 302 goes to COMPLETE, 404 to ERROR.
        if (response.StatusCode < 400) return SetState(WWW_STATE::COMPLETE);
        break;
    case HttpState::Running: return;
    default: break;
    }
    // Logged before the switch, which may clear m_current or post the request again.
    Log::Warning("Request {} failed: {}", m_current ? m_current->m_rpc : 0,
                 response.Error.empty() ? fmt::format("{} {}", response.StatusCode, response.StatusMessage)
                                        : response.Error);
    SetState(WWW_STATE::ERROR);
}

} // namespace kelm
