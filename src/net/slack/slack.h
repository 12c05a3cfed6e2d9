#pragma once

#include "base/action.h"
#include "base/fields.h"
#include "base/list.h"

// Developer messages and screenshots for a chat workspace: its incoming webhook takes a message as JSON in a
// form, and its web API takes a file as a multipart upload.
namespace kelm::Slack {

KELM_RECORD(Field, (string, title), (string, value), (string, isShort, "short"));

KELM_RECORD(Attachment, (string, fallback), (string, color), (string, pretext), (string, author_name),
            (string, author_link), (string, author_icon), (string, title), (string, title_link),
            (string, text), (List<Field>, fields), (string, image_url), (string, thumb_url), (string, footer),
            (string, footer_icon), (string, ts), (List<string>, mrkdwn_in));

/// A message of the webhook.
KELM_RECORD(Payload, (string, channel), (string, username), (string, text), (string, icon_emoji),
            (string, icon_url), (List<Attachment>, attachments));

/// A file for the upload call.
struct Upload {
    string channels{};
    string username{};
    string token{};
    string initialComment{};
    string fileName{};
    string contentType{};
    Bytes file{};
};

namespace IncomingWebhooks {

/// Posts the payload as the form field "payload". A post that does not reach the hook, or that it answers
/// with an error status, calls `onError` with the reason.
void SendMessage(const string& url, const Payload& payload, Action<> onSuccess, Action<string> onError);

} // namespace IncomingWebhooks

/// Posts the file to `url` as multipart form data; `onCompleted` runs after success and failure alike.
void SendUpload(const string& url, const Upload& upload, Action<> onCompleted);

/// The form of `SendUpload`. The boundary is one that the parts do not contain.
Bytes EncodeMultipart(const Upload& upload, string* contentType);

} // namespace kelm::Slack
