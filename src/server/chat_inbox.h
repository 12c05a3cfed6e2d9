#pragma once

#include "platform/net/http.h"

namespace kelm::server {

/// Stands in for the team chat that the bug reporter posts to. It keeps what arrives, in memory and as files
/// in its folder: each webhook payload as a line of `messages.jsonl`, each uploaded file under its own name.
class ChatInbox {
public:
    struct Message {
        string path;
        string payload; ///< The JSON text, as it came.
    };
    struct File {
        string channels;
        string fileName;
        string contentType;
        Bytes bytes;
    };

    explicit ChatInbox(string folder) : m_folder(std::move(folder)) {}

    /// Whether a POST to this path is the chat's.
    static bool Takes(string_view path);
    HttpResponse Receive(const HttpRequest& request);

    const List<Message>& Messages() const { return m_messages; }
    const List<File>& Files() const { return m_files; }

private:
    HttpResponse ReceiveMessage(const HttpRequest& request);
    HttpResponse ReceiveFile(const HttpRequest& request);

    string m_folder;
    List<Message> m_messages;
    List<File> m_files;
};

} // namespace kelm::server
