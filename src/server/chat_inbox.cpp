/*
 * Takes the two kinds of POST that the chat answers, told apart by path: a webhook message, sent
 * as a form field of JSON, and a file upload, sent as a multipart form. `Receive` makes the folder
 * and hands the request on. Its handler checks it, writes to disk and only then adds to the list
 * in memory, so a refused request leaves no entry. A faulty upload is still answered with status
 * 200 and `ok` false, a faulty message with status 400.
 */
#include "server/chat_inbox.h"

#include "base/files.h"
#include "base/log.h"
#include "core/json.h"
#include "net/slack/slack.h"
#include "net/wire_format.h"
#include "server/http_server.h"

#include <filesystem>
#include <fstream>

namespace kelm::server {
namespace {

constexpr string_view WEBHOOK_PATH = "/services/";
constexpr string_view UPLOAD_PATH = "/api/files.upload";

/// The parts of a multipart form by name: each part's headers and its bytes.
struct Part {
    string name{};
    string fileName{};
    string contentType{};
    Bytes bytes{};
};

/// The value of `key="..."` in a header.
string Quoted(string_view header, string_view key) {
    const size_t start = header.find(fmt::format("{}=\"", key));
    if (start == string_view::npos) return {};
    // The 2 skips `="`: for the key `name` in `name="file"`, the value begins 6 past the match.
    // Without a closing quote the rest of the header is the value.
    const size_t begin = start + key.size() + 2;
    const size_t end = header.find('"', begin);
    return string(header.substr(begin, end == string_view::npos ? end : end - begin));
}

/// Empty for a body that is no multipart form with that boundary.
List<Part> SplitParts(const Bytes& body, const string& boundary) {
    const string_view text = AsText(body);
    const string delimiter = "--" + boundary;
    List<Part> parts;
    size_t at = text.find(delimiter);
    while (at != string_view::npos) {
        const size_t headersBegin = at + delimiter.size();
        // Two dashes right after a boundary close the form. Parts are returned only from here, so
        // a form that is cut short yields none.
        if (text.substr(headersBegin, 2) == "--") return parts;
        const size_t headersEnd = text.find("\r\n\r\n", headersBegin);
        const size_t next =
            headersEnd == string_view::npos ? headersEnd : text.find("\r\n" + delimiter, headersEnd);
        if (next == string_view::npos) return {};
        const string_view headers = text.substr(headersBegin, headersEnd - headersBegin);
        Part part{.name = Quoted(headers, "name"), .fileName = Quoted(headers, "filename")};
        // `headers` stops before the blank line, so a last header has no line break to find; the
        // length then becomes huge and `substr` cuts it to what is left.
        if (const size_t type = headers.find("Content-Type: "); type != string_view::npos)
            part.contentType = string(headers.substr(type + 14, headers.find("\r\n", type) - type - 14));
        part.bytes.assign(body.begin() + static_cast<ptrdiff_t>(headersEnd + 4),
                          body.begin() + static_cast<ptrdiff_t>(next));
        parts.push_back(std::move(part));
        // Skips the line break, which belongs to the boundary and not to the part's bytes, so that
        // `at` is on the dashes again.
        at = next + 2;
    }
    return {};
}

HttpResponse Json(string text) {
    HttpResponse response = Status(200);
    response.Headers.push_back({"Content-Type", "application/json"});
    response.Body = ToBytes(text);
    return response;
}

} // namespace

bool ChatInbox::Takes(string_view path) {
    return path.starts_with(WEBHOOK_PATH) || path == UPLOAD_PATH;
}

HttpResponse ChatInbox::Receive(const HttpRequest& request) {
    std::filesystem::create_directories(m_folder);
    return request.Url.starts_with(WEBHOOK_PATH) ? ReceiveMessage(request) : ReceiveFile(request);
}

HttpResponse ChatInbox::ReceiveMessage(const HttpRequest& request) {
    string payload;
    for (const auto& field : WireFormat::DecodeForm(AsText(request.Body)))
        if (field.Name == "payload") payload = field.Value;
    try {
        // Parsed only as a check: the record is dropped, and the text is stored as it came.
        JsonManager::FromJson<Slack::Payload>(payload);
    } catch (const Error&) {
        return Status(400);
    }
    // Written before the push below, which moves `payload` away.
    std::ofstream(m_folder + "/messages.jsonl", std::ios::app) << payload << '\n';
    m_messages.push_back({request.Url, std::move(payload)});
    return Json("ok");
}

HttpResponse ChatInbox::ReceiveFile(const HttpRequest& request) {
    const string type = FindHeader(request.Headers, "Content-Type");
    const List<Part> parts = SplitParts(request.Body, string(type.substr(type.find("boundary=") + 9)));
    const auto field = [&](string_view name) -> const Part* {
        const auto found = std::ranges::find(parts, name, &Part::name);
        return found == parts.end() ? nullptr : &*found;
    };
    const Part* file = field("file");
    const Part* token = field("token");
    if (!file || !token || token->bytes.empty()) return Json(R"({"ok":false,"error":"invalid_form"})");
    // Drops folders from the sent name, so `a/b.png` is stored as `b.png`.
    const string name = std::filesystem::path(file->fileName).filename().string();
    if (!IsSafeRelativePath(name)) return Json(R"({"ok":false,"error":"invalid_name"})");
    WriteFileAtomically(m_folder + "/" + name, file->bytes);
    const Part* channels = field("channels");
    m_files.push_back(
        {channels ? string(AsText(channels->bytes)) : "", name, file->contentType, file->bytes});
    Log::Info("the chat received {} ({} bytes)", name, file->bytes.size());
    return Json(R"({"ok":true})");
}

} // namespace kelm::server
