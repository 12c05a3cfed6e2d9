/*
 * Runs HTTP requests on libcurl's multi interface, driven by polling. `HttpTransfer::Start`
 * creates the shared client if needed and adds a `CurlTransfer` to its list, but data moves only
 * in `detail::PollHttp`. Each poll lets libcurl work, stores the results of finished transfers,
 * reports them to their callbacks, and then drops the ended ones. The list holds its own pointer
 * to each transfer, so a request goes on when the caller lets go of its pointer.
 */
#include "platform/net/http.h"

#include "base/log.h"
#include "platform/net/pumps.h"

#include <curl/curl.h>
#include <strings.h>

namespace kelm {
namespace {

constexpr long MAX_REDIRECTS = 5;

string_view Trimmed(string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

long ToMilliseconds(float seconds) {
    // Zero or less gives 0, which leaves libcurl to its default. The lower bound keeps a tiny
    // timeout from rounding to that 0: 0.0002 s becomes 1 ms.
    return seconds > 0 ? std::lround(std::clamp(seconds * 1000.0, 1.0, 1e9)) : 0;
}

// One request, from its set-up to its report or abort. libcurl holds pointers to this object and
// to its buffers until `Release`, so it must not move while it runs. `m_easy` is null once the
// handle has been released.
class CurlTransfer final : public HttpTransfer {
public:
    CurlTransfer(CURLM* multi, HttpRequest request, Action<const HttpResponse&> onEnded)
        : m_multi(multi), m_request(std::move(request)), m_onEnded(std::move(onEnded)) {
        Configure();
        curl_multi_add_handle(m_multi, m_easy);
    }
    ~CurlTransfer() override { Release(); }

    void Abort() override {
        // A transfer that has ended keeps its outcome. Otherwise the callback is dropped without
        // being called.
        if (IsDone()) return;
        Release();
        m_onEnded = {};
        m_response.State = HttpState::Aborted;
        m_response.Error = "The request was aborted";
    }

    float Progress() const override {
        if (m_response.State == HttpState::Finished) return 1;
        curl_off_t length = 0;
        // The length is -1 when the server does not tell it, and progress then stays 0 until the
        // end. With 250 of 1000 bytes it is 0.25.
        if (!m_easy || curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) || length <= 0)
            return 0;
        return std::min(1.0f, float(m_response.Body.size()) / float(length));
    }

    const HttpResponse& Response() const override { return m_response; }

    void SetResult(CURLcode result) { m_result = result; }

    void ReportIfEnded() {
        // `IsDone` matters even with a result: a callback earlier in the same poll may have
        // aborted this transfer.
        if (!m_result || IsDone()) return;
        // Has to come before `Release`, because a timeout is told apart by asking the handle.
        m_response.State = StateOf(*m_result);
        // A message from `OnBody` is kept, as it says more than libcurl's general write error.
        // Next comes libcurl's detailed text, and last the name of the code.
        if (*m_result != CURLE_OK && m_response.Error.empty())
            m_response.Error = m_errorText[0] ? m_errorText : curl_easy_strerror(*m_result);
        // The handle is gone and the state is final before the callback runs, so an `Abort` from
        // inside it does nothing.
        Release();
        Guarded("HTTP completion", [this] { m_onEnded.Take()(m_response); });
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(m_easy, option, value);
    }

    void Configure() {
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, m_request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https may not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, m_request.Url.starts_with("https") ? "https" : "http,https");
        // Keeps libcurl from using signals, which act on the whole process, for its timeouts.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ERRORBUFFER, m_errorText);
        Set(CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(m_request.ConnectTimeoutSeconds));
        Set(CURLOPT_TIMEOUT_MS, ToMilliseconds(m_request.TimeoutSeconds));
        Set(CURLOPT_BUFFERSIZE, long(CURL_MAX_READ_SIZE));
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        Set(CURLOPT_HEADERDATA, this);
        // An empty proxy also overrides the proxy variables of the environment, so local servers
        // are reached directly.
        if (IsLoopback()) Set(CURLOPT_PROXY, "");
        for (const auto& [from, to] : detail::Routes())
            m_connectTo = curl_slist_append(m_connectTo, fmt::format("{}:{}", from, to).c_str());
        // Changes only where the connection goes. The Host header and the certificate check still
        // use the host of the URL.
        Set(CURLOPT_CONNECT_TO, m_connectTo);

        if (m_request.Method == "GET") {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        } else {
            Set(CURLOPT_CUSTOMREQUEST, m_request.Method.c_str());
            // The size is given because the body may contain zero bytes, at which libcurl would
            // otherwise end it.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_request.Body.size()));
            // libcurl does not copy the body, so it must stay in `m_request` unchanged. A null
            // pointer would make libcurl ask a read callback for data, hence the "" for an empty
            // body.
            Set(CURLOPT_POSTFIELDS,
                m_request.Body.empty() ? static_cast<const void*>("") : m_request.Body.data());
            m_headers = curl_slist_append(m_headers, "Expect:"); // Saves a round trip on large bodies.
        }
        for (const auto& [name, value] : m_request.Headers) {
            // A line break in a value, which may come from a server, would start a header of its own.
            const string line = name + ": " + value.substr(0, value.find_first_of("\r\n"));
            m_headers = curl_slist_append(m_headers, line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, m_headers);
    }

    bool IsLoopback() const {
        const size_t scheme = m_request.Url.find("://");
        const string rest = scheme == string::npos ? "" : m_request.Url.substr(scheme + 3);
        // The host ends at the port, path or query: "localhost:8080/x" gives "localhost".
        const string host = rest.substr(0, rest.find_first_of(":/?"));
        return host == "127.0.0.1" || host == "localhost";
    }

    HttpState StateOf(CURLcode result) const {
        if (result == CURLE_OK) return HttpState::Finished;
        if (result != CURLE_OPERATION_TIMEDOUT) return HttpState::Error;
        long bytesSent = 0;
        curl_easy_getinfo(m_easy, CURLINFO_REQUEST_SIZE, &bytesSent);
        // If no byte of the request went out, the time ran out while looking up the host,
        // connecting or shaking hands.
        return bytesSent > 0 ? HttpState::TimedOut : HttpState::ConnectTimedOut;
    }

    void Release() {
        if (!m_easy) return;
        // The handle leaves the multi handle before it is destroyed, and the lists are freed after
        // it because it refers to them. The nulls left behind make a second call harmless.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(std::exchange(m_easy, nullptr));
        curl_slist_free_all(std::exchange(m_headers, nullptr));
        curl_slist_free_all(std::exchange(m_connectTo, nullptr));
    }

    static size_t OnBody(char* data, size_t, size_t size, void* user) {
        auto& self = *static_cast<CurlTransfer*>(user);
        Bytes& body = self.m_response.Body;
        // Checked before the bytes are added, so the body never exceeds the limit. With a limit of
        // 100 and 90 held, a block of 20 is refused whole.
        if (body.size() + size > self.m_request.MaxBodyBytes) {
            self.m_response.Error =
                fmt::format("The reply is longer than {} bytes", self.m_request.MaxBodyBytes);
            // Any count other than `size` makes libcurl end the transfer with a write error.
            return 0;
        }
        body.insert(body.end(), reinterpret_cast<u8*>(data), reinterpret_cast<u8*>(data) + size);
        return size;
    }

    static size_t OnHeaderLine(char* data, size_t, size_t size, void* user) {
        HttpResponse& response = static_cast<CurlTransfer*>(user)->m_response;
        const string_view line = Trimmed({data, size});
        if (line.starts_with("HTTP/")) { // Each reply of a redirect chain starts afresh.
            // "HTTP/1.1 404 Not Found" leaves "404 Not Found", which is split into the number and
            // the reason. A line without a space gives an empty status instead of an exception
            // from `substr`.
            const string_view status = Trimmed(line.substr(std::min(line.find(' '), line.size())));
            const char* end = status.data() + status.size();
            const char* reason = std::from_chars(status.data(), end, response.StatusCode).ptr;
            response.StatusMessage = Trimmed({reason, end});
            response.Headers.clear();
        } else if (const size_t colon = line.find(':'); colon != string_view::npos) {
            // Only the first colon divides, so "X-Time: 10:30" keeps "10:30" as its value. The
            // blank line that ends the headers has no colon and is skipped.
            response.Headers.push_back(
                {string(line.substr(0, colon)), string(Trimmed(line.substr(colon + 1)))});
        }
        return size;
    }

    CURLM* m_multi;
    CURL* m_easy = curl_easy_init();
    curl_slist* m_headers = nullptr;
    curl_slist* m_connectTo = nullptr;
    HttpRequest m_request;
    HttpResponse m_response;
    Action<const HttpResponse&> m_onEnded;
    optional<CURLcode> m_result; ///< Set once libcurl is done, until it has been reported.
    char m_errorText[CURL_ERROR_SIZE] = {};
};

struct Client {
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Multi = curl_multi_init();
    }
    ~Client() {
        // Takes the handles out before the multi handle is destroyed. A caller may hold a transfer
        // for longer than the client lives, and its destructor then finds nothing left to release.
        for (const auto& transfer : Transfers) transfer->Abort();
        curl_multi_cleanup(Multi);
    }

