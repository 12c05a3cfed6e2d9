#include "net/www_network_game_engine.h"

#include "base/error.h"
#include "base/log.h"
#include "core/packer.h"

namespace kelm {

void WWWNetworkGameEngine::Request(WWWNetworkParameter parameter) {
    if (m_queue.size() >= MAX_QUEUED)
        Throw(ErrorKind::InvalidOperation, "{} requests are waiting already", MAX_QUEUED);
    m_queue.push_back(std::move(parameter));
}

void WWWNetworkGameEngine::SetSendQueueSessionID(const string& cookie) {
    for (WWWNetworkParameter& parameter : m_queue) parameter.Cookie = cookie;
}

void WWWNetworkGameEngine::Update() {
    if (m_state != State::Ready || m_queue.empty()) return;
    m_current = std::move(m_queue.front());
    m_queue.pop_front();
    m_isResend = false;
    Post();
}

void WWWNetworkGameEngine::Cancel() {
    if (m_transfer) m_transfer->Abort();
    m_transfer = {};
    m_queue.clear();
    m_sequenceNum = 0;
    m_currentSequenceNum = 0;
    m_state = State::Ready;
}

void WWWNetworkGameEngine::RetrySend() {
    if (m_state == State::RetryWait) Post();
}

void WWWNetworkGameEngine::CancelSend() {
    if (m_state == State::RetryWait) m_state = State::Ready;
}

void WWWNetworkGameEngine::Post() {
    HttpRequest request;
    request.Url = m_owner.Url();
    request.Method = "POST";
    request.Headers = {{"Content-Type", "application/json"},
                       {"Cookie", m_current.Cookie},
                       {"Authorization", WireFormat::BasicAuthorization()}};
    request.Body = Packer::PackText(WireFormat::EncodeForm(m_current.Form));
    request.ConnectTimeoutSeconds = ConnectTimeoutSeconds;
    request.TimeoutSeconds = TimeoutSeconds;
    m_state = State::Connect;
    m_currentSequenceNum = m_current.SequenceNum;
    // The one engine lives as long as the process.
    m_transfer = HttpTransfer::Start(std::move(request),
                                     [this](const HttpResponse& response) { OnRequestFinished(response); });
}

void WWWNetworkGameEngine::OnRequestFinished(const HttpResponse& response) {
    const Ptr<HttpTransfer> ownerOfResponse = std::exchange(m_transfer, {});
    if (response.IsSuccess()) return ReadReply(response);
    Log::Warning("Request {} failed: {}", m_current.Rpc,
                 response.Error.empty() ? fmt::format("{} {}", response.StatusCode, response.StatusMessage)
                                        : response.Error);
    ResendOrRetire(response.StatusMessage);
}

void WWWNetworkGameEngine::ReadReply(const HttpResponse& response) {
    const i32 rpc = m_current.Rpc;
    if (const string cookie = response.Header("Set-Cookie"); !cookie.empty()) m_owner.OnSetCookie(cookie);

    bool isHandled = false;
    try {
        const string text = Packer::UnpackText(response.Body);
        const optional<string_view> payload = WireFormat::Verify(text, m_owner.ReplyKey());
        if (!payload) {
            Log::Warning("The reply to request {} has a wrong signature", rpc);
            m_owner.OnError(rpc);
            return ResendOrRetire({});
        }
        isHandled = m_owner.Dispatch(*payload, rpc);
    } catch (const std::exception& error) {
        if (m_state != State::Connect) return; // A handler cancelled, and nothing is pending any more.
        Log::Warning("The reply to request {} was rejected: {}", rpc, error.what());
        m_owner.OnError(rpc);
        return ResendOrRetire(response.StatusMessage);
    }

    if (m_state != State::Connect) return; // A handler cancelled.
    if (isHandled) {
        m_state = State::Ready;
        m_owner.OnConnectedSuccess(rpc);
    } else {
        m_owner.OnError(rpc);
        Retire({});
    }
}

void WWWNetworkGameEngine::ResendOrRetire(const string& error) {
    if (m_isResend) return Retire(error);
    m_isResend = true;
    Post();
}

void WWWNetworkGameEngine::Retire(const string& error) {
    m_isResend = false;
    m_state = State::RetryWait;
    m_owner.OnRetired(m_current.Rpc, error);
}

} // namespace kelm
