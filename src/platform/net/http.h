#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ptr.h"
#include "base/types.h"

#include <memory>

namespace kelm {

struct HttpHeader {
    string Name;
    string Value;
};

/// The first value of the header `name`, compared without regard to case; empty when there is none.
string FindHeader(const List<HttpHeader>& headers, string_view name);

struct HttpRequest {
    string Url{}; ///< http or https. Certificates are verified. Only a GET follows redirects.
    string Method = "GET";
    List<HttpHeader> Headers{}; ///< Sent in order. There is no cookie store: cookies are plain headers.
    Bytes Body{};
    float ConnectTimeoutSeconds = 30; ///< Wall-clock time; 0 for no limit.
    float TimeoutSeconds = 0;         ///< Of the whole transfer; 0 for no limit.
    size_t MaxBodyBytes = 256u << 20; ///< A longer reply ends in `HttpState::Error`.
};

enum class HttpState {
    Running,
    Finished, ///< A whole reply arrived, whatever its status code.
    Error,    ///< No connection, a refused certificate, a truncated or oversized reply.
    Aborted,
    ConnectTimedOut,
    TimedOut,
};

struct HttpResponse {
    HttpState State = HttpState::Running;
    int StatusCode = 0;
    string StatusMessage; ///< The reason phrase, such as "Not Found".
    List<HttpHeader> Headers;
    Bytes Body;
    string Error; ///< Why the state is not `Finished`.

    string Header(string_view name) const { return FindHeader(Headers, name); }
    /// Finished, with a status code below 400.
    bool IsSuccess() const { return State == HttpState::Finished && StatusCode < 400; }
};

/// One request in flight. It runs until it ends or is aborted, whether or not its handle is kept.
class HttpTransfer {
public:
    /// `onEnded` runs once, from a later `Network::Poll`, never from inside this call.
    static Ptr<HttpTransfer> Start(HttpRequest request, Action<const HttpResponse&> onEnded = {});

    /// Closes the connection; `onEnded` will not run. Does nothing to a transfer that has reported.
    virtual void Abort() = 0;
    /// 0 to 1; stays 0 while the length of the reply is unknown.
    virtual float Progress() const = 0;
    virtual const HttpResponse& Response() const = 0;
    bool IsDone() const { return Response().State != HttpState::Running; }

    virtual ~HttpTransfer() = default;
};

} // namespace kelm
