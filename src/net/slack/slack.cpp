/*
 * Sends messages and files as HTTP POST requests. A message goes out as JSON inside a form field,
 * a file as a multipart body that `EncodeMultipart` builds in memory. Both transfers end in a
 * callback that asks `FailureOf` for the reason of a failure, where an empty string means success.
 * The callbacks hold copies of the caller's actions, so they do not depend on the caller's
 * arguments.
 */
#include "net/slack/slack.h"

#include "base/log.h"
#include "core/json.h"
#include "net/wire_format.h"
#include "platform/net/http.h"

namespace kelm::Slack {
namespace {

HttpRequest Post(const string& url, string contentType, Bytes body) {
    return {.Url = url,
            .Method = "POST",
            .Headers = {{"Content-Type", std::move(contentType)}},
            .Body = std::move(body)};
}

/// Why a post failed, or nothing when it succeeded.
string FailureOf(const HttpResponse& response) {
    // An empty error must be given words here, or the callers would take an unfinished transfer
    // for a success.
    if (response.State != HttpState::Finished) return response.Error.empty() ? "not sent" : response.Error;
    // Every status below 400 counts as success, a redirect included; 404 with "Not Found" gives
    // "404 Not Found".
    if (response.StatusCode >= 400) return fmt::format("{} {}", response.StatusCode, response.StatusMessage);
    return {};
}

bool Contains(const Bytes& bytes, string_view text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

void Append(Bytes& bytes, string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

} // namespace

void IncomingWebhooks::SendMessage(const string& url, const Payload& payload, Action<> onSuccess,
                                   Action<string> onError) {
    const string form = WireFormat::EncodeForm({{"payload", JsonManager::ToJson(payload)}});
    HttpTransfer::Start(Post(url, "application/x-www-form-urlencoded", ToBytes(form)),
                        [onSuccess, onError](const HttpResponse& response) {
                            const string failure = FailureOf(response);
                            failure.empty() ? onSuccess() : onError(failure);
                        });
}

Bytes EncodeMultipart(const Upload& upload, string* contentType) {
    const std::pair<string_view, const string*> fields[] = {{"channels", &upload.channels},
                                                            {"username", &upload.username},
                                                            {"token", &upload.token},
                                                            {"initial_comment", &upload.initialComment}};
    string boundary = "kelm-boundary";
    // Looks for the candidate in the file's bytes and the four field values, where a match could
    // be read as the end of a part. It holds `boundary` by reference, so each call tests the
    // current one.
    const auto isFree = [&] {
        return !Contains(upload.file, boundary) && std::ranges::none_of(fields, [&](const auto& f) {
            return f.second->find(boundary) != string::npos;
        });
    };
    // Tries "kelm-boundary", then "kelm-boundary-0", "kelm-boundary-1" and so on. The loop ends
    // because finite content can hold only so many of them.
    for (int i = 0; !isFree(); ++i) boundary = fmt::format("kelm-boundary-{}", i);

    Bytes body;
    for (const auto& [name, value] : fields)
        Append(body, fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n",
                                 boundary, name, *value));
    Append(body, fmt::format("--{}\r\nContent-Disposition: form-data; name=\"file\"; filename=\"{}\"\r\n"
                             "Content-Type: {}\r\n\r\n",
                             boundary, upload.fileName, upload.contentType));
    // The bytes go in raw, with no formatting or escaping, so binary content stays as it is.
    body.insert(body.end(), upload.file.begin(), upload.file.end());
    // The leading line break belongs to the boundary and not to the file; the two dashes at the
    // end close the whole body.
    Append(body, fmt::format("\r\n--{}--\r\n", boundary));
    *contentType = "multipart/form-data; boundary=" + boundary;
    return body;
}

void SendUpload(const string& url, const Upload& upload, Action<> onCompleted) {
    string contentType;
    // This must come before `Post`, since it also fills `contentType` with the boundary used in
    // the body.
    Bytes body = EncodeMultipart(upload, &contentType);
    HttpTransfer::Start(Post(url, contentType, std::move(body)), [onCompleted](const HttpResponse& response) {
        if (const string failure = FailureOf(response); !failure.empty())
            Log::Warning("the screenshot was not uploaded: {}", failure);
        onCompleted();
    });
}

} // namespace kelm::Slack