    CURLM* Multi;
    List<Ptr<CurlTransfer>> Transfers;
};

/// Made by the first request, so that a run without any pays nothing.
optional<Client> g_client;

} // namespace

// Gives the first match, ignoring case. A missing header and an empty one both give "".
string FindHeader(const List<HttpHeader>& headers, string_view name) {
    for (const HttpHeader& header : headers)
        if (header.Name.size() == name.size() &&
            strncasecmp(header.Name.data(), name.data(), name.size()) == 0)
            return header.Value;
    return {};
}

Ptr<HttpTransfer> HttpTransfer::Start(HttpRequest request, Action<const HttpResponse&> onEnded) {
    if (!g_client) g_client.emplace();
    auto transfer = New<CurlTransfer>(g_client->Multi, std::move(request), std::move(onEnded));
    g_client->Transfers.push_back(transfer);
    return transfer;
}

void detail::PollHttp() {
    if (!g_client || g_client->Transfers.empty()) return;
    int count = 0;
    curl_multi_perform(g_client->Multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(g_client->Multi, &count)) {
        CurlTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Only stored at this point: reporting removes the handle, which would invalidate
        // `message` while the queue is still being read.
        transfer->SetResult(message->data.result);
    }
    // A copy, since callbacks start and abort transfers.
    for (const auto transfers = g_client->Transfers; const auto& transfer : transfers)
        transfer->ReportIfEnded();
    // Also removes transfers aborted since the last poll. Those that callbacks have just started
    // stay for the next one.
    std::erase_if(g_client->Transfers, [](const auto& transfer) { return transfer->IsDone(); });
}

bool detail::IsHttpBusy() {
    // An aborted transfer stays in the list until the next poll, so the list being non-empty does
    // not mean busy.
    return g_client && std::ranges::any_of(g_client->Transfers, [](const auto& it) { return !it->IsDone(); });
}

} // namespace kelm
